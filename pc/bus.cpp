#include "pc/bus.h"

#include "pc/adapter.h"
#include "pc/ega.h"
#include "pc/hercules.h"
#include "pc/speaker.h"
#include "pc/video.h"

uint32_t pc_access_count = 0;

namespace {

// The machine's rules for the host's waits.
constexpr int spinning_key_tests = 100;
int key_tests_in_a_row = 0;
uint32_t accesses_at_last_reading = UINT32_MAX;

}  // namespace

void machine_wait_reset()
{
    key_tests_in_a_row = 0;
    accesses_at_last_reading = UINT32_MAX;
}

void machine_wait(HostWait why)
{
    if (why != HostWait::key_test) key_tests_in_a_row = 0;
    else if (++key_tests_in_a_row > spinning_key_tests) why = HostWait::spinning;
    if (why == HostWait::clock) {
        if (pc_access_count == accesses_at_last_reading) why = HostWait::clock_again;
        accesses_at_last_reading = pc_access_count;
    }
    host_wait(why);
}

namespace {

constexpr uint32_t ega_window = static_cast<uint32_t>(ega_segment) << 4;
constexpr uint32_t hercules_window = static_cast<uint32_t>(hercules_segment) << 4;
constexpr uint32_t window_bytes = 0x10000;

// The linear address of segment:offset, wrapping at 1 MiB as the 8086 does.
uint32_t linear(uint16_t segment, uint16_t offset)
{
    return ((static_cast<uint32_t>(segment) << 4) + offset) & 0xFFFFF;
}

bool colour_card()
{
    return video_adapter() == AdapterKind::ega || video_adapter() == AdapterKind::vga;
}

// The offset into the current graphics mode's window, or false when the address
// lies outside it.
bool window_offset(uint32_t address, uint32_t base, uint16_t& offset)
{
    if (address < base || address >= base + window_bytes) return false;
    offset = static_cast<uint16_t>(address - base);
    return true;
}

}  // namespace

uint8_t mem_read(uint16_t segment, uint16_t offset)
{
    ++pc_access_count;
    const uint32_t address = linear(segment, offset);
    uint16_t at = 0;
    switch (video_mode()) {
    case mode_hercules:
        if (window_offset(address, hercules_window, at)) return hercules_read(at);
        break;
    case mode_ega_hi:
    case mode_vga_hi:
        if (window_offset(address, ega_window, at)) return ega_cpu_read(at);
        break;
    default: break;
    }
    return 0xFF;
}

void mem_write(uint16_t segment, uint16_t offset, uint8_t value)
{
    ++pc_access_count;
    const uint32_t address = linear(segment, offset);
    uint16_t at = 0;
    switch (video_mode()) {
    case mode_hercules:
        if (window_offset(address, hercules_window, at)) {
            hercules_write(at, value);
            video_touch();
        }
        break;
    case mode_ega_hi:
    case mode_vga_hi:
        if (window_offset(address, ega_window, at)) {
            ega_cpu_write(at, value);
            video_touch();
        }
        break;
    default: break;
    }
}

uint8_t port_in(uint16_t port)
{
    ++pc_access_count;
    switch (port) {
    case pit_channel2_port:
    case pit_control_port:
    case speaker_gate_port: return speaker_port_read(port);
    case ega_seq_index_port:
    case ega_seq_data_port:
    case ega_gc_index_port:
    case ega_gc_data_port: return colour_card() ? ega_port_read(port) : 0xFF;
    default: return 0xFF;
    }
}

void port_out(uint16_t port, uint8_t value)
{
    ++pc_access_count;
    switch (port) {
    case pit_channel2_port:
    case pit_control_port:
    case speaker_gate_port: speaker_port_write(port, value); break;
    case ega_seq_index_port:
    case ega_seq_data_port:
    case ega_gc_index_port:
    case ega_gc_data_port:
        if (colour_card()) ega_port_write(port, value);
        break;
    default: break;
    }
}
