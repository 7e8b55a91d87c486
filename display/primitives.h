#pragma once
// Frames, bars, boxes and lines in layout coordinates (x 0 to 639, y 0 to 347).
// The profile's x offset is added here; y is never shifted.
#include <cstdint>

#include "pc/graphics.h"

// Makes color the current colour; it stays until the next set_color or draw_line.
void set_color(int16_t color);
// kind rect_outline (2) or rect_filled (3), in the current colour. Answers 0.
int16_t draw_rect(int16_t kind, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// A one-pixel line in its own colour (the low 8 bits of color), which stays selected.
void draw_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t color);
