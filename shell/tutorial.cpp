// Start-up, the two title pages, the main loop and the return to text mode.
#include "shell/tutorial.h"

#include "course/content.h"
#include "course/exercise_runner.h"
#include "course/lesson_pager.h"
#include "display/display_profile.h"
#include "display/primitives.h"
#include "pc/dos_command_line.h"
#include "shell/data_files.h"
#include "shell/keys.h"
#include "shell/menus.h"
#include "shell/screen_items.h"
#include "shell/shared_state.h"
#include "sound/delay_clock.h"
#include "sound/melody.h"
#include "text/fonts.h"
#include "text/markup.h"

uint8_t course_buffer[course_buffer_bytes];

namespace {

constexpr int32_t title_glyph_delay_ms = 200;

uint16_t melody_length = 0;
bool quit = false;

void draw_title_row(const ScreenItem& item, int raise)
{
    draw_text(item.x, static_cast<int16_t>(item.y - raise), item.size, item.repeat,
              static_cast<uint8_t>(profile_color(1, item.color)), item.text, 0, title_glyph_delay_ms);
}

// Title page 1: the frame and its captions typed glyph by glyph, then the
// opening melody until it ends or a key is pressed. Keys typed during the
// captions do not stop the melody. With no melody the page waits for a key.
void show_title_page_1(bool melody_loaded)
{
    draw_title_frame(1);
    for (int r = 0; screen_items[r].y != -1; ++r) draw_title_row(screen_items[r], r == 0 ? 30 : 60);
    flush_keys();
    if (melody_loaded) play_melody(reinterpret_cast<const char*>(melody_buffer + melody_starts[0]), melody_length);
    else read_key();
    flush_keys();
}

// Title page 2: its captions, one second, and on to the menus without a key.
void show_title_page_2()
{
    draw_title_frame(2);
    for (int r = 10, count = 0; screen_items[r].y != -1 && count <= 10; ++r, ++count)
        draw_title_row(screen_items[r], 30);
    delay_ms(1000);
    flush_keys();
}

// A lesson or exercise of the entry and topic chosen. When its file cannot be
// loaded, the visit ends at once: the buffer does not hold the chosen file.
void visit()
{
    if (menu_entry >= 1 && menu_entry <= 3 && load_course(menu_entry, course_buffer) == 0) {
        if (menu_entry == 1) run_lesson_pager(course_buffer);
        else run_exercise(course_buffer);
    }
    init_screen_items();
}

// A start straight at a topic, when the command tail asks for one:
// "visit ENTRY ROW", the main menu's entry (1 to 3) and the row of its topic
// menu (from 0), reached as if chosen in the menus. The studio's try-out
// starts the tutorial so.
bool visit_asked(int& entry, int& row)
{
    const char* p = dos_command_tail();
    for (const char* word = "visit "; *word; ++word, ++p)
        if (*p != *word) return false;
    auto number = [&p](int& n) {
        if (*p < '0' || *p > '9') return false;
        for (n = 0; *p >= '0' && *p <= '9' && n < 100; ++p) n = n * 10 + (*p - '0');
        return true;
    };
    if (!number(entry) || *p++ != ' ' || !number(row) || *p) return false;
    return entry >= 1 && entry <= 3 && row < topic_panels[entry].count;
}

void run_main_loop()
{
    while (!quit) {
        show_main_menu();
        if (menu_entry == 4) quit = true;
        if (!quit) show_topic_menu();
        if (menu_entry == 4) quit = true;
        if (!quit) visit();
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
    load_hz24_font(hz24_font_file);
    load_hz16_font(hz16_font_file);
    gfx_set_mode(display_profile.graphics_mode);
    init_screen_items();
    int entry = 0, row = 0;
    if (visit_asked(entry, row)) {
        draw_title_frame(2);  // what the topic's screen leaves showing around it: the frame of title page 2,
        draw_menus_as_chosen(entry, row);  // the menus over it
        visit();
    } else {
        const bool melody_loaded = load_melody_file(title_melody_file, &melody_length) == 0;
        show_title_page_1(melody_loaded);
        show_title_page_2();
    }
    run_main_loop();
    show_farewell();
    gfx_set_mode(mode_restore);
    return 0;
}
