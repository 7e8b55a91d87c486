#pragma once
// The Hercules card's 64 KiB of video memory at segment B000. Graphics page 0
// fills its first 32 KiB as four interleaved banks 0x2000 bytes apart: pixel
// row y lies in bank y mod 4, at 90 bytes a row, bit 7 the leftmost pixel.
#include <cstdint>

#include "pc/adapter.h"

constexpr uint32_t hercules_memory_bytes = 0x10000;
// Page 0 of the graphics memory, in the CPU's memory.
constexpr uint16_t hercules_segment = 0xB000;
constexpr int hercules_width = mode_width(mode_hercules);
constexpr int hercules_height = mode_height(mode_hercules);
constexpr int hercules_bytes_per_row = 90;
constexpr uint32_t hercules_bank_bytes = 0x2000;

void hercules_reset();
uint8_t hercules_read(uint16_t offset);
void hercules_write(uint16_t offset, uint8_t value);

// Byte offset in page 0 of the byte holding pixel (x, y).
inline uint32_t hercules_offset(int x, int y)
{
    return hercules_bank_bytes * static_cast<uint32_t>(y % 4) +
           static_cast<uint32_t>(hercules_bytes_per_row * (y / 4) + x / 8);
}

// For tests: 1 when pixel (x, y) of page 0 is lit; 0 outside the screen.
uint8_t hercules_pixel(int x, int y);
// The 720 pixels of row y of page 0, 0 or 1 each.
void hercules_unpack_row(int y, uint8_t out[hercules_width]);
