// delay_ms on the clock of the fake host, which moves one hundredth per reading.
#include <gtest/gtest.h>

#include "sound/delay_clock.h"
#include "tests/fake_host.h"

namespace {

constexpr uint32_t at(int h, int m, int s, int hs)
{
    return static_cast<uint32_t>(((h * 60 + m) * 60 + s) * 1000 + hs * 10);
}

TEST(DelayMs, ZeroOrLessReturnsAfterTheSecondReading)
{
    for (int32_t ms : {0, -1, -100000}) {
        fake_power_on(AdapterKind::vga);
        delay_ms(ms);
        EXPECT_EQ(fake_host.clock_readings, 2u) << ms;
    }
}

TEST(DelayMs, TenMillisecondsEndsOneHundredthAboveTheStart)
{
    fake_power_on(AdapterKind::vga);
    delay_ms(10);
    EXPECT_EQ(fake_host.clock_readings, 2u);
    fake_power_on(AdapterKind::vga);
    delay_ms(11);  // not yet at 10: one more hundredth
    EXPECT_EQ(fake_host.clock_readings, 3u);
}

TEST(DelayMs, ASecondAcrossMidnightCountsTheNewHoursAs24)
{
    fake_power_on(AdapterKind::vga);
    fake_host.time_ms = at(23, 59, 59, 50) - fake_host.clock_step_ms;  // the first reading shows 23:59:59.50
    delay_ms(1000);
    EXPECT_EQ(fake_host.time_ms, at(0, 0, 0, 50));
    EXPECT_EQ(fake_host.clock_readings, 101u);
}

TEST(DelayMs, CoarseClockOvershootsByLessThanOneStep)
{
    fake_power_on(AdapterKind::vga);
    fake_host.clock_step_ms = 55;  // a real PC's clock steps
    const uint32_t start = fake_host.time_ms + 55;
    delay_ms(150);
    EXPECT_GE(fake_host.time_ms - start, 150u);
    EXPECT_LT(fake_host.time_ms - start, 150u + 55u + 10u);
}

}  // namespace
