#pragma once
#include <cstdint>

// Input clock of the programmable interval timer; one constant for the whole project.
constexpr uint32_t pit_clock_hz = 1193180;

// The frequency a divisor gives, rounded to the nearest hertz. A divisor of 0
// counts as 65 536, as the timer does.
inline uint32_t pit_freq_hz(uint32_t divisor)
{
    if (divisor == 0) divisor = 65536;
    return (pit_clock_hz + divisor / 2) / divisor;
}
