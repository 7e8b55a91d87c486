#pragma once
// The text renderer through which every caption and page reaches the screen.
// At size 16 it reads markup: '$' steps down 9 rows and back to x, '^' jumps
// 100 right, '#'...'#' marks a region drawn in the highlight attribute,
// '@'...'@' flashes the regions marked in between twice with a beep, '~' jumps
// to jump_line_y in the after-jump attribute, '*' ends the text. At 24, 32,
// 48, 64 and 96 only NUL, '$' and ' ' are special.
#include <cstdint>

#include "display/blitter.h"
#include "text/pen_step.h"

constexpr int region_mark_capacity = 30;

struct RegionMark {
    int16_t x;
    int16_t y;
    uint16_t index;  // the text index the mark refers to
};


// x, y: layout position of the first glyph cell; size 16, 24, 32, 48, 64 or 96
// (others draw nothing); repeat 1 to 5; attr a TextAttr; slant for two-byte
// characters; delay the pause in ms after each drawn character, 0 for none.
void draw_text(int16_t x, int16_t y, int16_t size, int16_t repeat, TextAttr attr, const char* text, int16_t slant,
               int32_t delay);

// The reduced form a flash redraws a region with: 16-dot glyphs whatever the
// size (which only sets the width of a space); stops at NUL, '*' or '#'.
void draw_text_plain(int16_t x, int16_t y, int16_t size, int16_t repeat, TextAttr attr, const char* text,
                     int16_t slant, int32_t delay);
