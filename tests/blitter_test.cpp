// The glyph blitter of the profile this binary is linked with.
#include <gtest/gtest.h>

#include <vector>

#include "display/blitter.h"
#include "display/display_profile.h"
#include "pc/bus.h"
#include "pc/ega.h"
#include "pc/graphics.h"
#include "pc/hercules.h"
#include "pc/video.h"
#include "tests/fake_host.h"

namespace {

int screen_pixel(int x, int y)
{
    return display_profile.mono ? hercules_pixel(x, y) : ega_pixel(x, y);
}

int screen_width()
{
    return display_profile.mono ? 720 : 640;
}

int screen_height()
{
    return display_profile.mono ? 348 : 350;
}

// A two-byte-wide bitmap, every row the same: 0xF0 0x0F.
std::vector<uint8_t> bars(int rows)
{
    std::vector<uint8_t> b;
    for (int r = 0; r < rows; ++r) {
        b.push_back(0xF0);
        b.push_back(0x0F);
    }
    return b;
}

class Blitter : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake_power_on(display_profile.adapter);
        ASSERT_EQ(gfx_set_mode(display_profile.graphics_mode), 1);
        // A background to see what is kept: the whole screen lit / light grey.
        gfx_set_color(profile_color(1, 7));
        gfx_rectangle(rect_filled, 0, 0, screen_width() - 1, screen_height() - 1);
    }
    int background() const { return profile_color(1, 7); }
    uint8_t attr() const { return static_cast<uint8_t>(profile_color(1, 0x1E)); }
    int ink() const { return profile_color(1, 14); }
    int paper() const { return profile_color(0, 1); }
};

TEST_F(Blitter, AlignedBoxReplacesWholeBytes)
{
    const auto bitmap = bars(4);
    blit_glyph(24, 10, 16, 4, attr(), bitmap.data());
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 16; ++i) {
            const bool is_ink = (i < 4) || (i >= 12);
            EXPECT_EQ(screen_pixel(24 + i, 10 + j), is_ink ? ink() : paper()) << i << "," << j;
        }
        EXPECT_EQ(screen_pixel(23, 10 + j), background());
        EXPECT_EQ(screen_pixel(40, 10 + j), background());
    }
    EXPECT_EQ(screen_pixel(30, 9), background());
    EXPECT_EQ(screen_pixel(30, 14), background());
}

TEST_F(Blitter, UnalignedBoxKeepsTheNeighbouringPixelsOfItsEdgeBytes)
{
    // x 27: three bytes per row; the first keeps its 3 leftmost pixels, the third its 5 rightmost.
    const auto bitmap = bars(2);
    blit_glyph(27, 20, 16, 2, attr(), bitmap.data());
    for (int j = 0; j < 2; ++j) {
        for (int x = 24; x < 27; ++x) EXPECT_EQ(screen_pixel(x, 20 + j), background()) << x;
        for (int i = 0; i < 16; ++i) {
            const bool is_ink = (i < 4) || (i >= 12);
            EXPECT_EQ(screen_pixel(27 + i, 20 + j), is_ink ? ink() : paper()) << i;
        }
        for (int x = 43; x < 48; ++x) EXPECT_EQ(screen_pixel(x, 20 + j), background()) << x;
    }
}

TEST_F(Blitter, OneRowBoxChangesExactlyOneRow)
{
    const auto bitmap = bars(1);
    blit_glyph(101, 77, 16, 1, attr(), bitmap.data());
    for (int x = 96; x < 128; ++x) {
        EXPECT_EQ(screen_pixel(x, 76), background()) << x;
        EXPECT_EQ(screen_pixel(x, 78), background()) << x;
    }
    EXPECT_EQ(screen_pixel(101, 77), ink());
    EXPECT_EQ(screen_pixel(105, 77), paper());
}

TEST_F(Blitter, BoxesAreCutAtEveryEdgeWithoutWrapping)
{
    const int w = screen_width(), h = screen_height();
    const auto bitmap = bars(8);
    blit_glyph(static_cast<int16_t>(w - 5), 30, 16, 8, attr(), bitmap.data());   // past the right edge
    blit_glyph(-7, 60, 16, 8, attr(), bitmap.data());                              // past the left edge
    blit_glyph(200, static_cast<int16_t>(h - 3), 16, 8, attr(), bitmap.data());    // past the bottom
    blit_glyph(300, -5, 16, 8, attr(), bitmap.data());                             // past the top
    blit_glyph(-300, -300, 16, 8, attr(), bitmap.data());                          // wholly outside
    for (int j = 0; j < 8; ++j) {
        EXPECT_EQ(screen_pixel(w - 5, 30 + j), ink());
        EXPECT_EQ(screen_pixel(w - 2, 30 + j), ink());            // bitmap pixel 3
        EXPECT_EQ(screen_pixel(w - 1, 30 + j), paper());          // bitmap pixel 4, the last one shown
        EXPECT_EQ(screen_pixel(0, 31 + j), background());         // nothing wrapped to the next row
        EXPECT_EQ(screen_pixel(0, 60 + j), paper());              // bitmap pixel 7 lands on x 0
        EXPECT_EQ(screen_pixel(8, 60 + j), ink());                // pixel 15
        EXPECT_EQ(screen_pixel(w - 1, 59 + j), background());     // nothing wrapped to the row above
        EXPECT_EQ(screen_pixel(9, 60 + j), background());
    }
    EXPECT_EQ(screen_pixel(200, h - 1), ink());
    EXPECT_EQ(screen_pixel(300, 0), ink());  // rows -5 to 2: only 0 to 2 are shown
    EXPECT_EQ(screen_pixel(300, 2), ink());
    EXPECT_EQ(screen_pixel(304, 2), paper());
    EXPECT_EQ(screen_pixel(304, 3), background());
    EXPECT_EQ(screen_pixel(0, 0), background());
}

TEST_F(Blitter, NarrowOrEmptyBoxesDrawNothing)
{
    const auto bitmap = bars(2);
    const uint32_t before = video_changes();
    blit_glyph(10, 10, 7, 2, attr(), bitmap.data());
    blit_glyph(10, 10, 16, 0, attr(), bitmap.data());
    EXPECT_EQ(video_changes(), before);
}

#ifdef TEST_PROFILE_mono
TEST_F(Blitter, MonoAttributeOneIsLitInkAnyOtherIsInverse)
{
    gfx_set_color(0);
    gfx_rectangle(rect_filled, 0, 0, 719, 347);
    const auto bitmap = bars(1);
    blit_glyph(40, 4, 16, 1, 1, bitmap.data());
    blit_glyph(40, 5, 16, 1, 16, bitmap.data());
    EXPECT_EQ(hercules_pixel(40, 4), 1);
    EXPECT_EQ(hercules_pixel(44, 4), 0);
    EXPECT_EQ(hercules_pixel(40, 5), 0);
    EXPECT_EQ(hercules_pixel(44, 5), 1);
    // Row 4 is bank 0 at offset 90; row 5 bank 1 at 0x2000 + 90.
    EXPECT_EQ(mem_read(0xB000, 90 + 5), 0xF0);
    EXPECT_EQ(mem_read(0xB000, 0x2000 + 90 + 5), 0x0F);
}
#else
TEST_F(Blitter, ColourBlitLeavesTheControllerInItsDefaultState)
{
    const auto bitmap = bars(3);
    blit_glyph(33, 3, 16, 3, 0x1E, bitmap.data());
    EXPECT_EQ(ega_gc_register(gc_bit_mask), 0xFF);
    EXPECT_EQ(ega_gc_register(gc_enable_set_reset), 0);
    EXPECT_EQ(ega_gc_register(gc_mode), 0);
    EXPECT_EQ(ega_seq_register(seq_map_mask), 0x0F);
    // A primitive drawn afterwards comes out in its own colour.
    gfx_set_color(2);
    gfx_rectangle(rect_filled, 0, 100, 0, 100);
    EXPECT_EQ(ega_pixel(0, 100), 2);
}
#endif

}  // namespace
