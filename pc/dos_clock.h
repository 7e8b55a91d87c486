#pragma once
// DOS get time of day (interrupt 21h, function 2Ch).
#include <cstdint>

struct DosTime {
    uint8_t hours;       // 0-23
    uint8_t minutes;     // 0-59
    uint8_t seconds;     // 0-59
    uint8_t hundredths;  // 0-99
};

// Every reading yields to the host first, so a busy wait on the clock sleeps.
DosTime dos_get_time();
