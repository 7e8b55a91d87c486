#pragma once
// The seam between the emulated PC and the machine it runs on.
//
// Each host (desktop window, headless script runner, browser page) is one
// source file that implements these eight functions. The emulated devices call
// them; the host calls back into the devices only through keyboard_press()
// (pc/keyboard.h) and the read-only frame of video_render() (pc/video.h).
// Nothing here needs threads: every blocking moment of the system passes
// through host_wait(), where a host may present a frame, take input, sleep,
// or yield to a browser page.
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
};

enum class HostWait : uint8_t {
    key,        // BIOS key read with an empty buffer: nothing happens until a key arrives
    key_test,   // BIOS key test: take input, do not sleep
    clock,      // a DOS clock reading: the busy wait of a delay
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
