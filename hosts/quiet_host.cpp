// The host of the studio's page drawing: the machine only draws, in memory,
// and its pictures are read with video_render(). Nothing waits, nothing
// sounds, nothing is shown; the clock moves a hundredth of a second at every
// reading, so that the delays of a flashing region pass at once.
#include "pc/host.h"

namespace {

uint32_t clock_ms = 0;

}  // namespace

AdapterKind host_start(int, char**, const HostSetup& setup)
{
    return setup.adapter;
}

void host_title(const char*) {}

void host_mode(int, int) {}

void host_wait(HostWait) {}

uint32_t host_time_ms()
{
    clock_ms = (clock_ms + 10) % 86400000;
    return clock_ms;
}

void host_speaker(uint32_t) {}

void host_console(const char*, size_t) {}

void host_stop(int)
{
    __builtin_trap();
}
