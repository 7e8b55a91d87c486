// The desktop host: the adapter's screen in an SDL2 window at the 4:3 aspect
// of a PC monitor, the speaker through the sound card, the keyboard as a US PC
// keyboard. The window exists while a graphics mode is set; in text mode the
// program's messages are read on the terminal. Waits sleep, so a program that
// waits for a key or runs a delay costs almost no CPU.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "hosts/desktop_full_screen.h"
#include "hosts/desktop_keys.h"
#include "hosts/desktop_present.h"
#include "hosts/desktop_renderer.h"
#include "hosts/desktop_sound.h"
#include "hosts/desktop_start_checks.h"
#include "hosts/local_time.h"
#include "pc/console.h"
#include "pc/host.h"
#include "pc/keyboard.h"
#include "pc/pit.h"
#include "pc/video.h"

namespace {

constexpr int default_window_height = 720;       // 960 x 720, 4:3
constexpr int present_interval_ms = 16;
constexpr SDL_Scancode mute_key = SDL_SCANCODE_F12;  // the tutorial never reads F12

HostSetup machine;
const char* window_title = "";

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
RendererTextures textures;
bool on_surface = false;  // no GPU: the picture drawn on the window's surface by the CPU
SurfacePicture surface_picture;
uint32_t presented_changes = UINT32_MAX;
uint32_t last_present_ms = 0;
uint32_t last_pump_ms = 0;
Frame frame;
uint32_t argb[frame_max_width * frame_max_height];


[[noreturn]] void quit(int status)
{
    desktop_sound_close();
    SDL_Quit();
    std::fflush(stdout);
    std::exit(status);
}

// ---- screen ----

void close_window()
{
    release_textures(textures);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    renderer = nullptr;
    window = nullptr;
}

void open_window()
{
    if (window) return;
    int height = default_window_height;
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) height = std::min(height, desktop.h * 4 / 5);
    height = std::max(height, 240);
    window = SDL_CreateWindow(window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 4 / 3, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "%s: cannot open a window (%s)\n", machine.program, SDL_GetError());
        quit(1);
    }
    renderer = desktop_create_renderer(window);
    if (!renderer) {
        std::fprintf(stderr, "%s: cannot draw in the window (%s)\n", machine.program, SDL_GetError());
        quit(1);
    }
    // A software renderer would copy the whole window for every change: draw on its surface instead.
    SDL_RendererInfo info;
    const Uint32 format = SDL_GetWindowPixelFormat(window);
    on_surface = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                 (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888);
    if (on_surface) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    surface_picture.whole = true;
    presented_changes = UINT32_MAX;
}

// The largest 4:3 rectangle centred in the output.
SDL_Rect monitor_rect()
{
    int w = 0, h = 0;
    if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
    else if (SDL_Surface* surface = SDL_GetWindowSurface(window)) w = surface->w, h = surface->h;
    SDL_Rect r{0, 0, w, w * 3 / 4};
    if (r.h > h) r = {0, 0, h * 4 / 3, h};
    r.x = (w - r.w) / 2;
    r.y = (h - r.h) / 2;
    return r;
}

void present()
{
    if (!window || !video_render(frame)) return;
    presented_changes = video_changes();
    last_present_ms = SDL_GetTicks();
    const int count = frame.width * frame.height;
    for (int i = 0; i < count; ++i) argb[i] = 0xFF000000u | frame_pixel_rgb(frame, i, phosphor_rgb);
    const SDL_Rect dest = monitor_rect();
    if (!on_surface) {
        present_through_renderer(renderer, textures, argb, frame.width, frame.height, dest);
        return;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    const SDL_Rect band = present_on_surface(surface, surface_picture, argb, frame.width, frame.height, dest);
    if (band.w > 0 && band.h > 0) SDL_UpdateWindowSurfaceRects(window, &band, 1);
}

// Shows the screen when it changed; at most once a frame unless now is true.
void present_changes(bool now)
{
    if (!window || presented_changes == video_changes()) return;
    if (!now && SDL_GetTicks() - last_present_ms < present_interval_ms) return;
    present();
}

// F12: the sound off or on, told for a moment in the window's title (the
// emulated screen is the program's).
constexpr uint32_t mute_notice_ms = 2000;
uint32_t mute_notice_until_ms = 0;

void toggle_mute()
{
    const bool muted = desktop_sound_toggle_mute();
    if (!window) return;
    const std::string title = std::string(window_title) + (muted ? " · 静音 (F12)" : " · 声音开启 (F12)");
    SDL_SetWindowTitle(window, title.c_str());
    mute_notice_until_ms = SDL_GetTicks() + mute_notice_ms;
}

void end_mute_notice()
{
    if (!mute_notice_until_ms || static_cast<int32_t>(SDL_GetTicks() - mute_notice_until_ms) < 0) return;
    mute_notice_until_ms = 0;
    if (window) SDL_SetWindowTitle(window, window_title);
}

void handle_event(const SDL_Event& ev)
{
    switch (ev.type) {
    case SDL_QUIT: quit(0);
    case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_CLOSE) quit(0);
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || ev.window.event == SDL_WINDOWEVENT_EXPOSED) {
            surface_picture.whole = true;
            present();
        }
        break;
    case SDL_KEYDOWN:
        if (ev.key.keysym.scancode == SDL_SCANCODE_RETURN && (ev.key.keysym.mod & KMOD_ALT)) {
            if (!ev.key.repeat && window) desktop_toggle_full_screen(window);
            break;
        }
        if (ev.key.keysym.scancode == mute_key) {
            if (!ev.key.repeat) toggle_mute();
            break;
        }
        desktop_press_key(ev.key);
        break;
    default: break;
    }
}

void pump_events()
{
    last_pump_ms = SDL_GetTicks();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) handle_event(ev);
    end_mute_notice();
}


// SDL falls back to drivers that draw nowhere when there is no display.
bool real_display()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0 &&
           std::strcmp(driver, "evdev") != 0;
}

}  // namespace

AdapterKind host_start(int, char**, const HostSetup& setup)
{
    machine = setup;
    window_title = setup.title;
    desktop_check_data_files(setup);
    if (setup.adapter_from_host) {
        // A VGA when this machine can show graphics at all; no window is opened.
        const bool graphics =
            desktop_display_named() && SDL_Init(SDL_INIT_VIDEO) == 0 && SDL_GetNumVideoDisplays() > 0 && real_display();
        SDL_Quit();
        return graphics ? AdapterKind::vga : AdapterKind::mda;
    }
    if (!desktop_display_named()) {
        std::fprintf(stderr,
                     "%s: there is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set): the tutorial opens "
                     "a window, so start it on a desktop; or serve the browser site (make serve)\n",
                     setup.program);
        std::exit(1);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || !real_display()) {
        std::fprintf(stderr, "%s: cannot show graphics here: no display (%s)\n", setup.program,
                     SDL_GetError()[0] ? SDL_GetError() : "no window system");
        std::exit(1);
    }
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    desktop_sound_open(setup.program);
    return setup.adapter;
}

void host_title(const char* title_utf8)
{
    window_title = title_utf8;
    if (window) SDL_SetWindowTitle(window, title_utf8);
}

void host_mode(int, int answer)
{
    if (!answer || !machine.shows_window) return;
    if (video_in_graphics()) {
        open_window();
        present();
    } else {
        close_window();
    }
}

void host_wait(HostWait why)
{
    desktop_sound_pump();
    switch (why) {
    case HostWait::key_test: pump_events(); break;
    case HostWait::spinning:
        pump_events();
        present_changes(false);
        SDL_Delay(10);
        break;
    case HostWait::key: {
        present_changes(true);
        SDL_Event ev;
        // Wake often only while sound plays; otherwise sleep until an event.
        if (SDL_WaitEventTimeout(&ev, desktop_sound_streaming() ? 5 : 250)) handle_event(ev);
        pump_events();
        break;
    }
    case HostWait::clock:
        // A delay's first reading counts from now: a note lasts its length.
        pump_events();
        present_changes(false);
        break;
    case HostWait::clock_again: {
        // A busy wait's next reading sleeps until the clock's next hundredth, so it sees time move.
        const uint32_t now = local_time_of_day_ms();
        SDL_Delay(10 - now % 10);
        // Nothing reads keys inside a busy wait: the window's events can wait for the next frame.
        if (SDL_GetTicks() - last_pump_ms >= present_interval_ms) pump_events();
        present_changes(false);
        break;
    }
    }
}

uint32_t host_time_ms()
{
    return local_time_of_day_ms();
}

void host_speaker(uint32_t divisor)
{
    desktop_sound_speaker(divisor);
}

void host_console(const char* bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (bytes[i] != console_bell) continue;
        desktop_sound_bell();
    }
}

void host_stop(int status)
{
    quit(status);
}
