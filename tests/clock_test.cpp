// The DOS time of day and the delay built on it.
#include <gtest/gtest.h>

#include "pc/dos_clock.h"
#include "tests/fake_host.h"

namespace {

TEST(DosClock, SplitsTheHostTimeIntoHoursMinutesSecondsHundredths)
{
    fake_power_on(AdapterKind::vga);
    fake_host.clock_step_ms = 0;
    fake_host.time_ms = ((23 * 60 + 59) * 60 + 59) * 1000 + 994;
    const DosTime t = dos_get_time();
    EXPECT_EQ(t.hours, 23);
    EXPECT_EQ(t.minutes, 59);
    EXPECT_EQ(t.seconds, 59);
    EXPECT_EQ(t.hundredths, 99);
    fake_host.time_ms = 0;
    const DosTime midnight = dos_get_time();
    EXPECT_EQ(midnight.hours + midnight.minutes + midnight.seconds + midnight.hundredths, 0);
}

TEST(DosClock, EveryReadingYieldsToTheHost)
{
    fake_power_on(AdapterKind::vga);
    for (int i = 0; i < 5; ++i) dos_get_time();
    EXPECT_EQ(fake_host.clock_readings, 5u);
}

}  // namespace
