#include "shell/menus.h"

#include "display/display_profile.h"
#include "display/primitives.h"
#include "shell/data_files.h"
#include "shell/keys.h"
#include "shell/menu_screen.h"
#include "shell/screen_items.h"
#include "shell/shared_state.h"
#include "sound/melody.h"
#include "text/gb_text.h"
#include "text/markup.h"

namespace {

int16_t wrap_entry(int entry)
{
    if (entry < 1) return 4;
    if (entry > 4) return 1;
    return static_cast<int16_t>(entry);
}

}  // namespace

void show_main_menu()
{
    draw_menu_screen();
    read_key();
    menu_entry = 1;
    while (last_scan_code != key_enter && last_scan_code != key_down && last_scan_code != key_esc) {
        const bool sideways = last_scan_code == key_left || last_scan_code == key_right;
        if (sideways) {
            draw_bar_entry_normal(menu_entry, false);
            menu_entry = wrap_entry(menu_entry + (last_scan_code == key_left ? -1 : 1));
            draw_bar_entry_highlighted(menu_entry);
        }
        read_key();
    }
    if (last_scan_code == key_esc) menu_entry = 4;
}

void show_topic_menu()
{
    fill_topic_panel(menu_entry, false);
    draw_topic_panel_rows(menu_entry);
    topic_index = 0;
    read_key();
    while (last_scan_code != key_enter) {
        const uint8_t key = last_scan_code;
        if (key == key_esc) break;
        const bool vertical = key == key_up || key == key_down;
        const bool sideways = key == key_left || key == key_right;
        const int count = topic_panels[menu_entry].count;
        if (vertical) draw_panel_row_normal(topic_panels[menu_entry].first_row + topic_index);
        if (sideways) {
            draw_bar_entry_normal(menu_entry, true);
            fill_topic_panel(menu_entry, true);
        }
        if (key == key_down) topic_index = static_cast<int16_t>(topic_index + 1 == count ? 0 : topic_index + 1);
        if (key == key_up) topic_index = static_cast<int16_t>(topic_index == 0 ? count - 1 : topic_index - 1);
        if (sideways) menu_entry = wrap_entry(menu_entry + (key == key_left ? -1 : 1));
        if (menu_entry == 4) topic_index = 0;
        if (vertical) draw_panel_row_highlighted(topic_panels[menu_entry].first_row + topic_index);
        // Leaving the panel of entry 2 or 3, the two that overlap the logo box,
        // leaves a hole in it: these are exactly the moves that paint it again.
        if ((key == key_left && (menu_entry == 1 || menu_entry == 2)) ||
            (key == key_right && (menu_entry == 3 || menu_entry == 4)))
            draw_logo_box();
        if (sideways) {
            draw_bar_entry_highlighted(menu_entry);
            topic_index = 0;
            fill_topic_panel(menu_entry, false);
            draw_topic_panel_rows(menu_entry);
        }
        read_key();
    }
    if (last_scan_code == key_esc) menu_entry = 4;
}

void draw_menus_as_chosen(int entry, int row)
{
    draw_menu_screen();
    for (int e = 1; e < entry; ++e) {
        draw_bar_entry_normal(e, false);
        draw_bar_entry_highlighted(e + 1);
    }
    fill_topic_panel(entry, false);
    draw_topic_panel_rows(entry);
    for (int r = 0; r < row; ++r) {
        draw_panel_row_normal(topic_panels[entry].first_row + r);
        draw_panel_row_highlighted(topic_panels[entry].first_row + r + 1);
    }
    menu_entry = static_cast<int16_t>(entry);
    topic_index = static_cast<int16_t>(row);
}

void show_farewell()
{
    set_color(static_cast<int16_t>(profile_color(0, 1)));
    draw_rect(rect_filled, 10, 10, 629, 337);
    set_color(0);
    draw_rect(rect_filled, 196, 70, 444, 250);
    set_color(static_cast<int16_t>(profile_color(1, 15)));
    draw_rect(rect_outline, 196, 70, 444, 250);
    const uint8_t attr = static_cast<uint8_t>(profile_color(1, 14));
    draw_text(251, 125, 32, 2, attr, gb<"谢谢使用">(), 0, 0);
    draw_text(246, 180, 48, 2, attr, gb<"再  见">(), 0, 0);
    draw_logo_stand(30);
    uint16_t length = 0;
    if (load_melody_file(farewell_melody_file, &length) == 0)
        play_melody(reinterpret_cast<const char*>(melody_buffer + melody_starts[0]), length);
    read_key();  // the key that stopped the melody, or a new one
}
