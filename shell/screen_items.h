#pragma once
// The fixed captions of the title pages, the menu bar and the topic panels.
#include <cstdint>

struct ScreenItem {
    const char* text;  // GB2312, may hold markup
    int16_t x;         // layout x of the first glyph cell
    int16_t y;         // layout y of the top edge; -1 ends a group
    int16_t size;      // glyph cell width handed to draw_text
    int16_t repeat;    // vertical scale
    uint8_t color;     // colour profile: background << 4 | ink
};

constexpr int screen_item_rows = 66;

// Groups: rows 0-2 (end row 3) title page 1; 10-11 (end 12) title page 2;
// 20-24 (end 25) the menu title and the four bar entries; 30-65 the four
// topic panels back to back. Rows 4-9, 13-19 and 26-29 stay zero.
extern ScreenItem screen_items[screen_item_rows];

// Sets the rows above to their values and touches nothing else.
void init_screen_items();

// The four topic panels: first row and number of rows, for menu entries 1 to 4.
struct TopicPanel {
    int16_t first_row;
    int16_t count;
};
constexpr TopicPanel topic_panels[5] = {{0, 0}, {30, 13}, {43, 12}, {55, 10}, {65, 1}};
