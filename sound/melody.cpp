#include "sound/melody.h"

#include "pc/bus.h"
#include "pc/console.h"
#include "pc/dos_file.h"
#include "pc/dos_memory.h"
#include "pc/keyboard.h"
#include "pc/pit.h"
#include "pc/speaker.h"
#include "sound/delay_clock.h"
#include "sound/notation.h"

uint8_t* melody_buffer = nullptr;
uint16_t melody_starts[melody_starts_capacity];
int16_t melody_start_count = 0;

namespace {

void forget_melody()
{
    dos_free(melody_buffer);
    melody_buffer = nullptr;
    melody_start_count = 0;
}

int16_t refuse(int handle, const char* format, const char* name)
{
    console_print(format, name);
    if (handle >= 0) dos_close(handle);
    forget_melody();
    return -1;
}

}  // namespace

int16_t load_melody_file(const char* name, uint16_t* length)
{
    const int handle = dos_open(name);
    if (handle < 0) return refuse(handle, "Can't open %s!\n", name);
    const int32_t bytes = dos_file_length(handle);
    if (bytes < 0) return refuse(handle, "%s error: cannot read it\n", name);
    if (bytes == 0) return refuse(handle, "%s error: the file is empty\n", name);
    if (static_cast<uint32_t>(bytes) > melody_file_max_bytes)
        return refuse(handle, "%s error: longer than 32767 bytes\n", name);
    uint8_t* buffer = dos_alloc_zeroed(static_cast<uint32_t>(bytes));
    if (!buffer) {
        dos_close(handle);
        forget_melody();
        return -2;
    }
    if (dos_read(handle, buffer, static_cast<uint32_t>(bytes)) != bytes) {
        dos_free(buffer);
        return refuse(handle, "%s error: cannot read it\n", name);
    }
    dos_close(handle);
    dos_free(melody_buffer);  // the melody it replaces is no longer played
    melody_buffer = buffer;
    *length = static_cast<uint16_t>(bytes);
    melody_starts[0] = 0;
    melody_start_count = 1;
    for (int32_t i = 0; i < bytes; ++i) {
        if (buffer[i] != '*' || melody_start_count == melody_starts_capacity) continue;
        melody_starts[melody_start_count++] = static_cast<uint16_t>(i + 1);
    }
    return 0;
}

void play_melody(const char* text, uint16_t wrap)
{
    uint16_t i = 0;
    int16_t pitch = 0;
    int32_t divider = 1;
    bool sounding = false;
    for (;;) {
        if (bios_key_waiting(nullptr)) return;
        const auto ch = static_cast<uint8_t>(text[i]);
        if (melody_char(ch) == MelodyChar::end) return;
        switch (melody_char(ch)) {
        case MelodyChar::note:
            pitch = note_pitch_hz(ch);
            sounding = true;
            break;
        case MelodyChar::opening:
            divider = bracket_divider(ch);
            sounding = false;
            break;
        case MelodyChar::closing:
            divider = 1;
            sounding = false;
            break;
        case MelodyChar::separator: sounding = false; break;
        default: break;  // an unknown byte: the last note or rest sounds again
        }
        if (sounding) play_tone(pitch, note_length_ms(divider));
        ++i;
        if (wrap != 0) i = static_cast<uint16_t>(i % wrap);
    }
}

void play_tone(int16_t frequency, int32_t duration)
{
    uint8_t kept = 0;
    const bool sound = frequency > 0;
    if (sound) {
        port_out(pit_control_port, 0xB6);
        const auto divisor = static_cast<uint16_t>(pit_clock_hz / static_cast<uint32_t>(frequency));
        port_out(pit_channel2_port, static_cast<uint8_t>(divisor & 0xFF));
        port_out(pit_channel2_port, static_cast<uint8_t>(divisor >> 8));
        kept = port_in(speaker_gate_port);
        port_out(speaker_gate_port, kept | speaker_gate_bit | speaker_data_bit);
    }
    delay_ms(duration);
    if (sound) port_out(speaker_gate_port, kept);
}
