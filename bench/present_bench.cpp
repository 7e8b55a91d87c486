// What a present costs the desktop host on each of its paths, for a whole
// frame and for one changed line of text (the typing and the verdict): the
// CPU's picture on a surface, SDL's software renderer, and, where a display
// is open, the window's surface sent to the X server and the accelerated
// renderer (which, on a software rasteriser, is what the host leaves aside).
// CPU time is the whole process's: a rasteriser's threads count.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>

#include "hosts/desktop_present.h"
#include "hosts/desktop_renderer.h"

namespace {

constexpr int screen_w = 640, screen_h = 350;  // EGA's 640 x 350
constexpr int window_w = 960, window_h = 720;  // the window's first size
constexpr int line_top = 100, line_rows = 16;  // a line of size-16 text

uint32_t argb[screen_w * screen_h];
SurfacePicture picture;

void fill_screen()
{
    uint32_t seed = 12345;
    for (uint32_t& p : argb) {
        seed = seed * 1103515245u + 12345u;
        p = (seed >> 16) & 1 ? 0xFFAAAAAAu : 0xFF0000AAu;
    }
}

// One more glyph on the line: its rows change, the rest stay.
void change_line(int turn)
{
    for (int y = line_top; y < line_top + line_rows; ++y) argb[y * screen_w + (turn * 16) % screen_w] ^= 0x00FFFFFFu;
}

const SDL_Rect dest{0, 0, window_w, window_h};

void BM_SurfaceWholeFrame(benchmark::State& state)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, window_w, window_h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (auto _ : state) {
        picture.whole = true;
        benchmark::DoNotOptimize(present_on_surface(surface, picture, argb, screen_w, screen_h, dest));
    }
    SDL_FreeSurface(surface);
}

void BM_SurfaceOneLine(benchmark::State& state)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, window_w, window_h, 32, SDL_PIXELFORMAT_ARGB8888);
    present_on_surface(surface, picture, argb, screen_w, screen_h, dest);
    int turn = 0;
    for (auto _ : state) {
        change_line(++turn);
        benchmark::DoNotOptimize(present_on_surface(surface, picture, argb, screen_w, screen_h, dest));
    }
    SDL_FreeSurface(surface);
}

// One more glyph on the line and a present, as long as the benchmark runs.
void presents_through(benchmark::State& state, SDL_Renderer* renderer)
{
    RendererTextures textures;
    int turn = 0;
    for (auto _ : state) {
        change_line(++turn);
        present_through_renderer(renderer, textures, argb, screen_w, screen_h, dest);
    }
    release_textures(textures);
}

void BM_SoftwareRenderer(benchmark::State& state)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, window_w, window_h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    presents_through(state, renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

SDL_Window* open_window()
{
    return SDL_CreateWindow("present_bench", 0, 0, window_w, window_h, 0);
}

// The host's own path without a GPU: the renderer chooser decides, the
// changed line is scaled on the CPU and only its band is sent.
void BM_WindowSurfaceOneLine(benchmark::State& state)
{
    SDL_Window* window = open_window();
    SDL_Renderer* chosen = desktop_create_renderer(window);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(chosen, &info);
    state.SetLabel(info.name);
    SDL_DestroyRenderer(chosen);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SurfacePicture shown;
    present_on_surface(surface, shown, argb, screen_w, screen_h, dest);
    int turn = 0;
    for (auto _ : state) {
        change_line(++turn);
        const SDL_Rect band = present_on_surface(surface, shown, argb, screen_w, screen_h, dest);
        SDL_UpdateWindowSurfaceRects(window, &band, 1);
    }
    SDL_DestroyWindow(window);
}

void BM_AcceleratedRenderer(benchmark::State& state)
{
    SDL_Window* window = open_window();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        state.SkipWithError("no accelerated renderer");
        SDL_DestroyWindow(window);
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    state.SetLabel(info.name);
    presents_through(state, renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

}  // namespace

int main(int argc, char** argv)
{
    fill_screen();
    benchmark::RegisterBenchmark("BM_SurfaceWholeFrame", BM_SurfaceWholeFrame)->MeasureProcessCPUTime()->UseRealTime();
    benchmark::RegisterBenchmark("BM_SurfaceOneLine", BM_SurfaceOneLine)->MeasureProcessCPUTime()->UseRealTime();
    benchmark::RegisterBenchmark("BM_SoftwareRenderer", BM_SoftwareRenderer)->MeasureProcessCPUTime()->UseRealTime();
    // The window's paths need a display; without one they are not measured, and said so.
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        benchmark::RegisterBenchmark("BM_AcceleratedRenderer", BM_AcceleratedRenderer)->MeasureProcessCPUTime()->UseRealTime();
        benchmark::RegisterBenchmark("BM_WindowSurfaceOneLine", BM_WindowSurfaceOneLine)->MeasureProcessCPUTime()->UseRealTime();
    } else {
        std::fprintf(stderr, "present_bench: no display (%s): the window's paths are not measured\n", SDL_GetError());
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
