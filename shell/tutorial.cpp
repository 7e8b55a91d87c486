// Start-up, the two title pages, the main loop and the return to text mode.
#include "shell/tutorial.h"

#include "display/display_profile.h"
#include "display/primitives.h"
#include "shell/keys.h"
#include "sound/delay_clock.h"
#include "sound/melody.h"
#include "text/fonts.h"

uint8_t course_buffer[course_buffer_bytes];

namespace {

uint16_t melody_length = 0;
bool quit = false;

// Title page 1: the frame, then the opening melody until it ends or a key is
// pressed. With no melody the page waits for a key.
void show_title_page_1(bool melody_loaded)
{
    draw_title_frame(1);
    flush_keys();
    if (melody_loaded) play_melody(reinterpret_cast<const char*>(melody_buffer + melody_starts[0]), melody_length);
    else read_key();
    flush_keys();
}

void show_title_page_2()
{
    draw_title_frame(2);
    delay_ms(1000);
    flush_keys();
}

// For now the main loop waits for Esc.
void run_main_loop()
{
    while (!quit) {
        read_key();
        if (last_scan_code == key_esc) quit = true;
    }
}

}  // namespace

void draw_title_frame(int page)
{
    set_color(static_cast<int16_t>(profile_color(1, page == 1 ? 14 : 15)));
    draw_rect(rect_outline, 0, 0, 639, 347);
    draw_rect(rect_outline, 1, 1, 638, 346);
    draw_rect(rect_outline, 5, 5, 634, 342);
    set_color(static_cast<int16_t>(profile_color(0, 1)));
    draw_rect(rect_filled, 10, 10, 629, 337);
}

int run_tutorial()
{
    load_ascii_font();
    load_hz24_font("hz24.dat");
    load_hz16_font("hz16.dat");
    gfx_set_mode(display_profile.graphics_mode);
    const bool melody_loaded = load_melody_file("sound1.dat", &melody_length) == 0;
    show_title_page_1(melody_loaded);
    show_title_page_2();
    run_main_loop();
    gfx_set_mode(mode_restore);
    return 0;
}
