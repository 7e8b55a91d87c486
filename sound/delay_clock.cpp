// The system's one timer: a busy wait on the DOS time of day. Each reading
// yields to the host, so the wait costs the host no CPU.
#include "sound/delay_clock.h"

#include "pc/dos_clock.h"

namespace {

// Hundredths of a second since midnight; hours past midnight count as 24.
float time_value(const DosTime& t, int hours)
{
    return static_cast<float>(((hours * 60 + t.minutes) * 60 + t.seconds) * 100 + t.hundredths);
}

}  // namespace

void delay_ms(int32_t ms)
{
    const DosTime start = dos_get_time();
    const int h_start = start.hours;
    const float t_start = time_value(start, start.hours);
    const float wanted = static_cast<float>(ms);
    for (;;) {
        const DosTime now = dos_get_time();
        const int hours = now.hours < h_start ? 24 : now.hours;
        if ((time_value(now, hours) - t_start) * 10.0f >= wanted) return;
    }
}
