// Glyph lookup over the full generated font, and one glyph blit, in the
// profile this binary is linked with.
#include <benchmark/benchmark.h>

#include "display/blitter.h"
#include "display/display_profile.h"
#include "pc/graphics.h"
#include "tests/fake_host.h"
#include "text/fonts.h"
#include "text/glyphs.h"
#include "text/markup.h"

#include <string>

namespace {

bool fonts_loaded()
{
    static const bool loaded = [] {
        fake_power_on(display_profile.adapter);
        return load_hz16_font(DATA_DIR "/hz16.dat") == 0 && hz16_font.count == 7445;
    }();
    return loaded;
}

void BM_FindGlyphLast(benchmark::State& state)
{
    if (!fonts_loaded()) return state.SkipWithError("no hz16.dat in the data directory");
    for (auto _ : state) benchmark::DoNotOptimize(find_glyph(hz16_font, 0xF7, 0xFE));
}

void BM_FindGlyphMiddle(benchmark::State& state)
{
    if (!fonts_loaded()) return state.SkipWithError("no hz16.dat in the data directory");
    for (auto _ : state) benchmark::DoNotOptimize(find_glyph(hz16_font, 0xD0, 0xA1));
}

void BM_BlitGlyph16(benchmark::State& state)
{
    fake_power_on(display_profile.adapter);
    gfx_set_mode(display_profile.graphics_mode);
    uint8_t bitmap[32];
    for (int i = 0; i < 32; ++i) bitmap[i] = static_cast<uint8_t>(0x5A ^ i);
    const int16_t x = static_cast<int16_t>(state.range(0));
    for (auto _ : state) blit_glyph(x, 100, 16, 16, static_cast<uint8_t>(profile_color(1, 0x1E)), bitmap);
}

void BM_DrawHzGlyph16(benchmark::State& state)
{
    if (!fonts_loaded()) return state.SkipWithError("no hz16.dat in the data directory");
    gfx_set_mode(display_profile.graphics_mode);
    for (auto _ : state)
        draw_hz_glyph(16, 0xD0, 0xDE, 100, 203, 1, static_cast<uint8_t>(profile_color(1, 0x1E)), 0);
}

// A lesson page: 500 hanzi of size 16 in lines of 32, two line steps apart,
// taken from across the font so that lookups are not all short.
void BM_DrawTextPage(benchmark::State& state)
{
    if (!fonts_loaded()) return state.SkipWithError("no hz16.dat in the data directory");
    gfx_set_mode(display_profile.graphics_mode);
    std::string page;
    for (int k = 0; k < 500; ++k) {
        const uint8_t* record = hz16_font.block.data + static_cast<uint32_t>((682 + k * 13) % 7445) * 34;
        page += static_cast<char>(record[0]);
        page += static_cast<char>(record[1]);
        if (k % 32 == 31) page += "$$";
    }
    page += "*";
    for (auto _ : state) draw_text(60, 24, 16, 1, static_cast<uint8_t>(profile_color(1, 2)), page.c_str(), 0, 0);
}

}  // namespace

BENCHMARK(BM_DrawTextPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindGlyphLast);
BENCHMARK(BM_FindGlyphMiddle);
BENCHMARK(BM_BlitGlyph16)->Arg(200)->Arg(203);
BENCHMARK(BM_DrawHzGlyph16);
BENCHMARK_MAIN();
