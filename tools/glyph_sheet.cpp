// Renders every glyph of a font file to one PNG, through the tutorial's own
// loaders and glyph expansion, so that anyone can look at the whole font.
// Chinese fonts are laid out by code: one line per first byte (A1 to F7),
// 94 cells per line, the line's code on its left; engbase.dat as 8 lines of 16.
//
//   glyph_sheet [--size 16|24|32|48|64|96] [--rows A1-A9] FONT.dat OUT.png
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "hosts/png_file.h"
#include "tools/canvas.h"
#include "text/fonts.h"
#include "text/glyphs.h"

namespace {

// A label in the ASCII font at its natural size.
void put_label(Canvas& canvas, int x, int y, const char* text)
{
    if (!ascii_font.glyphs) return;
    for (; *text; ++text, x += 8) {
        expand_glyph(ascii_font.glyphs + 16 * (*text & 0x7F), 1, 1, 1);
        canvas.put_expanded(x, y, 8, 16, 0x0000AA);
    }
}

struct Scale {
    int size;
    int scale;
};

int run(const char* font_path, const char* out_path, int size, int first_row, int last_row)
{
    if (load_ascii_font() != 0) std::fprintf(stderr, "glyph_sheet: no engbase.dat here: rows go unlabelled\n");
    const std::string name = font_path;
    const bool is_ascii = name.size() >= 11 && name.compare(name.size() - 11, 11, "engbase.dat") == 0;
    if (is_ascii) {
        const int scale = size >= 32 ? 2 : 1;
        const int cw = 8 * scale + 4, ch = 16 * scale + 4;
        Canvas canvas(16 * cw + 8, 8 * ch + 8);
        for (int code = 0; code < 128; ++code) {
            expand_glyph(ascii_font.glyphs ? ascii_font.glyphs + 16 * code : glyph_work_buffer, 1,
                         static_cast<int16_t>(scale), 1);
            canvas.put_expanded(4 + (code % 16) * cw, 4 + (code / 16) * ch, 8 * scale, 16 * scale, 0x000000);
        }
        return png_write_rgb(out_path, canvas.width, canvas.height, canvas.rgb.data()) ? 0 : 1;
    }
    const bool big = size == 24 || size == 48 || size == 96;
    const int16_t result = big ? load_hz24_font(font_path) : load_hz16_font(font_path);
    const ChineseFont& font = big ? hz24_font : hz16_font;
    if (result != 0 || font.count == 0) {
        std::fprintf(stderr, "glyph_sheet: %s holds no %s glyphs\n", font_path, big ? "24-dot" : "16-dot");
        return 1;
    }
    // Each row repeated as often as it is widened, so the glyphs keep their shape.
    const int scale = size / (big ? 24 : 16);
    const int glyph_h = (big ? 24 : 16) * scale;
    const int cell_w = size + 2, cell_h = glyph_h + 4;
    const int label_w = 40;
    Canvas canvas(label_w + 94 * cell_w + 4, (last_row - first_row + 1) * cell_h + 4);
    for (int row = first_row; row <= last_row; ++row) {
        const int y = 2 + (row - first_row) * cell_h;
        char label[8];
        std::snprintf(label, sizeof label, "%02XA1", row);
        put_label(canvas, 0, y + (glyph_h - 16) / 2, label);
        for (int col = 0xA1; col <= 0xFE; ++col) {
            const uint8_t* bitmap = find_glyph(font, static_cast<uint8_t>(row), static_cast<uint8_t>(col));
            const int x = label_w + (col - 0xA1) * cell_w;
            if (!bitmap) {
                for (int i = 0; i < size; i += 2) canvas.ink(x + i, y + glyph_h / 2, 0xCCCCCC);
                continue;
            }
            expand_glyph(bitmap, big ? 3 : 2, static_cast<int16_t>(scale), static_cast<int16_t>(scale));
            canvas.put_expanded(x, y, size, glyph_h, 0x000000);
        }
    }
    return png_write_rgb(out_path, canvas.width, canvas.height, canvas.rgb.data()) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    int size = 16, first_row = 0xA1, last_row = 0xF7;
    std::vector<const char*> files;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--size") && i + 1 < argc) {
            size = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--rows") && i + 1 < argc) {
            unsigned a = 0, b = 0;
            if (std::sscanf(argv[++i], "%x-%x", &a, &b) != 2 || a < 0xA1 || b > 0xFE || a > b) {
                std::fprintf(stderr, "glyph_sheet: bad --rows %s (for example A1-A9)\n", argv[i]);
                return 2;
            }
            first_row = static_cast<int>(a);
            last_row = static_cast<int>(b);
        } else {
            files.push_back(argv[i]);
        }
    }
    if (files.size() != 2 || (size != 16 && size != 24 && size != 32 && size != 48 && size != 64 && size != 96)) {
        std::fprintf(stderr, "usage: glyph_sheet [--size 16|24|32|48|64|96] [--rows A1-A9] FONT.dat OUT.png\n");
        return 2;
    }
    return run(files[0], files[1], size, first_row, last_row);
}
