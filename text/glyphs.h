#pragma once
// One character made ready for the screen: found by its code bytes, widened
// by 1, 2 or 4, each row repeated 1 to 5 times, and handed to the blitter as
// one box, or row by row with a growing sideways shift for slanted text.
#include <cstdint>

#include "display/blitter.h"
#include "text/fonts.h"

// The largest expansion: 24 rows x 5 repeats x 12 bytes.
constexpr int glyph_work_buffer_bytes = 1440;
extern uint8_t glyph_work_buffer[glyph_work_buffer_bytes];

// The bitmap of the first record whose code bytes are (first, second), or nullptr.
const uint8_t* find_glyph(const ChineseFont& font, uint8_t first, uint8_t second);

// Expands source (bytes_per_row 1 ASCII, 2 16-dot, 3 24-dot) into
// glyph_work_buffer; answers the source length (16, 32 or 72), or -1 for
// another bytes_per_row. A scale other than 2 or 4 is 1; the repeat is held
// to 0..5 (negative is 1).
int16_t expand_glyph(const uint8_t* source, int16_t bytes_per_row, int16_t scale, int16_t repeat);

// One Chinese character of size 16, 24, 32, 48, 64 or 96 with its top-left
// corner at screen pixel (x, y). Answers 0, or -1 when the font lacks it.
int16_t draw_hz_glyph(int16_t size, uint8_t first, uint8_t second, int16_t y, int16_t x, int16_t repeat, TextAttr attr,
                      int16_t slant);

// One ASCII character of size 16 or 32. Answers 0.
int16_t draw_ascii_glyph(int16_t size, uint8_t code, int16_t y, int16_t x, int16_t repeat, TextAttr attr);
