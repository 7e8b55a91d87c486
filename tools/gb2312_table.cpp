// The GB2312 set from the table that the native build generated from the C
// library's converter (text/gb2312_table.h), for the browser's build, whose C
// library has none: the same characters, in code order.
#include <algorithm>

#include "text/gb2312_table.h"
#include "tools/gb2312.h"

std::vector<GbChar> gb2312_chars()
{
    std::vector<GbChar> out;
    for (const GbMapping& m : gb2312_from_unicode) out.push_back({m.code, m.unicode});
    std::sort(out.begin(), out.end(), [](const GbChar& a, const GbChar& b) { return a.code < b.code; });
    return out;
}
