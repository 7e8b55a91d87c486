#pragma once
// The seam between the emulated PC and the machine it runs on.
//
// Each host (desktop window, headless script runner, browser page) is one
// source file that implements these eight functions. The emulated devices call
// them; the machine tells the host what kind of wait it is (HostWait), so no
// host keeps rules of its own about spinning programs or busy waits. Nothing
// here needs threads: every blocking moment of the system passes through
// host_wait(), where a host may present a frame, take input, sleep, or yield
// to a browser page.
//
// What a host may call in the machine, and nothing else:
//   pc/machine.h   pc_run(), the power-on (the programs' main calls it)
//   pc/keyboard.h  keyboard_press() a key into the BIOS buffer; keyboard_pending() keys waiting
//   pc/video.h     video_render() the screen as a frame, video_changes() whether it changed,
//                  video_in_graphics(), frame_pixel_rgb(), ega_palette_rgb, phosphor_rgb
//   pc/pit.h       pit_clock_hz, pit_freq_hz(): the speaker's divisor as a frequency
//   pc/console.h   console_bell, the byte that rings the bell in host_console()
//   pc/dos_command_line.h  dos_set_command_tail(): what of the command line is the program's own
// The hosts share hosts/us_keyboard.h (the key table) and hosts/speaker_synth.h.
#include <cstddef>
#include <cstdint>

#include "pc/adapter.h"

// What the machine is built with; fixed per program.
struct HostSetup {
    const char* program;          // e.g. "rhetoric_color"
    const char* title;            // the window's title, UTF-8
    bool adapter_from_host;       // true: the host chooses the adapter (the probe)
    AdapterKind adapter;          // the card otherwise
    bool shows_window;            // false: never open a window (the probe)
    const char* const* data_files = nullptr;  // the files it reads from the current directory, nullptr-ended
    int data_files_before_a_key = 0;          // how many of them, from the first, it reads before it waits for a key
};

enum class HostWait : uint8_t {
    key,          // BIOS key read with an empty buffer: nothing happens until a key arrives
    key_test,     // BIOS key test: take input, do not sleep
    spinning,     // a key test after 100 in a row with no other wait: the program only
                  // tests for a key (a melody without notes); let time pass
    clock,        // a DOS clock reading after other work: the time where that work left it
    clock_again,  // a DOS clock reading straight after another, nothing in between: a
                  // busy wait's next turn, which must find the clock moved on
};

// Reads the command line and prepares the host. Answers the adapter to emulate.
// A bad command line ends the process with status 2 and a message.
AdapterKind host_start(int argc, char** argv, const HostSetup& setup);

// The window's title, UTF-8.
void host_title(const char* title_utf8);

// A Set video mode call and its answer (1 set, 0 refused). The frame itself is
// read with video_render() whenever the host wants to show it.
void host_mode(int requested, int answer);

// The system is waiting; see HostWait. Input arrives here through keyboard_press().
void host_wait(HostWait why);

// Time of day in milliseconds since midnight (0 to 86 399 999).
uint32_t host_time_ms();

// The speaker's state changed: the PIT divisor it sounds at, 0 when silent.
void host_speaker(uint32_t divisor);

// Bytes the system wrote to standard output (already written there).
void host_console(const char* bytes, size_t count);

// The program ended with this status. Does not return.
[[noreturn]] void host_stop(int status);
