#include "tools/gb2312.h"

#include <iconv.h>

std::vector<GbChar> gb2312_chars()
{
    std::vector<GbChar> out;
    iconv_t cd = iconv_open("UTF-32LE", "GB2312");
    if (cd == reinterpret_cast<iconv_t>(-1)) return out;
    for (int first = 0xA1; first <= 0xF7; ++first) {
        for (int second = 0xA1; second <= 0xFE; ++second) {
            char in[2] = {static_cast<char>(first), static_cast<char>(second)};
            unsigned char utf32[8] = {};
            char* in_p = in;
            char* out_p = reinterpret_cast<char*>(utf32);
            size_t in_left = 2, out_left = sizeof utf32;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd, &in_p, &in_left, &out_p, &out_left) == static_cast<size_t>(-1) || in_left != 0 ||
                out_left != 4)
                continue;
            const uint32_t u = utf32[0] | (utf32[1] << 8) | (utf32[2] << 16) | (static_cast<uint32_t>(utf32[3]) << 24);
            out.push_back({static_cast<uint16_t>((first << 8) | second), u});
        }
    }
    iconv_close(cd);
    return out;
}
