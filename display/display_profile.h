#pragma once
// The build-time constants of a display profile. Exactly one of
// mono_profile.cpp and color_profile.cpp is linked into each tutorial program.
#include <cstdint>

#include "pc/adapter.h"

struct DisplayProfile {
    int16_t graphics_mode;   // the mode set at start-up
    int16_t x_offset;        // added to every layout x before drawing
    int16_t highest_color;   // highest drawing colour of the mode
    bool mono;               // the monochrome (Hercules) profile
    AdapterKind adapter;     // the card the program's machine carries
};

extern const DisplayProfile display_profile;

// The colour number of a screen element: the first for the monochrome
// profile, the second for the colour profile.
inline int profile_color(int mono, int color)
{
    return display_profile.mono ? mono : color;
}
