// The programs as a user or a script runs them, through the headless host.
#include <gtest/gtest.h>


#include <string>

#include "tests/headless_run.h"

namespace {

// The keys that walk through both title pages, the main menu and the farewell
// screen out of the program. Title page 1 types its captions for 2.8 s; the
// key at 3 s stops its melody when the first note ends (3.1 s); page 2 types
// for 7.6 s and pauses 1 s; Esc in the main menu leads to the farewell, whose
// melody plays out before Enter ends the program.
std::string title_script(const std::string& dir)
{
    return "--data '" DATA_DIR "' --keys 'snap:100:" + dir + "/page1.png wait:3000 Enter snap:3200:" + dir +
           "/page2.png Esc Enter shot:" + dir + "/end.png'";
}

struct TitleColours {
    const char* program;
    int x_offset;
    int width;
    uint32_t ring1, ring2, background;
};

class TitleFrames : public Headless, public ::testing::WithParamInterface<TitleColours> {};

TEST_P(TitleFrames, BothPagesShowTheirFramesAndTheRunReturnsToTextMode)
{
    const TitleColours& c = GetParam();
    const RunResult r = run(c.program, title_script(dir));
    ASSERT_EQ(r.status, 0) << r.err;
    const struct {
        const char* file;
        uint32_t ring;
    } pages[] = {{"page1.png", c.ring1}, {"page2.png", c.ring2}};
    for (const auto& page : pages) {
        const RgbImage img = image(page.file);
        ASSERT_EQ(img.width, c.width);
        ASSERT_EQ(img.height, c.width == 720 ? 348 : 350);
        const int x0 = c.x_offset;
        for (int ring : {0, 1, 5}) {
            EXPECT_EQ(img.at(x0 + ring, 200), page.ring) << page.file << " ring " << ring;
            EXPECT_EQ(img.at(x0 + 639 - ring, 200), page.ring) << page.file;
            EXPECT_EQ(img.at(x0 + 320, ring), page.ring) << page.file;
            EXPECT_EQ(img.at(x0 + 320, 347 - ring), page.ring) << page.file;
        }
        EXPECT_EQ(img.at(x0 + 3, 200), 0x000000u) << page.file;
        EXPECT_EQ(img.at(x0 + 10, 10), c.background) << page.file;
        EXPECT_EQ(img.at(x0 + 629, 337), c.background) << page.file;
        if (x0 > 0) {
            EXPECT_EQ(img.at(x0 - 1, 200), 0x000000u);
            EXPECT_EQ(img.at(x0 + 640, 200), 0x000000u);
        }
    }
    const RgbImage end = image("end.png");  // after the return to text mode
    EXPECT_EQ(end.width, 640);
    EXPECT_EQ(end.height, 400);
    EXPECT_EQ(end.at(320, 200), 0x000000u);
}

INSTANTIATE_TEST_SUITE_P(Profiles, TitleFrames,
                         ::testing::Values(TitleColours{"rhetoric_mono_headless", 40, 720, 0xFFFFFF, 0xFFFFFF, 0x000000},
                                           TitleColours{"rhetoric_color_headless", 0, 640, 0xFFFF55, 0xFFFFFF, 0x0000AA}),
                         [](const auto& param_info) { return std::string(param_info.param.x_offset ? "mono" : "color"); });

TEST_F(Headless, TraceRecordsTheModeCallsKeysTonesAndExit)
{
    const RunResult mono = run("rhetoric_mono_headless", title_script(dir));
    ASSERT_EQ(mono.status, 0) << mono.err;
    // 3100 + 7600 ms of typing + 1000 ms of pause (+10: the pause's first
    // reading follows the last glyph's wait directly); the farewell tune lasts 13 800 ms.
    expect_golden_trace("mono_title_to_farewell", mono.trace);
    EXPECT_EQ(without_tones(mono.trace).substr(0, 28), "0 mode 8 1\n3000 key Enter\n11");
    const RunResult color = run("rhetoric_color_headless", title_script(dir));
    expect_golden_trace("color_title_to_farewell", color.trace);
}

TEST_F(Headless, TimedKeysArriveWhileTheProgramIsBusyAndShotsBeforeThemAreTakenFirst)
{
    // 'a' comes while title page 2 types its captions and is discarded after
    // the pause; the shot before it is taken at that moment, on page 2.
    const RunResult r = run("rhetoric_color_headless", "--keys 'wait:3000 Enter shot:" + dir +
                                                           "/during.png wait:1000 a wait:9000 Esc Enter'");
    ASSERT_EQ(r.status, 0) << r.err;
    expect_golden_trace("color_timed_keys", r.trace);
    EXPECT_NE(r.trace.find("\n4000 key a\n"), std::string::npos) << "the timed key comes at its time";
    EXPECT_EQ(image("during.png").at(0, 200), 0xFFFFFFu);  // page 2's white ring
}

TEST_F(Headless, SnapsAfterTheLastKeyAreWaitedFor)
{
    // The title melody plays whole, page 2 types and pauses, the main menu
    // takes Enter and the topic menu waits; the run then waits for the snap.
    const RunResult r = run("rhetoric_mono_headless", "--keys 'Enter snap:60000:" + dir + "/late.png'");
    ASSERT_EQ(r.status, 0) << r.err;
    expect_golden_trace("mono_late_snap", r.trace);
    EXPECT_NE(r.trace.find("\n60000 exit 0\n"), std::string::npos) << "the run waits for the snap";
    EXPECT_EQ(image("late.png").at(40 + 22, 100), 0xFFFFFFu);  // the lit panel of 学习
}

TEST_F(Headless, SameCommandGivesTheSameFilesByteForByte)
{
    std::string first[4];
    for (int round = 0; round < 2; ++round) {
        const RunResult r = run("rhetoric_color_headless",
                          "--keys 'wait:250 Space shot:" + dir + "/a.png wait:3000 Esc' --wav '" + dir + "/a.wav'");
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string files[4] = {r.trace, slurp(path("a.png")), slurp(path("a.wav")), r.err};
        for (int i = 0; i < 4; ++i) {
            if (round == 0) first[i] = files[i];
            else EXPECT_EQ(files[i], first[i]) << "file " << i;
        }
    }
    EXPECT_FALSE(first[0].empty());
    EXPECT_GT(first[1].size(), 100u);
    EXPECT_GE(first[2].size(), 44u);
}

TEST_F(Headless, TokensUsedUpEndTheRunWithStatusZeroAndNotesStayExactAcrossMidnight)
{
    const RunResult r = run("rhetoric_mono_headless", "--clock 23:59:59.50");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(without_tones(r.trace), "0 mode 8 1\n34210 exit 0\n");
    // Every note of the title tune lasts a whole 300 or 600 ms, the one across midnight too.
    std::istringstream in(tones(r.trace));
    std::string line;
    int notes = 0;
    while (std::getline(in, line)) {
        const int length = std::stoi(line.substr(line.rfind(' ') + 1));
        EXPECT_TRUE(length == 300 || length == 600) << line;
        ++notes;
    }
    EXPECT_GT(notes, 30);
}

TEST_F(Headless, MaxMsEndsTheRunWithStatusThree)
{
    const RunResult r = run("rhetoric_color_headless", "--keys 'wait:5000 Enter' --max-ms 1200");  // captions still typing
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.err.find("1200"), std::string::npos) << r.err;
    EXPECT_NE(r.trace.find("1200 exit 3"), std::string::npos) << r.trace;
}

TEST_F(Headless, BadOptionsAndTokensAreRefusedWithStatusTwo)
{
    struct Case {
        const char* program;
        const char* args;
        const char* named;
    } cases[] = {
        {"rhetoric_mono_headless", "--keys 'Enter Bogus'", "Bogus"},
        {"rhetoric_color_headless", "--keys 'wait:x Enter'", "wait:x"},
        {"rhetoric_color_headless", "--frobnicate 1", "--frobnicate"},
        {"rhetoric_color_headless", "--clock 25:00:00.00", "25:00:00.00"},
        {"rhetoric_color_headless", "--max-ms -4", "-4"},
        {"rhetoric_color_headless", "--data /nonexistent/dir", "/nonexistent/dir"},
        {"rhetoric_color_headless", "--keys", "--keys"},
        {"rhetoric_color_headless", "--adapter vga", "--adapter"},
        {"vidprobe_headless", "", "--adapter"},
        {"vidprobe_headless", "--adapter tandy", "tandy"},
        {"vidprobe_headless", "--adapter vga --keys Enter", "--keys"},
    };
    for (const Case& c : cases) {
        const RunResult r = run(c.program, c.args, false);
        EXPECT_EQ(r.status, 2) << c.program << " " << c.args;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << c.args << ": " << r.err;
    }
}

TEST_F(Headless, ProbeAnswersEveryAdapterAndRestoresTheStartMode)
{
    struct Case {
        const char* adapter;
        int code;
        const char* trace;
    } cases[] = {
        {"vga", 4, "0 mode 18 1\n0 mode -1 1\n0 exit 4\n"},
        {"ega", 3, "0 mode 18 0\n0 mode 16 1\n0 mode -1 1\n0 exit 3\n"},
        {"hercules", 2, "0 mode 18 0\n0 mode 16 0\n0 mode -1 1\n0 exit 2\n"},
        {"cga", 2, "0 mode 18 0\n0 mode 16 0\n0 mode -1 1\n0 exit 2\n"},
        {"mda", 2, "0 mode 18 0\n0 mode 16 0\n0 mode -1 1\n0 exit 2\n"},
    };
    for (const Case& c : cases) {
        const RunResult r = run("vidprobe_headless", std::string("--adapter ") + c.adapter);
        EXPECT_EQ(r.status, c.code) << c.adapter;
        EXPECT_EQ(r.trace, c.trace) << c.adapter;
        EXPECT_TRUE(r.err.empty()) << r.err;
    }
}

}  // namespace
