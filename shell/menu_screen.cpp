#include "shell/menu_screen.h"

#include "display/display_profile.h"
#include "display/primitives.h"
#include "shell/screen_items.h"
#include "text/gb_text.h"
#include "text/markup.h"

namespace {

constexpr int bar_row_base = 20;  // entry k is screen item row 20 + k

const ScreenItem& row(int r)
{
    return screen_items[r];
}

void draw_caption(const ScreenItem& item, int attr)
{
    draw_text(item.x, item.y, item.size, item.repeat, static_cast<uint8_t>(attr), item.text, 0, 0);
}

int normal_caption_attr(const ScreenItem& item)
{
    return display_profile.mono ? 16 : item.color;
}

int highlight_caption_attr()
{
    return profile_color(1, 47);
}

void fill(int color, int x1, int y1, int x2, int y2)
{
    set_color(static_cast<int16_t>(color));
    draw_rect(rect_filled, static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
              static_cast<int16_t>(y2));
}

void outline(int x1, int y1, int x2, int y2)
{
    draw_rect(rect_outline, static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
              static_cast<int16_t>(y2));
}

void line(int x1, int y1, int x2, int y2, int color)
{
    draw_line(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2), static_cast<int16_t>(y2),
              static_cast<int16_t>(color));
}

// The bevel's twelve top and left lines, in the same colours in both profiles.
struct BevelLine {
    int16_t x1, y1, x2, y2, color;
};
constexpr BevelLine bevel_top_left[12] = {
    {4, 4, 635, 4, 0}, {4, 4, 4, 343, 0}, {6, 6, 633, 6, 1}, {5, 5, 634, 5, 1},
    {7, 7, 632, 7, 0}, {5, 5, 5, 342, 1}, {6, 6, 6, 341, 1}, {7, 7, 7, 340, 0},
    {8, 8, 631, 8, 1}, {9, 9, 630, 9, 1}, {8, 8, 8, 339, 1}, {9, 9, 9, 338, 1},
};

void draw_menu_frame()
{
    set_color(static_cast<int16_t>(profile_color(1, 15)));
    outline(0, 0, 639, 347);
    outline(1, 1, 638, 346);
    outline(2, 2, 637, 345);
    set_color(static_cast<int16_t>(profile_color(0, 1)));
    outline(3, 3, 636, 344);
    for (const BevelLine& b : bevel_top_left) line(b.x1, b.y1, b.x2, b.y2, b.color);
    // The bottom and right edges: mono all lit; colour white but for k 2 and 5 in blue.
    for (int k = 0; k < 8; ++k) {
        const int color = display_profile.mono ? 1 : (k == 2 || k == 5) ? 1 : 15;
        line(635 - k, 4 + k, 635 - k, 343 - k, color);
        line(4 + k, 343 - k, 635 - k, 343 - k, color);
    }
    set_color(static_cast<int16_t>(profile_color(1, 14)));
    outline(12, 12, 627, 335);
    fill(profile_color(0, 1), 13, 13, 626, 334);  // the screen's background
    fill(profile_color(1, 7), 14, 47, 625, 69);   // the menu bar
}

// The menu title and the bar entries: from row 20 until an end row, at most 11 rows.
void draw_bar_captions()
{
    for (int r = bar_row_base, drawn = 0; row(r).y != -1 && drawn <= 10; ++r, ++drawn) {
        if (r == bar_row_base) draw_caption(row(r), profile_color(1, row(r).color));
        else if (r == bar_row_base + 1) draw_bar_entry_highlighted(1);
        else draw_caption(row(r), normal_caption_attr(row(r)));
    }
}

void draw_key_hints()
{
    const uint8_t attr = static_cast<uint8_t>(profile_color(1, 30));
    draw_text(104, 316, 32, 1, attr, gb<"→ ←↑↓">(), 0, 0);
    draw_text(244, 316, 16, 1, attr, gb<"选 择   <Enter> 选 中   <Esc> 退 出">(), 0, 0);
}

// The rectangle of a panel, from its first row's position.
void panel_rect(int entry, int& x1, int& y1, int& x2, int& y2)
{
    const TopicPanel& p = topic_panels[entry];
    const ScreenItem& first = row(p.first_row);
    x1 = first.x - 8;
    y1 = first.y - 10;
    x2 = first.x + 72;
    y2 = entry == 4 ? first.y + 30 : first.y + 18 * p.count;
}

}  // namespace

void draw_menu_screen()
{
    draw_menu_frame();
    draw_bar_captions();
    draw_logo_box();
    draw_key_hints();
}

void draw_bar_entry_highlighted(int entry)
{
    const ScreenItem& item = row(bar_row_base + entry);
    if (display_profile.mono) fill(0, item.x - 4, 49, item.x + 68, 67);
    else fill(2, item.x - 8, 47, item.x + 72, 69);
    draw_caption(item, highlight_caption_attr());
}

void draw_bar_entry_normal(int entry, bool topic_menu_open)
{
    const ScreenItem& item = row(bar_row_base + entry);
    if (!display_profile.mono) fill(7, item.x - 8, 47, item.x + 72, 69);
    else if (topic_menu_open) fill(1, item.x - 4, 49, item.x + 68, 67);
    else fill(1, item.x - 4, 47, item.x + 68, 69);
    draw_caption(item, normal_caption_attr(item));
}

void draw_panel_row_highlighted(int r)
{
    const ScreenItem& item = row(r);
    if (display_profile.mono) fill(0, item.x - 4, item.y - 2, item.x + 68, item.y + 16);
    else fill(2, item.x - 8, item.y - 2, item.x + 72, item.y + 18);
    draw_caption(item, highlight_caption_attr());
}

void draw_panel_row_normal(int r)
{
    const ScreenItem& item = row(r);
    if (display_profile.mono) fill(1, item.x - 4, item.y - 2, item.x + 68, item.y + 16);
    else fill(7, item.x - 8, item.y - 2, item.x + 72, item.y + 18);
    draw_caption(item, normal_caption_attr(item));
}

void fill_topic_panel(int entry, bool erase)
{
    int x1, y1, x2, y2;
    panel_rect(entry, x1, y1, x2, y2);
    fill(erase ? profile_color(0, 1) : profile_color(1, 7), x1, y1, x2, y2);
}

void draw_topic_panel_rows(int entry)
{
    const TopicPanel& p = topic_panels[entry];
    for (int i = 0; i < p.count && row(p.first_row + i).y != -1; ++i) {
        if (i == 0) draw_panel_row_highlighted(p.first_row);
        else draw_caption(row(p.first_row + i), normal_caption_attr(row(p.first_row + i)));
    }
}

void draw_logo_stand(int raise)
{
    // The stand and keyboard under the box: ten lines.
    static constexpr int16_t stand[10][4] = {
        {256, 280, 256, 290}, {384, 280, 384, 290}, {226, 290, 414, 290}, {226, 290, 226, 300}, {414, 290, 414, 300},
        {196, 300, 196, 310}, {444, 300, 444, 310}, {196, 300, 226, 300}, {414, 300, 444, 300}, {196, 310, 444, 310},
    };
    const int color = profile_color(1, 15);
    for (const auto& l : stand) line(l[0], l[1] - raise, l[2], l[3] - raise, color);
}

void draw_logo_box()
{
    fill(0, 196, 100, 444, 280);
    set_color(static_cast<int16_t>(profile_color(1, 15)));
    outline(196, 100, 444, 280);
    const uint8_t attr = static_cast<uint8_t>(profile_color(1, 14));
    draw_text(226, 155, 64, 2, attr, gb<"电脑">(), -8, 0);
    draw_text(296, 210, 64, 2, attr, gb<"教学">(), -8, 0);
    draw_logo_stand(0);
}
