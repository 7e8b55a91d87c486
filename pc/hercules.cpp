#include "pc/hercules.h"

#include <cstring>

namespace {
uint8_t memory[hercules_memory_bytes];
}

void hercules_reset()
{
    std::memset(memory, 0, sizeof memory);
}

uint8_t hercules_read(uint16_t offset)
{
    return memory[offset];  // the card decodes the whole 64 KiB window
}

void hercules_write(uint16_t offset, uint8_t value)
{
    memory[offset] = value;
}

uint8_t hercules_pixel(int x, int y)
{
    if (x < 0 || y < 0 || x >= hercules_width || y >= hercules_height) return 0;
    return (memory[hercules_offset(x, y)] >> (7 - x % 8)) & 1;
}

void hercules_unpack_row(int y, uint8_t out[hercules_width])
{
    if (y < 0 || y >= hercules_height) return;
    const uint8_t* row = memory + hercules_offset(0, y);
    for (int b = 0; b < hercules_bytes_per_row; ++b)
        for (int bit = 0; bit < 8; ++bit) *out++ = (row[b] >> (7 - bit)) & 1;
}
