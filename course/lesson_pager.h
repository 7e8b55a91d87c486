#pragma once
#include <cstdint>

// Shows the pages of the chosen lesson topic until Esc.
int16_t run_lesson_pager(uint8_t* buffer);
