#include "course/content.h"

// Until the course engine is built no course file is read.
int16_t load_lesson_file(uint8_t*)
{
    return -3;
}

int16_t load_unit_exercises(uint8_t*)
{
    return -3;
}

int16_t load_review_exercises(uint8_t*)
{
    return -3;
}
