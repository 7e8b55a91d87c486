// The graphics primitives library in screen pixels, on both kinds of card.
#include <gtest/gtest.h>

#include "pc/ega.h"
#include "pc/graphics.h"
#include "pc/hercules.h"
#include "pc/video.h"
#include "tests/fake_host.h"

namespace {

int pixel(int x, int y)
{
    return video_mode() == mode_hercules ? hercules_pixel(x, y) : ega_pixel(x, y);
}

int count_lit(int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += pixel(x, y) != 0;
    return n;
}

struct Card {
    AdapterKind adapter;
    int mode;
    int highest;
};

class Graphics : public ::testing::TestWithParam<Card> {
protected:
    void SetUp() override
    {
        fake_power_on(GetParam().adapter);
        ASSERT_EQ(gfx_set_mode(GetParam().mode), 1);
    }
};

TEST_P(Graphics, ColourAboveTheHighestIsTheHighest)
{
    gfx_set_color(200);
    EXPECT_EQ(gfx_color(), GetParam().highest);
    gfx_rectangle(rect_filled, 3, 3, 3, 3);
    EXPECT_EQ(pixel(3, 3), GetParam().highest);
    gfx_set_color(-4);
    EXPECT_EQ(gfx_color(), 0);
}

TEST_P(Graphics, OutlineDrawsItsBorderBothCornersIncluded)
{
    gfx_set_color(1);
    gfx_rectangle(rect_outline, 10, 20, 30, 40);
    EXPECT_EQ(pixel(10, 20), 1);
    EXPECT_EQ(pixel(30, 40), 1);
    EXPECT_EQ(pixel(30, 20), 1);
    EXPECT_EQ(pixel(10, 40), 1);
    EXPECT_EQ(pixel(20, 30), 0);                       // inside stays
    EXPECT_EQ(count_lit(0, 0, 100, 100), 2 * 21 + 2 * 19);
}

TEST_P(Graphics, FillCoversTheBorderAndNothingBeyond)
{
    gfx_set_color(1);
    gfx_rectangle(rect_filled, 5, 6, 12, 9);
    EXPECT_EQ(count_lit(0, 0, 50, 50), 8 * 4);
    EXPECT_EQ(pixel(4, 6), 0);
    EXPECT_EQ(pixel(13, 9), 0);
    EXPECT_EQ(pixel(5, 10), 0);
}

TEST_P(Graphics, LinesDrawBothEndsAndMoveTheCurrentPosition)
{
    gfx_set_color(1);
    gfx_move_to(100, 50);
    gfx_line_to(110, 55);
    EXPECT_EQ(pixel(100, 50), 1);
    EXPECT_EQ(pixel(110, 55), 1);
    EXPECT_EQ(count_lit(90, 40, 120, 60), 11);  // one pixel per column of an x-major line
    gfx_line_to(110, 60);                       // from where the last line ended
    EXPECT_EQ(count_lit(110, 55, 110, 60), 6);
    gfx_move_to(7, 7);
    gfx_line_to(7, 7);
    EXPECT_EQ(pixel(7, 7), 1);
}

TEST_P(Graphics, DrawingOffTheScreenIsClippedNotWrapped)
{
    gfx_set_color(1);
    const int w = video_width(), h = video_height();
    gfx_rectangle(rect_filled, -50, -50, 2, 2);
    gfx_rectangle(rect_filled, w - 2, h - 2, w + 500, h + 500);
    gfx_move_to(-32768, 100);
    gfx_line_to(32767, 100);
    gfx_rectangle(rect_filled, 30000, 30000, 32767, 32767);
    EXPECT_EQ(count_lit(0, 0, 2, 2), 9);
    EXPECT_EQ(count_lit(w - 2, h - 2, w - 1, h - 1), 4);
    EXPECT_EQ(count_lit(0, 100, w - 1, 100), w);
    EXPECT_EQ(count_lit(0, 3, w - 1, 99), 0);  // nothing wrapped onto other rows
}

TEST_P(Graphics, NothingIsDrawnInTextMode)
{
    ASSERT_EQ(gfx_set_mode(mode_restore), 1);
    gfx_set_color(1);
    gfx_rectangle(rect_filled, 0, 0, 639, 347);
    ASSERT_EQ(gfx_set_mode(GetParam().mode), 1);
    EXPECT_EQ(count_lit(0, 0, 639, 347), 0);
}

INSTANTIATE_TEST_SUITE_P(Cards, Graphics,
                         ::testing::Values(Card{AdapterKind::hercules, mode_hercules, 1},
                                           Card{AdapterKind::ega, mode_ega_hi, 15},
                                           Card{AdapterKind::vga, mode_vga_hi, 15}),
                         [](const auto& param_info) { return std::string(adapter_name(param_info.param.adapter)); });

TEST(GraphicsEga, PrimitivesLeaveTheControllerInItsDefaultState)
{
    fake_power_on(AdapterKind::vga);
    ASSERT_EQ(gfx_set_mode(mode_ega_hi), 1);
    gfx_set_color(9);
    gfx_rectangle(rect_filled, 3, 3, 20, 20);
    gfx_line_to(50, 60);
    EXPECT_EQ(ega_gc_register(gc_bit_mask), 0xFF);
    EXPECT_EQ(ega_gc_register(gc_enable_set_reset), 0);
    EXPECT_EQ(ega_gc_register(gc_mode), 0);
    EXPECT_EQ(ega_seq_register(seq_map_mask), 0x0F);
    EXPECT_EQ(ega_pixel(3, 3), 9);
}

}  // namespace
