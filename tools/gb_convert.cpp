#include "tools/gb_convert.h"

#include <map>

#include "tools/gb2312.h"

namespace {

// Unicode to GB2312 and back. The two symbols the C library maps to unusual
// characters are also written, and read back, as the ones people type.
struct GbMaps {
    std::map<uint32_t, uint16_t> to_gb;
    std::map<uint16_t, uint32_t> to_unicode;
};

const GbMaps& gb_maps()
{
    static const GbMaps maps = [] {
        GbMaps m;
        for (const GbChar& c : gb2312_chars()) {
            m.to_gb[c.unicode] = c.code;
            m.to_unicode[c.code] = c.unicode;
        }
        m.to_gb[0x00B7] = 0xA1A4;
        m.to_gb[0x2014] = 0xA1AA;
        m.to_unicode[0xA1A4] = 0x00B7;
        m.to_unicode[0xA1AA] = 0x2014;
        return m;
    }();
    return maps;
}

void put_utf8(std::string& out, uint32_t u)
{
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// One UTF-8 line to GB2312; false at a character it cannot hold, named in what.
}  // namespace

bool utf8_to_gb(const std::string& line, std::string& out, FaultText& what)
{
    for (size_t i = 0; i < line.size();) {
        const auto b = static_cast<unsigned char>(line[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= line.size()) {
            what = fault_text(FaultKind::not_utf8);
            return false;
        }
        uint32_t u = b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) u = (u << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3F);
        const auto it = gb_maps().to_gb.find(u);
        if (it == gb_maps().to_gb.end()) {
            what = fault_text(FaultKind::not_gb2312, {line.substr(i, static_cast<size_t>(extra) + 1)});
            return false;
        }
        out += static_cast<char>(it->second >> 8);
        out += static_cast<char>(it->second & 0xFF);
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

std::string gb_to_utf8(const std::string& gb)
{
    std::string out;
    for (size_t i = 0; i < gb.size(); ++i) {
        const auto b = static_cast<unsigned char>(gb[i]);
        if (b >= 0xA1 && i + 1 < gb.size()) {
            const uint16_t code = static_cast<uint16_t>((b << 8) | static_cast<unsigned char>(gb[i + 1]));
            const auto it = gb_maps().to_unicode.find(code);
            if (it != gb_maps().to_unicode.end()) {
                put_utf8(out, it->second);
                ++i;
                continue;
            }
        }
        out += static_cast<char>(b);
    }
    return out;
}

