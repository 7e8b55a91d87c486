// Hercules graphics page 0: four interleaved banks, 90 bytes a row.
#include <gtest/gtest.h>

#include "pc/bus.h"
#include "pc/graphics.h"
#include "pc/hercules.h"
#include "pc/video.h"
#include "tests/fake_host.h"

namespace {

class Hercules : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake_power_on(AdapterKind::hercules);
        ASSERT_EQ(gfx_set_mode(mode_hercules), 1);
    }
};

TEST_F(Hercules, RowsInterleaveOverFourBanks)
{
    struct Case {
        int y;
        uint16_t offset;
    } cases[] = {{0, 0}, {1, 0x2000}, {2, 0x4000}, {3, 0x6000}, {4, 90}, {5, 0x2000 + 90}, {347, 0x6000 + 86 * 90}};
    for (const Case& c : cases) {
        EXPECT_EQ(hercules_offset(0, c.y), c.offset) << "row " << c.y;
        mem_write(0xB000, c.offset, 0x80);
        EXPECT_EQ(hercules_pixel(0, c.y), 1) << "row " << c.y;
        EXPECT_EQ(hercules_pixel(1, c.y), 0) << "row " << c.y;
    }
}

TEST_F(Hercules, BankSegmentsReachTheSameBytes)
{
    // Row 5 through the segment of bank 1 (B200) is the same byte as B000:2000+90.
    mem_write(0xB200, 90, 0x01);
    EXPECT_EQ(hercules_pixel(7, 5), 1);
    EXPECT_EQ(mem_read(0xB000, 0x2000 + 90), 0x01);
}

TEST_F(Hercules, PrimitivesLightPixelsInTheRightBank)
{
    gfx_set_color(1);
    gfx_rectangle(rect_filled, 8, 5, 15, 5);
    EXPECT_EQ(mem_read(0xB000, 0x2000 + 90 + 1), 0xFF);
    EXPECT_EQ(mem_read(0xB000, 90 + 1), 0x00);
    gfx_set_color(0);
    gfx_rectangle(rect_filled, 10, 5, 10, 5);
    EXPECT_EQ(mem_read(0xB000, 0x2000 + 90 + 1), 0xDF);
}

TEST_F(Hercules, ModeSetClearsAndRefusedModesChangeNothing)
{
    mem_write(0xB000, 0, 0xFF);
    EXPECT_EQ(video_set_mode(mode_ega_hi), 0);
    EXPECT_EQ(video_mode(), mode_hercules);
    EXPECT_EQ(hercules_pixel(0, 0), 1);
    EXPECT_EQ(video_set_mode(mode_hercules), 1);
    EXPECT_EQ(hercules_pixel(0, 0), 0);
}

TEST_F(Hercules, FrameIs720By348LitOrDark)
{
    gfx_set_color(1);
    gfx_rectangle(rect_filled, 719, 347, 719, 347);
    static Frame frame;
    ASSERT_TRUE(video_render(frame));
    EXPECT_EQ(frame.width, 720);
    EXPECT_EQ(frame.height, 348);
    EXPECT_TRUE(frame.mono);
    EXPECT_EQ(frame.pixels[347 * 720 + 719], 1);
    EXPECT_EQ(frame.pixels[347 * 720 + 718], 0);
}

}  // namespace
