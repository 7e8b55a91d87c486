// What a host pays per frame, and what a full-screen fill costs.
#include <benchmark/benchmark.h>

#include "display/primitives.h"
#include "pc/video.h"
#include "tests/fake_host.h"

namespace {

Frame frame;
uint32_t argb[frame_max_width * frame_max_height];

void present_frame(benchmark::State& state, AdapterKind adapter, int mode)
{
    fake_power_on(adapter);
    gfx_set_mode(mode);
    gfx_set_color(1);
    gfx_rectangle(rect_filled, 10, 10, 500, 300);
    for (auto _ : state) {
        video_render(frame);
        const int count = frame.width * frame.height;
        for (int i = 0; i < count; ++i) argb[i] = 0xFF000000u | frame_pixel_rgb(frame, i, phosphor_rgb);
        benchmark::DoNotOptimize(argb);
    }
}

void BM_PresentFrameEga(benchmark::State& state) { present_frame(state, AdapterKind::vga, mode_ega_hi); }
void BM_PresentFrameHercules(benchmark::State& state) { present_frame(state, AdapterKind::hercules, mode_hercules); }

void full_fill(benchmark::State& state, AdapterKind adapter, int mode)
{
    fake_power_on(adapter);
    gfx_set_mode(mode);
    int colour = 0;
    for (auto _ : state) {
        gfx_set_color(colour++ & 15);
        gfx_rectangle(rect_filled, 0, 0, 719, 349);
    }
}

void BM_FullScreenFillEga(benchmark::State& state) { full_fill(state, AdapterKind::vga, mode_ega_hi); }
void BM_FullScreenFillHercules(benchmark::State& state) { full_fill(state, AdapterKind::hercules, mode_hercules); }

}  // namespace

BENCHMARK(BM_PresentFrameEga);
BENCHMARK(BM_PresentFrameHercules);
BENCHMARK(BM_FullScreenFillEga);
BENCHMARK(BM_FullScreenFillHercules);
BENCHMARK_MAIN();
