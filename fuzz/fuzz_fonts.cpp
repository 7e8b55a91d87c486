// Any bytes as each of the three font files, then glyphs drawn from what loaded.
#include "display/display_profile.h"
#include "fuzz/fuzz_input.h"
#include "pc/dos_memory.h"
#include "pc/graphics.h"
#include "tests/fake_host.h"
#include "text/fonts.h"
#include "text/glyphs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in{data, size};
    fake_power_on(display_profile.adapter);
    gfx_set_mode(display_profile.graphics_mode);
    const uint8_t which = in.byte();
    const uint8_t first = in.byte(), second = in.byte();
    const int16_t x = in.word(), y = in.word(), repeat = in.word(), slant = in.word();
    const std::string bytes = in.rest();
    fuzz_dir();
    // Each run starts with no fonts: the loaders keep what an earlier run loaded.
    for (ChineseFont* font : {&hz16_font, &hz24_font}) {
        dos_free(font->block.data);
        *font = ChineseFont{};
    }
    dos_free(ascii_font.glyphs);
    ascii_font.glyphs = nullptr;
    if (which % 3 == 0) {
        fuzz_write("engbase.dat", bytes);
        load_ascii_font();
        draw_ascii_glyph(which & 0x20 ? 32 : 16, first, y, x, repeat, second);
    } else {
        fuzz_write("font.dat", bytes);
        const bool big = which % 3 == 2;
        big ? load_hz24_font("font.dat") : load_hz16_font("font.dat");
        static const int16_t sizes[6] = {16, 24, 32, 48, 64, 96};
        draw_hz_glyph(sizes[(which >> 2) % 6], first, second, y, x, repeat, which, slant);
    }
    return 0;
}
