#pragma once
// The GB2312 character set as the C library's iconv knows it: every assigned
// code (682 symbols in rows A1 to A9, 6763 hanzi in rows B0 to F7) with its
// Unicode character, in code order.
#include <cstdint>
#include <vector>

struct GbChar {
    uint16_t code;     // first byte << 8 | second byte, both 0xA1 to 0xFE
    uint32_t unicode;
};

// Empty when iconv has no GB2312 converter.
std::vector<GbChar> gb2312_chars();
