// The glyphs of the browser page's own captions, from the tutorial's fonts, so
// that the page reads on a machine without a Chinese font: every character
// that the page's files hold, looked up in hz16.dat (Chinese) and engbase.dat
// (ASCII) through the tutorial's loaders, written as a script that
// web/captions.js draws from. A character the fonts lack stops the build.
// Run it where the font files are.
//
//   page_glyphs OUT.js PAGE_FILE...
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "text/fonts.h"
#include "text/glyphs.h"
#include "tools/gb_convert.h"

namespace {

std::string base64(const uint8_t* bytes, size_t count)
{
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < count; i += 3) {
        const uint32_t n = (bytes[i] << 16) | (i + 1 < count ? bytes[i + 1] << 8 : 0) | (i + 2 < count ? bytes[i + 2] : 0);
        out += digits[(n >> 18) & 63];
        out += digits[(n >> 12) & 63];
        out += i + 1 < count ? digits[(n >> 6) & 63] : '=';
        out += i + 2 < count ? digits[n & 63] : '=';
    }
    return out;
}

// Each character of a UTF-8 text that is not ASCII, once.
void collect(const std::string& text, std::map<std::string, int>& found)
{
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        if (n > 1) found[text.substr(i, n)] = 0;
        i += n;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: page_glyphs OUT.js PAGE_FILE...\n");
        return 2;
    }
    if (load_hz16_font("hz16.dat") != 0 || load_ascii_font() != 0) {
        std::fprintf(stderr, "page_glyphs: run it where hz16.dat and engbase.dat are\n");
        return 1;
    }
    std::map<std::string, int> chars;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "page_glyphs: cannot read %s\n", argv[i]);
            return 1;
        }
        collect({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, chars);
    }
    std::string out = "// Made by tools/page_glyphs from hz16.dat and engbase.dat: the page's captions in the tutorial's fonts.\n"
                      "\"use strict\";\n"
                      "// 16 x 16 glyphs, 32 bytes each, rows top first, bit 7 leftmost.\nconst PAGE_GLYPHS = {\n";
    int faults = 0;
    for (const auto& [ch, unused] : chars) {
        std::string gb;
        FaultText what;
        const uint8_t* bitmap = nullptr;
        if (utf8_to_gb(ch, gb, what) && gb.size() == 2)
            bitmap = find_glyph(hz16_font, static_cast<uint8_t>(gb[0]), static_cast<uint8_t>(gb[1]));
        if (!bitmap) {
            std::fprintf(stderr, "page_glyphs: \"%s\" is not in the 16-dot font\n", ch.c_str());
            ++faults;
            continue;
        }
        out += "  \"" + ch + "\": \"" + base64(bitmap, 32) + "\",\n";
    }
    out += "};\n// The ASCII characters 32 to 126, 8 x 16, 16 bytes each.\nconst PAGE_ASCII = \"" +
           base64(ascii_font.glyphs + 32 * 16, 95 * 16) + "\";\n";
    if (faults) return 1;
    std::ofstream file(argv[1], std::ios::binary);
    return (file << out) ? 0 : 1;
}
