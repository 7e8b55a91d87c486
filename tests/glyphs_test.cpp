// Finding, expanding and drawing glyphs, in the profile this binary is linked with.
#include <gtest/gtest.h>

#include <cstring>

#include "display/display_profile.h"
#include "pc/ega.h"
#include "pc/graphics.h"
#include "pc/hercules.h"
#include "pc/video.h"
#include "tests/fake_host.h"
#include "tests/font_fixture.h"
#include "text/glyphs.h"

namespace {

int screen_pixel(int x, int y)
{
    return display_profile.mono ? hercules_pixel(x, y) : ega_pixel(x, y);
}

// The ink colour a glyph drawn with attr shows in this profile.
uint8_t ink_attr()
{
    return static_cast<uint8_t>(profile_color(1, 0x0F));  // lit, or white on black
}

class Glyphs : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake_power_on(display_profile.adapter);
        ASSERT_EQ(gfx_set_mode(display_profile.graphics_mode), 1);
        FixtureGlyph first = solid16(0xB0, 0xA1, 0xF0, 0x0F);
        FixtureGlyph duplicate = solid16(0xB0, 0xA1, 0x00, 0x00);
        FixtureGlyph full = solid16(0xB0, 0xA2);
        const std::string path = write_bytes("glyphs16.dat", chinese_font_bytes({first, duplicate, full}));
        ASSERT_EQ(load_hz16_font(path.c_str()), 0);
    }
};

TEST(ExpandGlyph, DoublesAndQuadruplesEachBit)
{
    uint8_t source[72] = {0xA5};
    ASSERT_EQ(expand_glyph(source, 1, 2, 1), 16);
    EXPECT_EQ(glyph_work_buffer[0], 0xCC);
    EXPECT_EQ(glyph_work_buffer[1], 0x33);
    ASSERT_EQ(expand_glyph(source, 1, 4, 1), 16);
    EXPECT_EQ(glyph_work_buffer[0], 0xF0);
    EXPECT_EQ(glyph_work_buffer[1], 0xF0);
    EXPECT_EQ(glyph_work_buffer[2], 0x0F);
    EXPECT_EQ(glyph_work_buffer[3], 0x0F);
    // Scale 3 is taken as 1: rows are copied unscaled.
    source[1] = 0x3C;
    ASSERT_EQ(expand_glyph(source, 2, 3, 1), 32);
    EXPECT_EQ(glyph_work_buffer[0], 0xA5);
    EXPECT_EQ(glyph_work_buffer[1], 0x3C);
    EXPECT_EQ(glyph_work_buffer[2], 0x00);
}

TEST(ExpandGlyph, RepeatsRowsWithinZeroToFive)
{
    uint8_t source[72];
    for (int i = 0; i < 72; ++i) source[i] = static_cast<uint8_t>(i + 1);
    struct Case {
        int16_t repeat;
        int rows_written;
    } cases[] = {{0, 0}, {-1, 24}, {1, 24}, {3, 72}, {7, 120}};
    for (const Case& c : cases) {
        std::memset(glyph_work_buffer, 0xEE, sizeof glyph_work_buffer);
        ASSERT_EQ(expand_glyph(source, 3, 1, c.repeat), 72);
        const int v = c.rows_written / 24;
        for (int row = 0; row < c.rows_written; ++row)
            EXPECT_EQ(glyph_work_buffer[row * 3], source[(row / v) * 3]) << "repeat " << c.repeat << " row " << row;
        const size_t end = static_cast<size_t>(c.rows_written) * 3;
        if (end < sizeof glyph_work_buffer) {
            EXPECT_EQ(glyph_work_buffer[end], 0xEE) << "repeat " << c.repeat;
        }
    }
}

TEST(ExpandGlyph, RefusesOtherRowWidthsAndWritesNothing)
{
    uint8_t source[72] = {0xFF};
    std::memset(glyph_work_buffer, 0xEE, sizeof glyph_work_buffer);
    EXPECT_EQ(expand_glyph(source, 4, 1, 1), -1);
    EXPECT_EQ(expand_glyph(source, 0, 1, 1), -1);
    EXPECT_EQ(glyph_work_buffer[0], 0xEE);
    // The largest expansion fills the buffer exactly: 24 rows x 5 x 12 bytes.
    EXPECT_EQ(expand_glyph(source, 3, 4, 5), 72);
}

TEST_F(Glyphs, TheFirstOfTwoRecordsWithOneCodeServes)
{
    const uint8_t* bitmap = find_glyph(hz16_font, 0xB0, 0xA1);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap[0], 0xF0);
    EXPECT_EQ(bitmap, hz16_font.block.data + 2);
    EXPECT_EQ(find_glyph(hz16_font, 0xB0, 0xA2), hz16_font.block.data + 2 * 34 + 2);
    EXPECT_EQ(find_glyph(hz16_font, 0xA1, 0xB0), nullptr);
    EXPECT_EQ(find_glyph(ChineseFont{}, 0xB0, 0xA1), nullptr);
}

TEST_F(Glyphs, AMissingCodeDrawsNothingAndAnswersMinusOne)
{
    const uint32_t before = video_changes();
    EXPECT_EQ(draw_hz_glyph(16, 0xC0, 0xC0, 10, 100, 1, ink_attr(), 0), -1);
    EXPECT_EQ(draw_hz_glyph(20, 0xB0, 0xA1, 10, 100, 1, ink_attr(), 0), -1);  // no such size
    EXPECT_EQ(draw_hz_glyph(24, 0xB0, 0xA1, 10, 100, 1, ink_attr(), 0), -1);  // the 24-dot store is empty
    EXPECT_EQ(video_changes(), before);
}

TEST_F(Glyphs, SizeAndRepeatGiveTheBox)
{
    struct Case {
        int16_t size, repeat;
        int width, height;
    } cases[] = {{16, 1, 16, 16}, {32, 2, 32, 32}, {64, 7, 64, 80}, {64, -3, 64, 16}};
    for (const Case& c : cases) {
        gfx_set_mode(display_profile.graphics_mode);
        ASSERT_EQ(draw_hz_glyph(c.size, 0xB0, 0xA2, 40, 80, c.repeat, ink_attr(), 0), 0);
        EXPECT_TRUE(screen_pixel(80, 40)) << c.size;
        EXPECT_TRUE(screen_pixel(80 + c.width - 1, 40 + c.height - 1)) << c.size << " r" << c.repeat;
        EXPECT_FALSE(screen_pixel(80 + c.width, 40)) << c.size;
        EXPECT_FALSE(screen_pixel(80, 40 + c.height)) << c.size << " r" << c.repeat;
    }
    gfx_set_mode(display_profile.graphics_mode);
    const uint32_t before = video_changes();
    ASSERT_EQ(draw_hz_glyph(16, 0xB0, 0xA2, 40, 80, 0, ink_attr(), 0), 0);  // repeat 0: nothing
    EXPECT_EQ(video_changes(), before);
}

TEST_F(Glyphs, SlantShiftsRowJBySlantTimesJOverHTruncated)
{
    // A solid 64-dot glyph, repeat 2 (32 rows), slant -8: rows 0-3 at x, 4-7 at x - 1 ... 28-31 at x - 7.
    ASSERT_EQ(draw_hz_glyph(64, 0xB0, 0xA2, 50, 200, 2, ink_attr(), -8), 0);
    for (int j = 0; j < 32; ++j) {
        const int left = 200 - j / 4;
        EXPECT_TRUE(screen_pixel(left, 50 + j)) << j;
        EXPECT_FALSE(screen_pixel(left - 1, 50 + j)) << j;
        EXPECT_TRUE(screen_pixel(left + 63, 50 + j)) << j;
        EXPECT_FALSE(screen_pixel(left + 64, 50 + j)) << j;
    }
    // A positive slant leans the other way: row 31 at x + 31 * 5 / 32 = x + 4.
    gfx_set_mode(display_profile.graphics_mode);
    draw_hz_glyph(64, 0xB0, 0xA2, 50, 200, 2, ink_attr(), 5);
    EXPECT_TRUE(screen_pixel(204, 81));
    EXPECT_FALSE(screen_pixel(203, 81));
    EXPECT_TRUE(screen_pixel(200, 50));
}

TEST_F(Glyphs, AsciiGlyphsComeFromTheirCodesOffset)
{
    static uint8_t glyphs[2048];
    for (int i = 0; i < 2048; ++i) glyphs[i] = 0;
    for (int r = 0; r < 16; ++r) glyphs[1040 + r] = 0x80;  // 'A': the leftmost column
    ascii_font.glyphs = glyphs;
    EXPECT_EQ(draw_ascii_glyph(32, 'A', 100, 300, 1, ink_attr()), 0);
    EXPECT_TRUE(screen_pixel(300, 100));
    EXPECT_TRUE(screen_pixel(301, 115));  // doubled to two columns
    EXPECT_FALSE(screen_pixel(302, 100));
    EXPECT_FALSE(screen_pixel(300, 116));
    EXPECT_EQ(draw_ascii_glyph(16, 200, 100, 320, 1, ink_attr()), 0);  // 128 and above: nothing
    EXPECT_FALSE(screen_pixel(320, 100));
    ascii_font.glyphs = nullptr;
    EXPECT_EQ(draw_ascii_glyph(16, 'A', 100, 340, 1, ink_attr()), 0);
    EXPECT_FALSE(screen_pixel(340, 100));
}

}  // namespace
