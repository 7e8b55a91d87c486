#include "pc/speaker.h"

#include "pc/host.h"

namespace {

// Channel 2 of the timer, as far as the speaker needs it.
struct TimerChannel {
    uint8_t access = 3;       // control word bits 5-4: 1 low byte, 2 high byte, 3 low then high
    uint8_t mode = 3;         // control word bits 3-1
    bool low_next = true;     // low/high access: the next write is the low byte
    uint8_t low_byte = 0;
    uint32_t divisor = 0;     // 0 until a count is loaded; 65536 stands for a count of 0
    bool read_low_next = true;
};

TimerChannel channel2;
uint8_t port61 = 0;
uint32_t reported = 0;

bool periodic_mode()
{
    const uint8_t mode = channel2.mode & 3;  // modes 6 and 7 are 2 and 3
    return mode == 2 || mode == 3;
}

void report_state()
{
    const bool on = (port61 & (speaker_gate_bit | speaker_data_bit)) == (speaker_gate_bit | speaker_data_bit);
    const uint32_t now = (on && periodic_mode()) ? channel2.divisor : 0;
    if (now != reported) {
        reported = now;
        host_speaker(now);
    }
}

void load_count(uint32_t count)
{
    channel2.divisor = count == 0 ? 65536 : count;
}

}  // namespace

void speaker_reset()
{
    channel2 = TimerChannel{};
    port61 = 0;
    reported = 0;
}

void speaker_port_write(uint16_t port, uint8_t value)
{
    switch (port) {
    case pit_control_port: {
        if ((value >> 6) != 2) return;   // another channel, or a read-back command
        const uint8_t access = (value >> 4) & 3;
        if (access == 0) return;          // counter latch: nothing to latch here
        channel2.access = access;
        channel2.mode = (value >> 1) & 7;
        channel2.low_next = true;
        channel2.read_low_next = true;
        break;
    }
    case pit_channel2_port:
        if (channel2.access == 1) {
            load_count(value);
        } else if (channel2.access == 2) {
            load_count(static_cast<uint32_t>(value) << 8);
        } else if (channel2.low_next) {
            channel2.low_byte = value;
            channel2.low_next = false;
            return;  // the count takes effect with its high byte
        } else {
            load_count(channel2.low_byte | (static_cast<uint32_t>(value) << 8));
            channel2.low_next = true;
        }
        break;
    case speaker_gate_port: port61 = value; break;
    default: return;
    }
    report_state();
}

uint8_t speaker_port_read(uint16_t port)
{
    switch (port) {
    case speaker_gate_port: return port61;
    case pit_channel2_port: {
        // No counting is emulated: a read answers the loaded count.
        const uint32_t count = channel2.divisor & 0xFFFF;
        if (channel2.access == 2) return static_cast<uint8_t>(count >> 8);
        if (channel2.access == 1) return static_cast<uint8_t>(count);
        const bool low = channel2.read_low_next;
        channel2.read_low_next = !low;
        return static_cast<uint8_t>(low ? count : count >> 8);
    }
    default: return 0xFF;
    }
}

uint32_t speaker_sounding_divisor()
{
    return reported;
}
