#include "course/lesson_pager.h"

int16_t run_lesson_pager(uint8_t*)
{
    return 0;
}
