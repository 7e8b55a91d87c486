// The headless host's key script.
#include <gtest/gtest.h>

#include "hosts/key_script.h"

namespace {

TEST(KeyScript, FoldsWaitsIntoTheNextKeyAndKeepsShotsInOrder)
{
    KeyScript s;
    std::string error;
    ASSERT_TRUE(parse_key_script("Enter shot:a.png wait:250 wait:50 Esc snap:900:late.png snap:10:early.png A", s, error))
        << error;
    ASSERT_EQ(s.steps.size(), 4u);
    EXPECT_EQ(s.steps[0].kind, ScriptStep::press);
    EXPECT_EQ(s.steps[0].name, "Enter");
    EXPECT_FALSE(s.steps[0].timed);
    EXPECT_EQ(s.steps[1].kind, ScriptStep::shot);
    EXPECT_EQ(s.steps[1].file, "a.png");
    EXPECT_TRUE(s.steps[2].timed);
    EXPECT_EQ(s.steps[2].delay_ms, 300u);
    EXPECT_EQ(s.steps[2].key.scan, 1);
    EXPECT_EQ(s.steps[3].key.ch, 'A');
    ASSERT_EQ(s.snaps.size(), 2u);
    EXPECT_EQ(s.snaps[0].file, "early.png");
    EXPECT_EQ(s.snaps[1].at_ms, 900u);
}

TEST(KeyScript, ATrailingWaitHoldsTheRun)
{
    KeyScript s;
    std::string error;
    ASSERT_TRUE(parse_key_script("  Esc   wait:5000 ", s, error));
    ASSERT_EQ(s.steps.size(), 2u);
    EXPECT_EQ(s.steps[1].kind, ScriptStep::hold);
    EXPECT_EQ(s.steps[1].delay_ms, 5000u);
}

TEST(KeyScript, RefusesBadTokensAndNamesThem)
{
    for (const char* bad : {"Escape", "wait:", "wait:-5", "wait:1x", "shot:", "snap:100", "snap:x:f.png",
                            "snap:100:", "F13", "ab", "wait:99999999999"}) {
        KeyScript s;
        std::string error;
        EXPECT_FALSE(parse_key_script(std::string("Enter ") + bad, s, error)) << bad;
        EXPECT_NE(error.find(bad), std::string::npos) << error;
    }
}

}  // namespace
