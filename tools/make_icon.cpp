// Draws the tutorial's icon from its own fonts: 修 in yellow on blue inside a
// yellow frame, as on title page 1, at any size. The glyph is the 24-dot one
// (the 16-dot one for small icons) widened by the largest whole number that
// keeps it within three quarters of the icon, so its strokes stay sharp.
// Run it where hz24.dat and hz16.dat are.
//
//   make_icon SIZE OUT.png
#include <cstdio>
#include <cstdlib>

#include "hosts/png_file.h"
#include "pc/video.h"
#include "text/fonts.h"
#include "text/gb_text.h"
#include "text/glyphs.h"
#include "tools/canvas.h"

namespace {

constexpr int blue = 1;     // the title page's background
constexpr int yellow = 14;  // its frame and its title

// The title page's frame: two lines at its edge and one a little inside,
// each as thick as a 640-pixel screen's line would be at this size.
void draw_frame(Canvas& canvas, int size, uint32_t colour)
{
    const int line = size >= 128 ? size / 128 : 1;
    for (const int inset : {0, line, 5 * line}) {
        canvas.fill(inset, inset, size - 2 * inset, line, colour);
        canvas.fill(inset, size - inset - line, size - 2 * inset, line, colour);
        canvas.fill(inset, inset, line, size - 2 * inset, colour);
        canvas.fill(size - inset - line, inset, line, size - 2 * inset, colour);
    }
}

int run(int size, const char* out_path)
{
    const char* code = gb<"修">();
    const uint8_t first = static_cast<uint8_t>(code[0]), second = static_cast<uint8_t>(code[1]);
    const bool big = size * 3 / 4 / 24 >= 3;
    const int16_t loaded = big ? load_hz24_font("hz24.dat") : load_hz16_font("hz16.dat");
    const uint8_t* bitmap = loaded == 0 ? find_glyph(big ? hz24_font : hz16_font, first, second) : nullptr;
    if (!bitmap) {
        std::fprintf(stderr, "make_icon: no glyph for the icon in %s\n", big ? "hz24.dat" : "hz16.dat");
        return 1;
    }
    const int cell = big ? 24 : 16;
    const int zoom = size * 3 / 4 / cell;
    Canvas canvas(size, size, ega_palette_rgb[blue]);
    draw_frame(canvas, size, ega_palette_rgb[yellow]);
    expand_glyph(bitmap, big ? 3 : 2, 1, 1);
    const int at = (size - cell * zoom) / 2;
    canvas.put_expanded(at, at, cell, cell, ega_palette_rgb[yellow], zoom);
    return png_write_rgb(out_path, size, size, canvas.rgb.data()) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 32 || size > 1024) {
        std::fprintf(stderr, "usage: make_icon SIZE OUT.png   (SIZE from 32 to 1024 pixels)\n");
        return 2;
    }
    return run(size, argv[2]);
}
