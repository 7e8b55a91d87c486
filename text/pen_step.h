#pragma once
#include <cstdint>

// One element of a size-16 text and how it moves the pen: the renderer walks
// its texts by it, and the course compiler walks a teacher's page the same way.
struct PenStep {
    enum Kind : uint8_t {
        end,          // NUL or '*'
        region_mark,  // '#'
        flash_mark,   // '@'
        jump_down,    // '~': down to jump_line_y, x as it is
        jump_right,   // '^': dx 100
        line_step,    // '$': dy 9, back to the text's x
        space,        // ' ': dx 8, nothing drawn
        ascii,        // a glyph of the ASCII font: dx 8
        pair,         // a two-byte character: dx 16
        dropped,      // a lone byte: nothing
    } kind;
    int16_t dx, dy;
    uint8_t bytes;    // of the text it takes
};
// A byte that starts a two-byte character: the one after it is above 128.
inline bool lead_byte_pair_at(const char* text, uint16_t i)
{
    return static_cast<uint8_t>(text[i + 1]) > 128;
}

// The element of text at i (a NUL-ended string, or one ending with '*').
PenStep pen_step_16(const char* text, uint16_t i);
