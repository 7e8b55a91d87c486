#pragma once
// The EGA/VGA planar memory and the registers that route CPU reads and writes
// into it: four planes of 64 KiB, the sequencer's Map Mask, and the graphics
// controller's Set/Reset, Enable Set/Reset, Colour Compare, Data Rotate, Read
// Map Select, Mode, Colour Don't Care and Bit Mask, with the four latches that
// every read of video memory loads.
#include <cstdint>

#include "pc/adapter.h"
#include "pc/bus.h"

constexpr uint16_t ega_seq_index_port = 0x3C4;
constexpr uint16_t ega_seq_data_port = 0x3C5;
constexpr uint16_t ega_gc_index_port = 0x3CE;
constexpr uint16_t ega_gc_data_port = 0x3CF;

constexpr uint32_t ega_plane_bytes = 0x10000;

// The planes' window in the CPU's memory, and one row of modes 16 and 18: 80 bytes, a bit a pixel.
constexpr uint16_t ega_segment = 0xA000;
constexpr int ega_bytes_per_row = mode_width(mode_ega_hi) / 8;

// Sequencer register numbers.
enum EgaSeqRegister : uint8_t { seq_map_mask = 2, seq_register_count = 5 };

// Graphics controller register numbers.
enum EgaGcRegister : uint8_t {
    gc_set_reset = 0,         // bits 0-3: the colour written by Set/Reset
    gc_enable_set_reset = 1,  // bits 0-3: planes that take Set/Reset in write mode 0
    gc_color_compare = 2,     // read mode 1: the colour looked for
    gc_data_rotate = 3,       // bits 0-2 rotate count, bits 3-4 function: replace, and, or, xor
    gc_read_map_select = 4,   // read mode 0: the plane a read answers
    gc_mode = 5,              // bits 0-1 write mode, bit 3 read mode
    gc_misc = 6,
    gc_color_dont_care = 7,   // read mode 1: planes that take part in the compare
    gc_bit_mask = 8,          // pixels a write may change; the others keep the latches
    gc_register_count = 9,
};

// Clears the planes and puts the registers in the state a mode set leaves.
void ega_reset();

// A CPU read of video memory at an offset of the A000 window: loads the latches.
uint8_t ega_cpu_read(uint16_t offset);
// A CPU write of video memory, combined by the registers as the card does.
void ega_cpu_write(uint16_t offset, uint8_t value);

void ega_port_write(uint16_t port, uint8_t value);
uint8_t ega_port_read(uint16_t port);

// For tests (and ega_pixel for the frame): the device's state read without side effects; out-of-range arguments answer 0.
uint8_t ega_plane_byte(int plane, uint32_t offset);
uint8_t ega_pixel(int x, int y);  // colour 0-15 at 80 bytes a row
uint8_t ega_gc_register(int index);
uint8_t ega_seq_register(int index);
uint8_t ega_latch(int plane);

// Eight pixels of colour indices from the planes at one byte offset.
void ega_unpack_byte(uint32_t offset, uint8_t out[8]);

// Writes a graphics controller or a sequencer register as a program does: the
// register's number to the index port, its value to the data port.
inline void ega_gc_write(uint8_t index, uint8_t value)
{
    port_out(ega_gc_index_port, index);
    port_out(ega_gc_data_port, value);
}
inline void ega_seq_write(uint8_t index, uint8_t value)
{
    port_out(ega_seq_index_port, index);
    port_out(ega_seq_data_port, value);
}
