#pragma once
// The machine's local time of day, for the hosts whose DOS clock is the real one.
#include <chrono>
#include <cstdint>
#include <ctime>

inline uint32_t local_time_of_day_ms()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second is held at :59
    return static_cast<uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + second) * 1000 + ms);
}
