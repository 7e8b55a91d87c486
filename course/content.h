#pragma once
// The content loaders: each makes sure the file of the chosen topic is in the
// buffer and answers 0, or -3 when that file cannot be opened.
#include <cstdint>

int16_t load_lesson_file(uint8_t* buffer);
int16_t load_unit_exercises(uint8_t* buffer);
int16_t load_review_exercises(uint8_t* buffer);
