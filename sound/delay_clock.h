#pragma once
#include <cstdint>

// Waits at least ms milliseconds by the DOS clock; 0 or less returns after
// the second reading.
void delay_ms(int32_t ms);
