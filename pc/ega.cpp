#include "pc/ega.h"

#include <cstring>

namespace {

uint8_t planes[4][ega_plane_bytes];
uint8_t latches[4];
uint8_t seq_index;
uint8_t seq_regs[seq_register_count];
uint8_t gc_index;
uint8_t gc_regs[gc_register_count];

uint8_t rotate_right(uint8_t value, unsigned count)
{
    count &= 7;
    return static_cast<uint8_t>((value >> count) | (value << ((8 - count) & 7)));
}

// The Data Rotate function applied between the data and the latch of a plane.
uint8_t alu(uint8_t data, uint8_t latch)
{
    switch ((gc_regs[gc_data_rotate] >> 3) & 3) {
    case 1: return data & latch;
    case 2: return data | latch;
    case 3: return data ^ latch;
    default: return data;
    }
}

}  // namespace

void ega_reset()
{
    std::memset(planes, 0, sizeof planes);
    std::memset(latches, 0, sizeof latches);
    std::memset(seq_regs, 0, sizeof seq_regs);
    std::memset(gc_regs, 0, sizeof gc_regs);
    seq_index = 0;
    gc_index = 0;
    seq_regs[seq_map_mask] = 0x0F;
    gc_regs[gc_color_dont_care] = 0x0F;
    gc_regs[gc_bit_mask] = 0xFF;
}

uint8_t ega_cpu_read(uint16_t offset)
{
    for (int p = 0; p < 4; ++p) latches[p] = planes[p][offset];
    if (gc_regs[gc_mode] & 0x08) {
        // Read mode 1: a set bit for every pixel whose colour matches the compare
        // colour in the planes that take part.
        uint8_t result = 0xFF;
        for (int p = 0; p < 4; ++p) {
            if (!((gc_regs[gc_color_dont_care] >> p) & 1)) continue;
            uint8_t want = ((gc_regs[gc_color_compare] >> p) & 1) ? 0xFF : 0x00;
            result &= static_cast<uint8_t>(~(latches[p] ^ want));
        }
        return result;
    }
    return latches[gc_regs[gc_read_map_select] & 3];
}

void ega_cpu_write(uint16_t offset, uint8_t value)
{
    const uint8_t write_mode = gc_regs[gc_mode] & 3;
    const uint8_t set_reset = gc_regs[gc_set_reset];
    uint8_t bit_mask = gc_regs[gc_bit_mask];
    const uint8_t rotated = rotate_right(value, gc_regs[gc_data_rotate]);
    for (int p = 0; p < 4; ++p) {
        if (!((seq_regs[seq_map_mask] >> p) & 1)) continue;
        const uint8_t sr_fill = ((set_reset >> p) & 1) ? 0xFF : 0x00;
        uint8_t data = 0;
        uint8_t mask = bit_mask;
        switch (write_mode) {
        case 0:
            data = ((gc_regs[gc_enable_set_reset] >> p) & 1) ? sr_fill : rotated;
            data = alu(data, latches[p]);
            break;
        case 1:
            planes[p][offset] = latches[p];
            continue;
        case 2:
            data = alu(((value >> p) & 1) ? 0xFF : 0x00, latches[p]);
            break;
        default:  // write mode 3: the rotated data masks the Bit Mask, Set/Reset gives the colour
            data = alu(sr_fill, latches[p]);
            mask = bit_mask & rotated;
            break;
        }
        planes[p][offset] = static_cast<uint8_t>((data & mask) | (latches[p] & ~mask));
    }
}

void ega_port_write(uint16_t port, uint8_t value)
{
    switch (port) {
    case ega_seq_index_port: seq_index = value; break;
    case ega_seq_data_port:
        if (seq_index < seq_register_count) seq_regs[seq_index] = value;
        break;
    case ega_gc_index_port: gc_index = value; break;
    case ega_gc_data_port:
        if (gc_index < gc_register_count) gc_regs[gc_index] = value;
        break;
    default: break;
    }
}

uint8_t ega_port_read(uint16_t port)
{
    switch (port) {
    case ega_seq_index_port: return seq_index;
    case ega_seq_data_port: return seq_index < seq_register_count ? seq_regs[seq_index] : 0xFF;
    case ega_gc_index_port: return gc_index;
    case ega_gc_data_port: return gc_index < gc_register_count ? gc_regs[gc_index] : 0xFF;
    default: return 0xFF;
    }
}

uint8_t ega_plane_byte(int plane, uint32_t offset)
{
    if (plane < 0 || plane > 3 || offset >= ega_plane_bytes) return 0;
    return planes[plane][offset];
}

uint8_t ega_pixel(int x, int y)
{
    if (x < 0 || y < 0 || x >= mode_width(mode_ega_hi)) return 0;
    const uint32_t offset = static_cast<uint32_t>(y) * ega_bytes_per_row + static_cast<uint32_t>(x) / 8;
    if (offset >= ega_plane_bytes) return 0;
    const int bit = 7 - x % 8;
    uint8_t colour = 0;
    for (int p = 0; p < 4; ++p) colour |= static_cast<uint8_t>(((planes[p][offset] >> bit) & 1) << p);
    return colour;
}

uint8_t ega_gc_register(int index)
{
    return (index >= 0 && index < gc_register_count) ? gc_regs[index] : 0;
}

uint8_t ega_seq_register(int index)
{
    return (index >= 0 && index < seq_register_count) ? seq_regs[index] : 0;
}

uint8_t ega_latch(int plane)
{
    return (plane >= 0 && plane < 4) ? latches[plane] : 0;
}

void ega_unpack_byte(uint32_t offset, uint8_t out[8])
{
    if (offset >= ega_plane_bytes) {
        std::memset(out, 0, 8);
        return;
    }
    // spread[b] holds the eight bits of b as eight bytes of 0 or 1, leftmost pixel first.
    static const auto spread = [] {
        struct Table {
            uint64_t v[256];
        } t{};
        for (int b = 0; b < 256; ++b) {
            uint8_t bytes[8];
            for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>((b >> (7 - i)) & 1);
            std::memcpy(&t.v[b], bytes, 8);
        }
        return t;
    }();
    const uint64_t pixels = spread.v[planes[0][offset]] | (spread.v[planes[1][offset]] << 1) |
                            (spread.v[planes[2][offset]] << 2) | (spread.v[planes[3][offset]] << 3);
    std::memcpy(out, &pixels, 8);
}
