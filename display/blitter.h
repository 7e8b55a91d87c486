#pragma once
// Puts a one-bit bitmap on the screen as an opaque box, straight into video
// memory: ink where a bit is set, background where it is clear. One
// implementation per display profile. The part of a box beyond an edge of
// the screen is cut off; nothing wraps onto another row.
#include <cstdint>

// x, y: screen pixels of the box's top-left corner (the profile's x offset
// already added); width: a multiple of 8; bitmap: rows x width/8 bytes.
// attr: in the colour profile background << 4 | ink; in the monochrome
// profile 1 for lit ink on dark, anything else for the inverse.
// The colour argument of every text call: in the colour profile the cell's
// background in the high four bits and the ink in the low four (EGA palette
// indices); in the monochrome profile 1 for lit strokes on a dark cell, any
// other value (16 in practice) for the inverse.
using TextAttr = uint8_t;

void blit_glyph(int16_t x, int16_t y, int16_t width, int16_t rows, TextAttr attr, const uint8_t* bitmap);
