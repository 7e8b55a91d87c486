// The desktop host's CPU scaler: whole-pixel prescale, then one linear step.
#include <gtest/gtest.h>

#include <vector>

#include "hosts/desktop_scaler.h"

namespace {

TEST(DesktopScaler, AWholeMultipleIsThePrescaleAloneSharp)
{
    // 4 x 2 source pixels to 8 x 6: each pixel becomes a 2 x 3 block, nothing blended.
    const std::vector<uint32_t> src = {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004,
                                       0xFF000005, 0xFF000006, 0xFF000007, 0xFF000008};
    std::vector<uint32_t> out(8 * 6, 0);
    scale_frame(src.data(), 4, 2, out.data(), 8, 6, 8);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(out[y * 8 + x], src[(y / 3) * 4 + x / 2]) << x << "," << y;
}

TEST(DesktopScaler, TheSmoothStepOnlyBlendsNeighboursAndKeepsFlatAreasFlat)
{
    // The colour screen in a 960 x 720 window: prescale 2 x 3, then down to 4:3.
    const int w = 640, h = 350, out_w = 960, out_h = 720;
    std::vector<uint32_t> src(static_cast<size_t>(w) * h, 0xFF0000AA);  // blue
    for (int y = 100; y < 120; ++y)
        for (int x = 200; x < 260; ++x) src[static_cast<size_t>(y) * w + x] = 0xFFFFFF55;  // a yellow block
    std::vector<uint32_t> out(static_cast<size_t>(out_w) * (out_h + 1), 0x12345678);
    scale_frame(src.data(), w, h, out.data(), out_w, out_h, out_w);
    EXPECT_EQ(out[0], 0xFF0000AAu);                                    // flat blue stays blue
    EXPECT_EQ(out[static_cast<size_t>(110 * out_h / h) * out_w + 230 * out_w / w], 0xFFFFFF55u);  // inside the block
    for (size_t i = 0; i < static_cast<size_t>(out_w) * out_h; ++i) {
        const uint32_t c = out[i];
        // Every channel lies between blue's and yellow's: a blend of the two, never anything else.
        EXPECT_EQ(c >> 24, 0xFFu);
        EXPECT_LE(c & 0xFF, 0xAAu);
        EXPECT_GE(c & 0xFF, 0x55u);
    }
    EXPECT_EQ(out[static_cast<size_t>(out_w) * out_h], 0x12345678u) << "nothing written past the output";
}

}  // namespace
