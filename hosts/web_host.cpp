// The browser host: the program runs as WebAssembly in a page (web/). Every
// wait of the system sleeps through Asyncify, which hands control back to the
// page, so keys arrive, frames are drawn and the speaker is heard between two
// readings of the clock. The page pushes keys with web_key_press() and sounds
// the speaker through Web Audio; the screen is drawn on its canvas.
#include <emscripten.h>

#include <string>

#include "hosts/local_time.h"
#include "hosts/us_keyboard.h"
#include "pc/console.h"
#include "pc/dos_command_line.h"
#include "pc/host.h"
#include "pc/keyboard.h"
#include "pc/pit.h"
#include "pc/video.h"

namespace {

Frame frame;
uint32_t rgba[frame_max_width * frame_max_height];
uint32_t presented_changes = UINT32_MAX;
double last_present_ms = 0;

// The page draws width x height RGBA pixels (0 width: text mode, a blank screen).
EM_JS(void, page_present, (const uint32_t* pixels, int width, int height), {
    if (Module.rhetoricPresent) Module.rhetoricPresent(pixels, width, height);
});
EM_JS(void, page_speaker, (double freq_hz), {
    if (Module.rhetoricSpeaker) Module.rhetoricSpeaker(freq_hz);
});
EM_JS(void, page_bell, (), {
    if (Module.rhetoricBell) Module.rhetoricBell();
});
EM_JS(void, page_title, (const char* title), {
    document.title = UTF8ToString(title);
});
// True while the program waits for a key with nothing in the buffer: a page (or a test) can tell it is idle.
EM_JS(void, page_waiting_for_key, (int waiting), {
    Module.rhetoricWaitingForKey = !!waiting;
});
EM_JS(void, page_stopped, (int status), {
    if (Module.rhetoricStopped) Module.rhetoricStopped(status);
});
// The page puts the files the program reads into its file system (fetched
// from the site, or from the one-file page itself), naming any it lacks. It
// answers once the first before_a_key of them are there; the others follow
// before the page hands the program its first key.
EM_ASYNC_JS(void, page_open_data, (const char* const* names, int before_a_key), {
    const list = [];
    for (let i = names >> 2; HEAPU32[i]; i++) list.push(UTF8ToString(HEAPU32[i]));
    if (Module.rhetoricOpenData) await Module.rhetoricOpenData(list, before_a_key);
});

// Whether the page has done with the program (the studio's 试一试 closed);
// then it halts at its next wait, for good, costing nothing.
EM_JS(int, page_stop_asked, (), { return Module.rhetoricStopAsked ? 1 : 0; });
EM_ASYNC_JS(void, page_halt, (), { await new Promise(() => {}); });

// Sleeps until the page has a key for the program (web_key_named wakes it).
EM_ASYNC_JS(void, page_wait_for_key, (), {
    await new Promise((wake) => { Module.rhetoricWakeForKey = wake; });
});
EM_JS(void, page_key_arrived, (), {
    const wake = Module.rhetoricWakeForKey;
    Module.rhetoricWakeForKey = null;
    if (wake) wake();
});

char key_name[16];  // the page writes a key's name here for web_key_named()

void present(bool now)
{
    if (presented_changes == video_changes()) return;
    const double t = emscripten_get_now();
    if (!now && t - last_present_ms < 16) return;
    presented_changes = video_changes();
    last_present_ms = t;
    if (!video_render(frame)) {
        page_present(rgba, 0, 0);
        return;
    }
    const int count = frame.width * frame.height;
    for (int i = 0; i < count; ++i) {
        const uint32_t c = frame_pixel_rgb(frame, i, phosphor_rgb);
        rgba[i] = 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);  // bytes R, G, B, A
    }
    page_present(rgba, frame.width, frame.height);
}

// A key from the page into the BIOS buffer, waking a program that waits for one.
int press_from_page(uint8_t scan_code, uint8_t char_code)
{
    page_waiting_for_key(0);
    const bool taken = keyboard_press(scan_code, char_code);
    page_key_arrived();
    return taken ? 1 : 0;
}

}  // namespace

// A key by its scan and character codes, as the page pressed keys before it sent names.
extern "C" EMSCRIPTEN_KEEPALIVE int web_key_press(int scan_code, int char_code)
{
    return press_from_page(static_cast<uint8_t>(scan_code), static_cast<uint8_t>(char_code));
}

// Where the page writes the name of a key ("Esc", "PgUp", "a", "A", "Space" …), NUL-ended.
extern "C" EMSCRIPTEN_KEEPALIVE char* web_key_name()
{
    return key_name;
}

// Presses the key named in web_key_name() as the US PC keyboard has it; 0 for no such key.
extern "C" EMSCRIPTEN_KEEPALIVE int web_key_named()
{
    key_name[sizeof key_name - 1] = 0;
    PcKey key;
    return pc_key_for_name(key_name, key) ? press_from_page(key.scan, key.ch) : 0;
}

// The page's arguments (callMain) are all the program's own: its command tail.
AdapterKind host_start(int argc, char** argv, const HostSetup& setup)
{
    std::string tail;
    for (int i = 1; i < argc; ++i) tail += (i > 1 ? " " : "") + std::string(argv[i]);
    dos_set_command_tail(tail.c_str());
    if (setup.data_files) page_open_data(setup.data_files, setup.data_files_before_a_key);
    return setup.adapter_from_host ? AdapterKind::vga : setup.adapter;
}

void host_title(const char* title_utf8)
{
    page_title(title_utf8);
}

void host_mode(int, int answer)
{
    if (answer) present(true);
}

void host_wait(HostWait why)
{
    if (page_stop_asked()) page_halt();
    switch (why) {
    case HostWait::key_test: break;
    case HostWait::spinning:
        // The clock readings of a melody yield; a loop of key tests alone must too.
        present(false);
        emscripten_sleep(10);
        break;
    case HostWait::key:
        // Nothing happens until a key comes: the page wakes the program when one does, no polling.
        present(true);
        page_waiting_for_key(1);
        page_wait_for_key();
        break;
    case HostWait::clock:
        present(false);  // a delay's first reading counts from now
        break;
    case HostWait::clock_again:
        present(false);
        emscripten_sleep(10 - local_time_of_day_ms() % 10);
        break;
    }
}

uint32_t host_time_ms()
{
    return local_time_of_day_ms();
}

void host_speaker(uint32_t divisor)
{
    page_speaker(divisor ? static_cast<double>(pit_clock_hz) / divisor : 0.0);
}

void host_console(const char* bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (bytes[i] == console_bell) page_bell();
}

void host_stop(int status)
{
    present(true);
    page_stopped(status);
    emscripten_force_exit(status);
    __builtin_unreachable();
}
