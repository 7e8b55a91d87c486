#include "pc/dos_clock.h"

#include "pc/bus.h"

DosTime dos_get_time()
{
    machine_wait(HostWait::clock);
    const uint32_t hundredths = (host_time_ms() % 86400000u) / 10;
    DosTime t;
    t.hundredths = static_cast<uint8_t>(hundredths % 100);
    t.seconds = static_cast<uint8_t>(hundredths / 100 % 60);
    t.minutes = static_cast<uint8_t>(hundredths / 6000 % 60);
    t.hours = static_cast<uint8_t>(hundredths / 360000);
    return t;
}
