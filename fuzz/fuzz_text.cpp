// Any bytes as a text for both renderers, at any size, repeat, attribute,
// slant and position, on and off the screen.
#include <string>

#include "display/display_profile.h"
#include "fuzz/fuzz_input.h"
#include "pc/graphics.h"
#include "shell/shared_state.h"
#include "tests/fake_host.h"
#include "text/fonts.h"
#include "text/markup.h"

namespace {

// A small font with a few glyphs, so that text is really drawn.
void load_fixture_fonts()
{
    static bool done = false;
    if (done) return;
    done = true;
    fuzz_dir();
    std::string hz16 = std::string("\x03\x00", 2), hz24 = std::string("\x02\x00", 2);
    for (uint8_t code : {0xA1, 0xA2, 0xFE}) {
        hz16 += std::string{'\xB0', static_cast<char>(code)} + std::string(32, '\x5A');
        if (code != 0xFE) hz24 += std::string{'\xB0', static_cast<char>(code)} + std::string(72, '\x3C');
    }
    fuzz_write("hz16.dat", hz16);
    fuzz_write("hz24.dat", hz24);
    fuzz_write("engbase.dat", std::string(2048, '\x81'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in{data, size};
    load_fixture_fonts();
    fake_power_on(display_profile.adapter);
    static bool fonts_loaded = false;
    if (!fonts_loaded) {
        load_ascii_font();
        load_hz16_font("hz16.dat");
        load_hz24_font("hz24.dat");
        fonts_loaded = true;
    }
    gfx_set_mode(display_profile.graphics_mode);
    const uint8_t mode = in.byte();
    static const int16_t sizes[8] = {16, 24, 32, 48, 64, 96, 16, 20};
    const int16_t size_arg = sizes[mode & 7];
    const int16_t x = in.word(), y = in.word(), repeat = in.word(), slant = in.word();
    const uint8_t attr = in.byte();
    menu_entry = static_cast<int16_t>(1 + (mode >> 3) % 4);
    jump_line_y = in.word();
    const std::string text = in.rest();  // NUL-terminated by std::string
    if (mode & 0x80) draw_text_plain(x, y, size_arg, repeat, attr, text.c_str(), slant, 0);
    else draw_text(x, y, size_arg, repeat, attr, text.c_str(), slant, (mode & 0x40) ? 1 : 0);
    return 0;
}
