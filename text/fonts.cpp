#include "text/fonts.h"

int16_t load_ascii_font()
{
    return 0;
}

int16_t load_hz24_font(const char*)
{
    return 0;
}

int16_t load_hz16_font(const char*)
{
    return 0;
}
