#pragma once
// The machine's local time of day, for the hosts whose DOS clock is the real one.
#include <chrono>
#include <cstdint>
#include <ctime>

// A busy wait reads the clock a hundred times a second: the time zone is
// looked up once a second, when the second changes.
inline uint32_t local_time_of_day_ms()
{
    using namespace std::chrono;
    static std::time_t cached_second = -1;
    static uint32_t cached_second_of_day = 0;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    if (seconds != cached_second) {
        std::tm local{};
        localtime_r(&seconds, &local);
        const int second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second is held at :59
        cached_second = seconds;
        cached_second_of_day = static_cast<uint32_t>((local.tm_hour * 60 + local.tm_min) * 60 + second);
    }
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return static_cast<uint32_t>(cached_second_of_day * 1000 + ms);
}
