#pragma once
// How a row of bitmap bytes lands on the screen bytes of a row when the box
// starts s = x mod 8 pixels into a byte: n bytes when s is 0, n + 1 otherwise,
// the first keeping its leftmost s pixels and the last its rightmost 8 - s.
#include <cstdint>

struct GlyphRowSpan {
    int first_byte;   // screen byte of piece 0 within the row (may be negative)
    int shift;        // s
    int first_piece;  // the pieces that fall on the screen, after cutting at the edges
    int last_piece;   // last_piece < first_piece: nothing of the row is visible
};

struct GlyphPiece {
    uint8_t bits;     // the bitmap's pixels at this screen byte
    uint8_t mask;     // which pixels of the screen byte the box covers
};

inline GlyphRowSpan glyph_row_span(int x, int n, int bytes_per_row)
{
    GlyphRowSpan span;
    span.first_byte = x >= 0 ? x / 8 : -((7 - x) / 8);  // rounds down
    span.shift = x - span.first_byte * 8;
    const int pieces = span.shift == 0 ? n : n + 1;
    span.first_piece = span.first_byte < 0 ? -span.first_byte : 0;
    span.last_piece = pieces - 1;
    if (span.first_byte + span.last_piece >= bytes_per_row) span.last_piece = bytes_per_row - 1 - span.first_byte;
    return span;
}

// The two halves of bitmap byte b when s is not 0: its top 8 - s bits at the
// right of its own screen byte, and its low s bits at the left of the next one.
// Both blitters cut a row this way.
inline GlyphPiece glyph_head(uint8_t b, int s)
{
    return {static_cast<uint8_t>(b >> s), static_cast<uint8_t>(0xFF >> s)};
}
inline GlyphPiece glyph_tail(uint8_t b, int s)
{
    return {static_cast<uint8_t>(b << (8 - s)), static_cast<uint8_t>(0xFF << (8 - s))};
}

// Screen byte k of a row of n bitmap bytes, each byte xor flip: the tail of
// the byte before and the head of its own, merged.
inline GlyphPiece glyph_piece(const uint8_t* src, int n, int s, int k, uint8_t flip)
{
    if (s == 0) return {static_cast<uint8_t>(src[k] ^ flip), 0xFF};
    const GlyphPiece tail = k > 0 ? glyph_tail(static_cast<uint8_t>(src[k - 1] ^ flip), s) : GlyphPiece{0, 0};
    const GlyphPiece head = k < n ? glyph_head(static_cast<uint8_t>(src[k] ^ flip), s) : GlyphPiece{0, 0};
    return {static_cast<uint8_t>(tail.bits | head.bits), static_cast<uint8_t>(tail.mask | head.mask)};
}
