// The screen item table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "shell/screen_items.h"
#include "text/gb_text.h"

namespace {

bool zero_row(const ScreenItem& r)
{
    return r.text == nullptr && r.x == 0 && r.y == 0 && r.size == 0 && r.repeat == 0 && r.color == 0;
}

TEST(ScreenItems, GroupsEndWithABareEndRowAndUnusedRowsStayZero)
{
    init_screen_items();
    for (int r : {3, 12, 25}) {
        EXPECT_EQ(screen_items[r].y, -1) << r;
        ScreenItem rest = screen_items[r];
        rest.y = 0;
        EXPECT_TRUE(zero_row(rest)) << r;
    }
    for (int r = 4; r <= 9; ++r) EXPECT_TRUE(zero_row(screen_items[r])) << r;
    for (int r = 13; r <= 19; ++r) EXPECT_TRUE(zero_row(screen_items[r])) << r;
    for (int r = 26; r <= 29; ++r) EXPECT_TRUE(zero_row(screen_items[r])) << r;
}

TEST(ScreenItems, RowsHoldTheirPositionsSizesAndColours)
{
    init_screen_items();
    struct Row {
        int row;
        int16_t x, y, size, repeat;
        uint8_t color;
    } rows[] = {
        {0, 193, 100, 32, 1, 29},  {1, 250, 200, 48, 2, 30},  {2, 234, 300, 16, 1, 31}, {10, 280, 80, 32, 2, 30},
        {11, 64, 160, 32, 2, 30},  {20, 188, 18, 24, 1, 30},  {21, 30, 50, 16, 1, 112}, {22, 132, 50, 16, 1, 112},
        {23, 232, 50, 16, 1, 112}, {24, 500, 50, 16, 1, 112}, {30, 30, 80, 16, 1, 112}, {42, 30, 296, 16, 1, 112},
        {43, 132, 80, 16, 1, 112}, {54, 132, 278, 16, 1, 112}, {55, 232, 80, 16, 1, 112}, {64, 232, 242, 16, 1, 112},
        {65, 500, 80, 16, 1, 112},
    };
    for (const Row& r : rows) {
        const ScreenItem& item = screen_items[r.row];
        EXPECT_EQ(item.x, r.x) << r.row;
        EXPECT_EQ(item.y, r.y) << r.row;
        EXPECT_EQ(item.size, r.size) << r.row;
        EXPECT_EQ(item.repeat, r.repeat) << r.row;
        EXPECT_EQ(item.color, r.color) << r.row;
    }
}

TEST(ScreenItems, TextsAreGb2312WithTheirSpacesKept)
{
    init_screen_items();
    // Row 2: five spaces, 作 (D7F7), a space, 者 (D5DF), two spaces, 青 (C7E0), two spaces, 石 (CAAF).
    EXPECT_STREQ(screen_items[2].text, "     \xD7\xF7 \xD5\xDF  \xC7\xE0  \xCA\xAF");
    EXPECT_STREQ(screen_items[21].text, gb<"学    习">());
    EXPECT_EQ(std::strlen(screen_items[21].text), 8u);
    EXPECT_STREQ(screen_items[65].text, "RETURN");
    EXPECT_STREQ(screen_items[55].text, gb<"练习<一>">());
    EXPECT_NE(std::string(screen_items[11].text).find("$$$"), std::string::npos);
    for (int i = 0; i < 12; ++i) {
        EXPECT_STREQ(screen_items[30 + i].text, screen_items[43 + i].text) << i;
        EXPECT_EQ(std::strlen(screen_items[30 + i].text), 8u) << i;
    }
    EXPECT_STREQ(screen_items[42].text, gb<"综合知识">());
    EXPECT_NE(screen_items[43].y, -1);  // no end row between the panels
}

TEST(ScreenItems, FillingTwiceGivesTheSameTable)
{
    init_screen_items();
    ScreenItem first[screen_item_rows];
    std::memcpy(first, screen_items, sizeof first);
    screen_items[21].x = 999;
    screen_items[7].y = 5;  // a row that filling never touches stays as it is
    init_screen_items();
    EXPECT_EQ(screen_items[21].x, 30);
    EXPECT_EQ(screen_items[7].y, 5);
    screen_items[7].y = 0;
    for (int r = 0; r < screen_item_rows; ++r) {
        const ScreenItem &a = first[r], &b = screen_items[r];
        EXPECT_TRUE(a.text == b.text && a.x == b.x && a.y == b.y && a.size == b.size && a.repeat == b.repeat &&
                    a.color == b.color)
            << r;
    }
}

}  // namespace
