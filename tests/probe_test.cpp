// The adapter probe on every card.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "pc/video.h"
#include "probe/vidprobe.h"
#include "tests/fake_host.h"

namespace {

using Modes = std::vector<std::pair<int, int>>;

TEST(Probe, AnswersByTheModesTheCardAcceptsAndRestoresTheStartMode)
{
    struct Case {
        AdapterKind adapter;
        int code;
        Modes modes;
    } cases[] = {
        {AdapterKind::vga, 4, {{18, 1}, {-1, 1}}},  // mode 16 is never tried
        {AdapterKind::ega, 3, {{18, 0}, {16, 1}, {-1, 1}}},
        {AdapterKind::hercules, 2, {{18, 0}, {16, 0}, {-1, 1}}},
        {AdapterKind::cga, 2, {{18, 0}, {16, 0}, {-1, 1}}},
        {AdapterKind::mda, 2, {{18, 0}, {16, 0}, {-1, 1}}},
    };
    for (const Case& c : cases) {
        fake_power_on(c.adapter);
        EXPECT_EQ(run_vidprobe(), c.code) << adapter_name(c.adapter);
        EXPECT_EQ(fake_host.modes, c.modes) << adapter_name(c.adapter);
        EXPECT_EQ(video_mode(), mode_text) << adapter_name(c.adapter);
        EXPECT_TRUE(fake_host.console.empty());
    }
}

}  // namespace
