#pragma once
#include <cstdint>

// Runs the chosen exercise until Esc and its score screen.
void run_exercise(uint8_t* buffer);
