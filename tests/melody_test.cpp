// The melody notation, the loader and the player, heard through the headless
// host's trace and WAV file.
#include <cmath>
#include <cstring>
#include <vector>

#include "tests/headless_run.h"

namespace {

class Melody : public Headless {
protected:
    // Plays text as tune.dat; answers the trace without its exit line.
    RunResult play(const std::string& text, const std::string& keys = "", const std::string& extra = "")
    {
        write("tune.dat", text);
        return run("tests/melody_probe_color_headless", "--data '" + dir + "' --keys '" + keys + "' " + extra);
    }
};

TEST_F(Melody, NotationCasesSoundAsWritten)
{
    struct Case {
        const char* text;
        const char* tones;
    } cases[] = {
        {"[f]*", "0 tone 220 150\n"},
        {"(5){45}*", "0 tone 392 300\n300 tone 349 80\n380 tone 392 80\n"},
        {"ab)c*", "0 tone 131 600\n600 tone 147 600\n1200 tone 165 600\n"},
        {"a8*", "0 tone 131 600\n600 tone 131 600\n"},     // 8 is no note: the last note sounds again
        {"a 8*", "0 tone 131 600\n"},                      // the blank cleared the sounding state
        {"[a(b]c*", "0 tone 131 150\n150 tone 147 300\n450 tone 165 600\n"},
        {"0*", ""},                                        // a rest: silence for 600 ms
        {"2H*", "0 tone 296 600\n600 tone 1048 600\n"},    // 1193180 / (1193180 / 1047) rounds to 1048
    };
    for (const Case& c : cases) {
        const RunResult r = play(c.text);
        ASSERT_EQ(r.status, 0) << c.text << r.err;
        EXPECT_EQ(tones(r.trace), c.tones) << c.text;
    }
    EXPECT_NE(play("0*").trace.find("600 out waiting 0"), std::string::npos);
}

TEST_F(Melody, TheNineByteFileStopsAtItsFirstStar)
{
    const RunResult r = play(std::string("12\r\n3*45*", 9));
    EXPECT_EQ(tones(r.trace), "0 tone 262 600\n600 tone 296 600\n1200 tone 330 600\n");
    EXPECT_NE(r.trace.find("out load 0 length 9 starts 0 6 9"), std::string::npos) << r.trace;
}

TEST_F(Melody, AKeyWaitingBeforeTheMelodyKeepsItSilentAndStaysWaiting)
{
    const RunResult r = play("123*", "wait:0 Enter");
    EXPECT_EQ(tones(r.trace), "");
    EXPECT_NE(r.trace.find("out waiting 1"), std::string::npos) << r.trace;
    EXPECT_NE(r.trace.find("out read 28"), std::string::npos) << r.trace;
}

TEST_F(Melody, AMelodyWithoutAStarRepeatsUntilATimedKey)
{
    // The key comes during the fifth note; the player notices it when that note ends.
    const RunResult r = play("(12)", "wait:1350 Esc");
    EXPECT_EQ(tones(r.trace),
              "0 tone 262 300\n300 tone 296 300\n600 tone 262 300\n900 tone 296 300\n1200 tone 262 300\n");
    EXPECT_NE(r.trace.find("1350 key Esc\n"), std::string::npos) << r.trace;
    EXPECT_NE(r.trace.find("1500 out waiting 1\n1500 out read 1\n"), std::string::npos) << r.trace;
}

TEST_F(Melody, AMelodyWithNoNoteAndNoStarSpinsUntilATimedKeyAndTimeGoesOn)
{
    // Only blanks: the player tests for a key over and over; the host lets time run for it.
    const RunResult r = play("  \n ", "wait:2000 Esc");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(tones(r.trace), "");
    EXPECT_NE(r.trace.find("2000 key Esc\n"), std::string::npos) << r.trace;
    EXPECT_NE(r.trace.find("out waiting 1\n"), std::string::npos) << r.trace;
}

TEST_F(Melody, StarsBeyondTheTableAreNotRecorded)
{
    const RunResult r = play("1*" + std::string(100, '*'));
    EXPECT_EQ(r.status, 0);
    std::string expected = "load 0 length 102 starts";
    for (int k = 0; k < 64; ++k) expected += " " + std::to_string(k == 0 ? 0 : k + 1);
    EXPECT_NE(r.trace.find(expected + "\n"), std::string::npos) << r.trace;
}

TEST_F(Melody, BadFilesGiveOneLineAndNoMelody)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool present;
        const char* line;
    } cases[] = {
        {"missing", "", false, "out Can't open tune.dat!"},
        {"empty", "", true, "out tune.dat error: the file is empty"},
        {"long", std::string(32768, '1') + "*", true, "out tune.dat error: longer than 32767 bytes"},
    };
    for (const Case& c : cases) {
        std::remove(path("tune.dat").c_str());
        if (c.present) write("tune.dat", c.bytes);
        const RunResult r = run("tests/melody_probe_color_headless", "--data '" + dir + "' --keys Enter");
        EXPECT_EQ(r.status, 0) << c.name;
        EXPECT_NE(r.trace.find(c.line), std::string::npos) << c.name << ": " << r.trace;
        EXPECT_NE(r.trace.find("out load -1 length 0 starts\n"), std::string::npos) << c.name;
        EXPECT_EQ(tones(r.trace), "") << c.name;
    }
}

TEST_F(Melody, WithoutItsMelodyTitlePageOneSaysSoAndWaitsForAKey)
{
    for (const char* font : {"hz16.dat", "hz24.dat", "engbase.dat"})
        ASSERT_EQ(symlink((std::string(DATA_DIR) + "/" + font).c_str(), path(font).c_str()), 0);
    const RunResult r = run("rhetoric_color_headless", "--data '" + dir + "' --keys 'wait:3000 Enter Esc Enter'");
    ASSERT_EQ(r.status, 0) << r.err;
    // The farewell without sound2.dat says so too and waits for its key.
    EXPECT_EQ(r.trace, "0 mode 16 1\n0 out Can't open sound1.dat!\n3000 key Enter\n11610 key Esc\n"
                       "11610 out Can't open sound2.dat!\n11610 key Enter\n11610 mode -1 1\n11610 exit 0\n");
}

// The samples of a 16-bit mono WAV file.
std::vector<int16_t> wav_samples(const std::string& bytes)
{
    std::vector<int16_t> s;
    if (bytes.size() < 44) return s;
    s.resize((bytes.size() - 44) / 2);
    std::memcpy(s.data(), bytes.data() + 44, s.size() * 2);
    return s;
}

// Frequency from the zero crossings of samples [from, to).
double crossing_hz(const std::vector<int16_t>& s, size_t from, size_t to)
{
    int crossings = 0;
    size_t first = 0, last = 0;
    for (size_t i = from + 1; i < to; ++i) {
        if ((s[i - 1] < 0) == (s[i] < 0)) continue;
        if (crossings == 0) first = i;
        last = i;
        ++crossings;
    }
    return crossings < 3 ? 0 : (crossings - 1) / 2.0 / ((last - first) / 44100.0);
}

TEST_F(Melody, TheRightAnswerJingleSoundsAtItsPitchesAndLengths)
{
    const RunResult r = play("H(GF)*", "", "--wav '" + path("jingle.wav") + "'");
    ASSERT_EQ(r.status, 0);
    const std::vector<int16_t> s = wav_samples(slurp(path("jingle.wav")));
    ASSERT_GT(s.size(), 44100u);
    // Classify every 5 ms window by its frequency, then measure each note's run.
    const double expected[3] = {1047, 988, 880};
    const int window = 220;
    std::vector<int> note_of_window;
    for (size_t w = 0; w + window <= s.size(); w += window) {
        const double hz = crossing_hz(s, w, w + window);
        int best = -1;
        for (int k = 0; k < 3; ++k)
            if (std::abs(hz - expected[k]) < expected[k] * 0.03) best = k;
        note_of_window.push_back(best);
    }
    int length_ms[3] = {0, 0, 0};
    for (int k : note_of_window)
        if (k >= 0) length_ms[k] += 5;
    EXPECT_NEAR(length_ms[0], 600, 10);
    EXPECT_NEAR(length_ms[1], 300, 10);
    EXPECT_NEAR(length_ms[2], 300, 10);
    // Pitch over the steady middle of each note, within 1 %.
    const size_t starts[3] = {0, 26460, 39690};  // 0, 600 and 900 ms
    const size_t lengths[3] = {26460, 13230, 13230};
    for (int k = 0; k < 3; ++k) {
        const double hz = crossing_hz(s, starts[k] + 2205, starts[k] + lengths[k] - 2205);
        EXPECT_NEAR(hz, expected[k], expected[k] * 0.01) << "note " << k;
    }
}

}  // namespace
