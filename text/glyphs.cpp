#include "text/glyphs.h"

#include <cstring>

#include "display/blitter.h"

uint8_t glyph_work_buffer[glyph_work_buffer_bytes];

namespace {

// The six Chinese drawing members; the ASCII ones are sizes 16 (x1) and 32 (x2).
struct HzSize {
    int16_t size;
    ChineseFont* font;
    int16_t bytes_per_row;
    int16_t scale;
};

const HzSize hz_sizes[] = {
    {16, &hz16_font, 2, 1}, {24, &hz24_font, 3, 1}, {32, &hz16_font, 2, 2},
    {48, &hz24_font, 3, 2}, {64, &hz16_font, 2, 4}, {96, &hz24_font, 3, 4},
};

const HzSize* hz_size(int16_t size)
{
    for (const HzSize& s : hz_sizes)
        if (s.size == size) return &s;
    return nullptr;
}

int16_t clamp_repeat(int16_t repeat)
{
    if (repeat < 0) return 1;
    return repeat > 5 ? 5 : repeat;
}

// Each source bit doubled: bits 7-4 give the first byte, bits 3-0 the second.
uint8_t double_bits(uint8_t nibble)
{
    uint8_t out = 0;
    for (int i = 0; i < 4; ++i)
        if (nibble & (1 << i)) out |= static_cast<uint8_t>(3 << (2 * i));
    return out;
}

// Each source bit quadrupled: bits 7-6, 5-4, 3-2 and 1-0 give one byte each.
uint8_t quadruple_bits(uint8_t pair)
{
    return static_cast<uint8_t>(((pair & 2) ? 0xF0 : 0) | ((pair & 1) ? 0x0F : 0));
}

}  // namespace

const uint8_t* find_glyph(const ChineseFont& font, uint8_t first, uint8_t second)
{
    if (!font.block.data || font.count == 0) return nullptr;
    const uint32_t record = font.block.bytes / font.count;
    for (uint32_t k = 0; k < font.count; ++k) {
        const uint8_t* r = font.block.data + k * record;
        if (r[0] == first && r[1] == second) return r + 2;
    }
    return nullptr;
}

int16_t expand_glyph(const uint8_t* source, int16_t bytes_per_row, int16_t scale, int16_t repeat)
{
    if (bytes_per_row < 1 || bytes_per_row > 3) return -1;
    if (scale != 2 && scale != 4) scale = 1;
    repeat = clamp_repeat(repeat);
    const int16_t length = bytes_per_row == 1 ? 16 : static_cast<int16_t>(8 * bytes_per_row * bytes_per_row);
    const int rows = length / bytes_per_row;
    const int out_row_bytes = bytes_per_row * scale;
    uint8_t scaled[12];
    uint8_t* out = glyph_work_buffer;
    for (int r = 0; r < rows; ++r) {
        const uint8_t* in = source + r * bytes_per_row;
        for (int b = 0; b < bytes_per_row; ++b) {
            const uint8_t v = in[b];
            if (scale == 1) {
                scaled[b] = v;
            } else if (scale == 2) {
                scaled[2 * b] = double_bits(v >> 4);
                scaled[2 * b + 1] = double_bits(v & 0x0F);
            } else {
                for (int q = 0; q < 4; ++q) scaled[4 * b + q] = quadruple_bits(static_cast<uint8_t>(v >> (6 - 2 * q)) & 3);
            }
        }
        for (int v = 0; v < repeat; ++v, out += out_row_bytes) std::memcpy(out, scaled, out_row_bytes);
    }
    return length;
}

int16_t draw_hz_glyph(int16_t size, uint8_t first, uint8_t second, int16_t y, int16_t x, int16_t repeat, TextAttr attr,
                      int16_t slant)
{
    const HzSize* s = hz_size(size);
    if (!s) return -1;
    const uint8_t* bitmap = find_glyph(*s->font, first, second);
    if (!bitmap) return -1;
    const int16_t length = expand_glyph(bitmap, s->bytes_per_row, s->scale, repeat);
    const int16_t height = static_cast<int16_t>(length / s->bytes_per_row * clamp_repeat(repeat));
    const int16_t width = size;
    if (slant == 0) {
        blit_glyph(x, y, width, height, attr, glyph_work_buffer);
        return 0;
    }
    const int row_bytes = width / 8;
    for (int j = 0; j < height; ++j) {
        const int32_t shift = static_cast<int32_t>(slant) * j / height;  // truncates toward zero
        blit_glyph(static_cast<int16_t>(x + shift), static_cast<int16_t>(y + j), width, 1, attr,
                   glyph_work_buffer + j * row_bytes);
    }
    return 0;
}

int16_t draw_ascii_glyph(int16_t size, uint8_t code, int16_t y, int16_t x, int16_t repeat, TextAttr attr)
{
    if (code >= 128 || !ascii_font.glyphs) return 0;
    const int16_t scale = size == 32 ? 2 : 1;
    expand_glyph(ascii_font.glyphs + 16 * code, 1, scale, repeat);
    blit_glyph(x, y, static_cast<int16_t>(8 * scale), static_cast<int16_t>(16 * clamp_repeat(repeat)), attr,
               glyph_work_buffer);
    return 0;
}
