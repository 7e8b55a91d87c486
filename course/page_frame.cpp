#include "course/page_frame.h"

#include <cstdio>

#include "display/display_profile.h"
#include "display/primitives.h"
#include "pc/console.h"
#include "shell/keys.h"
#include "text/markup.h"

void fill_area(int color, int x1, int y1, int x2, int y2)
{
    set_color(static_cast<int16_t>(color));
    draw_rect(rect_filled, static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
              static_cast<int16_t>(y2));
}

void draw_page_text(int x, int y, int attr, const char* text)
{
    draw_text(static_cast<int16_t>(x), static_cast<int16_t>(y), 16, 1, static_cast<uint8_t>(attr), text, 0, 0);
}

void draw_page_frame(bool exercise)
{
    fill_area(profile_color(1, 7), 14, 14, 625, 333);
    fill_area(0, 47, 18, 592, 315);
    const int16_t edge = static_cast<int16_t>(profile_color(1, 15));
    draw_line(592, 18, 592, 315, edge);
    draw_line(591, 18, 591, 314, edge);
    draw_line(589, 19, 589, 313, edge);
    draw_line(589, 19, 589, 314, edge);
    const int16_t left = static_cast<int16_t>(profile_color(1, 7));
    const bool mono = display_profile.mono;
    if (exercise) {
        draw_line(49, 19, 49, mono ? 315 : 313, left);
        draw_line(50, 18, 50, mono ? 314 : 320, left);
    } else {
        draw_line(49, 16, 49, mono ? 315 : 313, left);
        draw_line(50, 15, 50, mono ? 314 : 315, left);
    }
}

void draw_page_label(int number)
{
    char digits[4];
    std::snprintf(digits, sizeof digits, "%d", number);
    const int attr = profile_color(1, 7);
    draw_page_text(539, 298, attr, "(");
    draw_page_text(555, 298, attr, digits);
    draw_page_text(571, 298, attr, ")");
}

void ring_bell()
{
    console_write(&console_bell, 1);
}

bool take_paging_key(int& index, int count, ScreenAction& action)
{
    int step = 0;
    switch (last_scan_code) {
    case key_enter:
    case key_down:
    case key_page_down: step = 1; break;
    case key_up:
    case key_page_up: step = -1; break;
    case key_esc:
        action = ScreenAction::leave;
        flush_keys();
        return true;
    default: return false;
    }
    if (index + step < 0 || index + step >= count) {
        ring_bell();
        action = ScreenAction::wait;
    } else {
        flush_keys();
        index += step;
        action = ScreenAction::redraw;
    }
    return true;
}
