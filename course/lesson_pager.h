#pragma once
// The lesson pager: one page of the chosen lesson topic per screen, paged with
// Page Down / Enter / Down and Page Up / Up, left with Esc.
#include <cstdint>

int16_t run_lesson_pager(uint8_t* buffer);

// The pager's screen, for previews: the frame and hint line, and one page with its label.
void draw_lesson_frame();
void draw_lesson_page(const uint8_t* buffer, int page, int label);
