// The layout primitives and the title frame in the display profile this test
// binary is linked with.
#include <gtest/gtest.h>

#include "display/display_profile.h"
#include "display/primitives.h"
#include "pc/ega.h"
#include "pc/hercules.h"
#include "pc/video.h"
#include "shell/tutorial.h"
#include "tests/fake_host.h"

namespace {

int screen_pixel(int x, int y)
{
    return display_profile.mono ? hercules_pixel(x, y) : ega_pixel(x, y);
}

// A layout pixel, through the profile's x offset.
int layout_pixel(int x, int y)
{
    return screen_pixel(x + display_profile.x_offset, y);
}

class Primitives : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake_power_on(display_profile.adapter);
        ASSERT_EQ(gfx_set_mode(display_profile.graphics_mode), 1);
    }
};

TEST_F(Primitives, ProfileConstants)
{
#ifdef TEST_PROFILE_mono
    EXPECT_EQ(display_profile.graphics_mode, 8);
    EXPECT_EQ(display_profile.x_offset, 40);
    EXPECT_EQ(display_profile.highest_color, 1);
#else
    EXPECT_EQ(display_profile.graphics_mode, 16);
    EXPECT_EQ(display_profile.x_offset, 0);
    EXPECT_EQ(display_profile.highest_color, 15);
#endif
    EXPECT_EQ(gfx_highest_color(), display_profile.highest_color);
}

TEST_F(Primitives, FullLayoutRectangleLandsAtTheProfileOffset)
{
    set_color(1);
    EXPECT_EQ(draw_rect(rect_filled, 0, 0, 639, 347), 0);
    const int x0 = display_profile.x_offset;
    for (int y : {0, 100, 347}) {
        EXPECT_EQ(screen_pixel(x0, y), 1);
        EXPECT_EQ(screen_pixel(x0 + 639, y), 1);
        if (display_profile.mono) {
            for (int x = 0; x < 40; ++x) EXPECT_EQ(screen_pixel(x, y), 0) << x;
            for (int x = 680; x < 720; ++x) EXPECT_EQ(screen_pixel(x, y), 0) << x;
        }
    }
    if (!display_profile.mono) {
        EXPECT_EQ(screen_pixel(0, 348), 0);  // the two bottom rows stay undrawn
        EXPECT_EQ(screen_pixel(639, 349), 0);
    }
}

TEST_F(Primitives, ColourAboveTheHighestDrawsTheHighest)
{
    set_color(15);
    draw_rect(rect_filled, 20, 20, 20, 20);
    EXPECT_EQ(layout_pixel(20, 20), display_profile.highest_color);
    set_color(200);
    draw_rect(rect_filled, 21, 20, 21, 20);
    EXPECT_EQ(layout_pixel(21, 20), display_profile.highest_color);
}

TEST_F(Primitives, LinesDrawBothEndsAndLeaveTheirColourSelected)
{
    draw_line(30, 40, 50, 40, 1);
    EXPECT_EQ(layout_pixel(30, 40), 1);
    EXPECT_EQ(layout_pixel(50, 40), 1);
    EXPECT_EQ(layout_pixel(29, 40), 0);
    EXPECT_EQ(layout_pixel(51, 40), 0);
    draw_line(60, 10, 60, 30, 1);
    EXPECT_EQ(layout_pixel(60, 10), 1);
    EXPECT_EQ(layout_pixel(60, 30), 1);
    // The rectangle after the line, with no set_color, takes the line's colour.
    draw_rect(rect_filled, 70, 70, 72, 72);
    EXPECT_EQ(layout_pixel(71, 71), 1);
    // draw_line takes the low 8 bits of its colour: 0x100 is 0 (dark).
    draw_line(70, 71, 72, 71, 0x100);
    EXPECT_EQ(layout_pixel(71, 71), 0);
}

TEST_F(Primitives, RectangleCornersAndBordersBothIncluded)
{
    set_color(1);
    draw_rect(rect_outline, 100, 100, 200, 150);
    for (auto [x, y] : {std::pair{100, 100}, {200, 100}, {100, 150}, {200, 150}, {150, 100}, {100, 125}})
        EXPECT_EQ(layout_pixel(x, y), 1) << x << "," << y;
    EXPECT_EQ(layout_pixel(150, 125), 0);
    EXPECT_EQ(layout_pixel(201, 150), 0);
}

TEST_F(Primitives, TitleFramesHaveTheirRingsAndBackground)
{
    struct Expect {
        int page;
        int ring;
        int background;
    };
    const Expect pages[] = {{1, profile_color(1, 14), profile_color(0, 1)}, {2, profile_color(1, 15), profile_color(0, 1)}};
    for (const Expect& e : pages) {
        draw_title_frame(e.page);
        for (int xy : {0, 1, 5}) {
            EXPECT_EQ(layout_pixel(xy, 100), e.ring) << "page " << e.page << " ring " << xy;
            EXPECT_EQ(layout_pixel(639 - xy, 100), e.ring);
            EXPECT_EQ(layout_pixel(300, xy), e.ring);
            EXPECT_EQ(layout_pixel(300, 347 - xy), e.ring);
        }
        for (int xy : {2, 3, 4, 6, 9}) EXPECT_EQ(layout_pixel(xy, 100), 0) << "gap at " << xy;
        EXPECT_EQ(layout_pixel(10, 10), e.background);
        EXPECT_EQ(layout_pixel(629, 337), e.background);
        EXPECT_EQ(layout_pixel(320, 170), e.background);
    }
}

}  // namespace
