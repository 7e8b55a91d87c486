#pragma once
// The three bitmap fonts, read once at start-up from the current directory.
//   hz24.dat, hz16.dat: a 16-bit little-endian record count N, then N records of
//     the two GB2312 code bytes and a 24 x 24 (72-byte) or 16 x 16 (32-byte) bitmap.
//   engbase.dat: 128 ASCII glyphs of 8 x 16, 16 bytes each, no header.
// Bitmaps run row by row, top first; bit 7 is the leftmost pixel; a set bit is ink.
#include <cstdint>

constexpr int hz24_record_bytes = 74;
constexpr int hz16_record_bytes = 34;
constexpr int ascii_font_bytes = 2048;
constexpr const char* ascii_font_file = "engbase.dat";
constexpr uint32_t font_read_chunk_bytes = 61440;

// A zero-filled block addressed by 32-bit offsets; it may exceed 64 KiB.
struct HugeBlock {
    uint8_t* data;
    uint32_t bytes;
};

// The records of a Chinese font exactly as they follow the count in the file.
struct ChineseFont {
    uint16_t count;    // 0: empty, every lookup fails
    HugeBlock block;
};

struct AsciiFont {
    uint8_t* glyphs;   // ascii_font_bytes, or nullptr when empty
};

extern ChineseFont hz24_font;
extern ChineseFont hz16_font;
extern AsciiFont ascii_font;

// Each answers 0 loaded, -1 cannot open or wrong length, 1 out of memory, and
// prints "Can't open %s!\n", "%s error\n" or "Can't open engbase.dat\n".
int16_t load_ascii_font();
int16_t load_hz24_font(const char* path);
int16_t load_hz16_font(const char* path);
