// Shows the fonts through the tutorial's own drawing code: 修辞 at the six
// text sizes, symbols, ASCII at both sizes and a slanted pair, then waits for
// a key. Built for both display profiles and both hosts.
#include <cstdio>
#include <cstring>

#include "display/display_profile.h"
#include "display/primitives.h"
#include "pc/machine.h"
#include "shell/keys.h"
#include "text/fonts.h"
#include "text/gb_text.h"
#include "text/glyphs.h"

namespace {

uint8_t text_attr()
{
    return static_cast<uint8_t>(profile_color(1, 0x1E));
}

void draw_ascii(int size, int x, int y, const char* text)
{
    for (; *text; ++text, x += size / 2)
        draw_ascii_glyph(static_cast<int16_t>(size), static_cast<uint8_t>(*text), static_cast<int16_t>(y),
                         static_cast<int16_t>(x + display_profile.x_offset), static_cast<int16_t>(size / 16),
                         text_attr());
}

// A GB2312 string glyph by glyph, size wide each, at layout (x, y).
void draw_hz(int size, int repeat, int x, int y, const char* gb, int slant = 0)
{
    for (size_t i = 0; gb[i]; x += size) {
        if (static_cast<uint8_t>(gb[i]) < 0x80) {  // a blank: half a cell
            ++i;
            x -= size / 2;
            continue;
        }
        if (!gb[i + 1]) break;
        draw_hz_glyph(static_cast<int16_t>(size), static_cast<uint8_t>(gb[i]), static_cast<uint8_t>(gb[i + 1]),
                      static_cast<int16_t>(y), static_cast<int16_t>(x + display_profile.x_offset),
                      static_cast<int16_t>(repeat), text_attr(), static_cast<int16_t>(slant));
        i += 2;
    }
}

int run_preview()
{
    load_ascii_font();
    load_hz24_font("hz24.dat");
    load_hz16_font("hz16.dat");
    gfx_set_mode(display_profile.graphics_mode);
    set_color(static_cast<int16_t>(profile_color(0, 1)));
    draw_rect(rect_filled, 0, 0, 639, 347);
    const char* word = gb<"修辞">();
    struct Row {
        int size, repeat, x, y;
    } rows[] = {{16, 1, 60, 16}, {24, 1, 60, 44}, {32, 2, 60, 80}, {48, 2, 60, 124},
                {64, 4, 330, 16}, {96, 4, 330, 100}};
    for (const Row& r : rows) {
        char label[4];
        std::snprintf(label, sizeof label, "%d", r.size);
        draw_ascii(16, r.x - 40, r.y, label);
        draw_hz(r.size, r.repeat, r.x, r.y, word);
    }
    draw_hz(16, 1, 20, 210, gb<"，。、“”《》：；！？（）【】……——·～①②③ⅠⅡⅢαβγ">());
    draw_hz(16, 1, 20, 234, gb<"初中语文教学软件 比喻借代比拟夸张对比对偶排比反复反语引用设问反问">());
    draw_hz(24, 1, 20, 258, gb<"谢谢使用，再见。综合知识">());
    draw_ascii(16, 20, 290, "ASCII 16: Enter Esc PgUp PgDn F1 (A-J) 0123456789");
    draw_ascii(32, 20, 310, "ASCII 32: ABC xyz");
    draw_hz(64, 2, 400, 270, gb<"电脑">(), -8);
    read_key();
    gfx_set_mode(mode_restore);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const HostSetup setup = {display_profile.mono ? "font_preview_mono" : "font_preview_color", "font preview", false,
                             display_profile.adapter, true};
    pc_run(argc, argv, setup, run_preview);
}
