#pragma once
// Small font files written by the tests, and a scratch directory for them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

struct FixtureGlyph {
    uint8_t first, second;
    std::vector<uint8_t> bitmap;  // 32 or 72 bytes
};

inline std::string fixture_dir()
{
    static std::string dir = [] {
        char tmpl[] = "/tmp/rhetoric-fonts-XXXXXX";
        return std::string(mkdtemp(tmpl));
    }();
    return dir;
}

inline std::string write_bytes(const std::string& name, const std::vector<uint8_t>& bytes)
{
    const std::string path = fixture_dir() + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path;
}

// A Chinese font file: the count, then each record's two code bytes and bitmap.
inline std::vector<uint8_t> chinese_font_bytes(const std::vector<FixtureGlyph>& glyphs, int count_override = -1)
{
    const int count = count_override < 0 ? static_cast<int>(glyphs.size()) : count_override;
    std::vector<uint8_t> out = {static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8)};
    for (const FixtureGlyph& g : glyphs) {
        out.push_back(g.first);
        out.push_back(g.second);
        out.insert(out.end(), g.bitmap.begin(), g.bitmap.end());
    }
    return out;
}

// A 16 x 16 glyph whose every row is the same two bytes.
inline FixtureGlyph solid16(uint8_t first, uint8_t second, uint8_t left = 0xFF, uint8_t right = 0xFF)
{
    FixtureGlyph g{first, second, {}};
    for (int r = 0; r < 16; ++r) {
        g.bitmap.push_back(left);
        g.bitmap.push_back(right);
    }
    return g;
}
