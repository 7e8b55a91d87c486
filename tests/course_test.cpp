// The content loaders, and the exercise runner's answers, on the fixture course.
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>

#include "course/content.h"
#include "course/exercise_runner.h"
#include "course/feedback.h"
#include "display/display_profile.h"
#include "pc/dos_file.h"
#include "display/primitives.h"
#include "pc/graphics.h"
#include "pc/video.h"
#include "text/fonts.h"
#include "text/markup.h"
#include "pc/pit.h"
#include "shell/shared_state.h"
#include "shell/tutorial.h"
#include "tests/course_fixture.h"
#include "tests/fake_host.h"
#include "tests/font_fixture.h"
#include "text/gb_text.h"

namespace {

class Course : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake_power_on(display_profile.adapter);
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        dir = fixture_dir() + "/course";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        write_course(dir);
        ASSERT_EQ(chdir(dir.c_str()), 0);
        loaded_kind = loaded_group = 0;
        std::memset(course_buffer, 0, sizeof course_buffer);
    }
    void TearDown() override { ASSERT_EQ(chdir(cwd), 0); }

    int16_t load(int16_t entry, int16_t topic)
    {
        menu_entry = entry;
        topic_index = topic;
        dos_read_log_clear();
        return load_course(entry, course_buffer);
    }
    bool read_a_file() const { return dos_read_log.count > 0; }
    std::string page(int p) const
    {
        const char* text = course_page(course_buffer, p);
        return std::string(text, std::strchr(text, '*'));
    }

    char cwd[4096];
    std::string dir;
};

TEST_F(Course, ALoaderReadsOnlyWhenTheFileInTheBufferIsAnother)
{
    ASSERT_EQ(load(1, 0), 0);
    EXPECT_TRUE(read_a_file());
    EXPECT_EQ(page(0), "L0");
    EXPECT_EQ(page(14), "L14");
    ASSERT_EQ(load(1, 2), 0);  // same file: nothing is read
    EXPECT_FALSE(read_a_file());
    ASSERT_EQ(load(1, 3), 0);  // learn2.dat, whose first page is page 15
    EXPECT_TRUE(read_a_file());
    EXPECT_EQ(page_starts[15], 0);
    EXPECT_EQ(page(15), "L15");
    EXPECT_EQ(loaded_group, 2);
    EXPECT_EQ(topic_table[3].first_page, 15);
    EXPECT_EQ(topic_table[12].count, 5);
}

TEST_F(Course, ReviewExercisesFiveAndSixShareTrain13)
{
    ASSERT_EQ(load(3, 4), 0);
    EXPECT_TRUE(read_a_file());
    ASSERT_EQ(load(3, 5), 0);
    EXPECT_FALSE(read_a_file());
    EXPECT_EQ(page(104), "S104");
    EXPECT_EQ(feedback_texts[0] != nullptr && feedback_texts[2] != nullptr, true);
}

TEST_F(Course, SwitchingKindsAlwaysReads)
{
    ASSERT_EQ(load(2, 0), 0);
    ASSERT_EQ(load(3, 0), 0);  // group 1 again, but review exercises: train11.dat
    EXPECT_TRUE(read_a_file());
    EXPECT_EQ(page(0), "S0");
    EXPECT_EQ(page(42), "S42");
    ASSERT_EQ(load(2, 0), 0);
    EXPECT_TRUE(read_a_file());
    EXPECT_EQ(page(24), "S24");
}

TEST_F(Course, UnmaskingStartsAtZeroForEveryFile)
{
    // 300 bytes so that offsets 256 and 257 are reached; stored byte i is XOR (i mod 256).
    std::string text(299, 'x');
    text[0] = 'A';
    text[1] = 'B';
    text[256] = 'C';
    text += "*";
    for (int p = 1; p < 15; ++p) text += "L*";
    write_course_file(dir, "learn1.dat", text);
    std::ifstream stored("learn1.dat", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(stored)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes[0], 'A');             // XOR 0
    EXPECT_EQ(bytes[1], 'B' ^ 1);
    EXPECT_EQ(bytes[256], 'C');           // XOR 0 again
    ASSERT_EQ(load(1, 0), 0);
    EXPECT_EQ(course_buffer[0], 'A');
    EXPECT_EQ(course_buffer[1], 'B');
    EXPECT_EQ(course_buffer[256], 'C');
    EXPECT_EQ(course_buffer[257], 'x');
}

TEST_F(Course, AMissingFileSaysSoAndTheEarlierFileStays)
{
    ASSERT_EQ(load(1, 3), 0);
    std::remove("learn3.dat");
    fake_host.console.clear();
    EXPECT_EQ(load(1, 6), -3);
    EXPECT_EQ(fake_host.console, "can't open learn3.dat");
    EXPECT_EQ(loaded_group, 2);
    EXPECT_EQ(page(15), "L15");
    EXPECT_EQ(load(1, 4), 0);  // still in the buffer: nothing read
    EXPECT_FALSE(read_a_file());
}

TEST_F(Course, DamagedFilesAreRefusedAndTheBufferKeepsWhatItHad)
{
    const std::string learn2 = course_file_text(lesson_kind, 2);
    struct Case {
        const char* what;
        std::string plain;
        const char* message;
    } cases[] = {
        {"over the buffer", learn2 + std::string(5050, 'x') + "*", "learn2.dat error: 5075 bytes, more than the 5050"},
        {"over the page table", learn2 + std::string(480, '*'), "pages, more than the page table holds"},
        {"fewer pages than its topics", "L15*L16*L17*", "learn2.dat error: 3 pages, but its topics need 6"},
        {"empty", "", "learn2.dat error: 0 pages, but its topics need 6"},
        {"full buffer, last * missing", std::string(5050, 'x'), "no closing * and the buffer has no room"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(load(1, 0), 0);  // learn1.dat in the buffer
        write_course_file(dir, "learn2.dat", c.plain);
        fake_host.console.clear();
        EXPECT_EQ(load(1, 3), -4) << c.what;
        EXPECT_NE(fake_host.console.find(c.message), std::string::npos) << c.what << ": " << fake_host.console;
        EXPECT_EQ(loaded_group, 1) << c.what;
        EXPECT_EQ(page(0), "L0") << c.what;
        EXPECT_EQ(page(14), "L14") << c.what;
    }
}

TEST_F(Course, ALastPageWithoutItsStarGetsOne)
{
    std::string plain = course_file_text(lesson_kind, 2);
    plain.pop_back();  // "…L20" without its '*'
    write_course_file(dir, "learn2.dat", plain);
    ASSERT_EQ(load(1, 5), 0);
    EXPECT_EQ(page(20), "L20");
}

TEST_F(Course, AnExerciseWithABadAnswerKeyIsRefusedWhenChosen)
{
    write_course(dir, [](int topic, int count) {
        if (topic == 1) return std::string("abcz");          // 借代: a letter beyond j
        if (topic == 2) return std::string(count - 1, 'a');  // 比拟: a letter short
        return cycling_keys(topic, count);
    });
    EXPECT_EQ(load(2, 0), 0);
    fake_host.console.clear();
    EXPECT_EQ(load(2, 1), -4);
    EXPECT_NE(fake_host.console.find("train21.dat error: the answer key of topic 2"), std::string::npos)
        << fake_host.console;
    EXPECT_EQ(load(2, 2), -4);
    EXPECT_EQ(load(2, 0), 0);  // the file's other exercise is still fine
}

TEST_F(Course, NoTopicBeyondTheTableIsLoaded)
{
    EXPECT_EQ(load(3, 10), -4);
    EXPECT_EQ(load(1, -1), -4);
    EXPECT_EQ(loaded_kind, 0);
}

// The exercise runner on question 1 of unit exercise 比喻 (answer 'a').
class Runner : public Course {
protected:
    void run_keys(std::initializer_list<PcKey> keys)
    {
        ASSERT_EQ(load(2, 0), 0);
        gfx_set_mode(display_profile.graphics_mode);
        fake_host.keys.assign(keys.begin(), keys.end());
        fake_host.speaker.clear();
        run_exercise(course_buffer);
    }
    // The frequencies of the jingles played, in order.
    std::vector<uint32_t> tones() const
    {
        std::vector<uint32_t> hz;
        for (uint32_t d : fake_host.speaker)
            if (d) hz.push_back(pit_freq_hz(d));
        return hz;
    }
};

const PcKey esc = pc_key("Esc"), any = pc_key("Space");
// The key that types this letter on the US keyboard, with Shift for a capital.
PcKey letter(char c)
{
    PcKey key{0, 0};
    pc_key_for_char(c, key);
    return key;
}

TEST_F(Runner, WrongWrongRightGivesTwoLowJinglesThenTheHighOne)
{
    run_keys({letter('b'), letter('C'), letter('A'), letter('b'), esc, any});
    const std::vector<uint32_t> wrong = {392, 349, 392}, right = {1048, 989, 881};
    std::vector<uint32_t> expected = wrong;
    expected.insert(expected.end(), wrong.begin(), wrong.end());
    expected.insert(expected.end(), right.begin(), right.end());
    EXPECT_EQ(tones(), expected);  // the 'b' after the right answer changes nothing
    EXPECT_EQ(current_feedback, feedback_texts[outcome_right_at_last]);
    EXPECT_EQ(jump_line_y, 246);
}

TEST_F(Runner, LettersBeyondJAndDigitsDoNothing)
{
    run_keys({letter('k'), letter('Z'), pc_key("7"), letter('a'), esc, any});
    EXPECT_EQ(tones(), (std::vector<uint32_t>{1048, 989, 881}));
    EXPECT_EQ(current_feedback, feedback_texts[outcome_right_first_try]);
}

// The score screen a run ends on, against the same screen drawn with the expected text.
class Score : public Runner {
protected:
    void SetUp() override
    {
        Runner::SetUp();
        // The real fonts, so that the score's digits are drawn.
        ASSERT_EQ(chdir(DATA_DIR), 0);
        ASSERT_EQ(load_ascii_font(), 0);
        ASSERT_EQ(load_hz16_font("hz16.dat"), 0);
        ASSERT_EQ(chdir(dir.c_str()), 0);
    }
    void expect_score_screen(int count, int correct)
    {
        static Frame shown, expected;
        video_render(shown);
        char text[score_text_bytes];
        format_score(text, count, correct);
        set_color(static_cast<int16_t>(profile_color(1, 2)));
        draw_rect(rect_filled, 150, 71, 450, 221);
        draw_text(160, 101, 16, 1, static_cast<uint8_t>(profile_color(0x10, 0x2E)), text, 0, 0);
        video_render(expected);
        EXPECT_EQ(std::memcmp(shown.pixels, expected.pixels, sizeof shown.pixels), 0)
            << "the score screen does not show " << count << " questions, " << correct << " right";
    }
};

const PcKey page_down = pc_key("PgDn");

TEST_F(Score, EscBeforeAnyAnswerScoresElevenQuestionsNoneRight)
{
    run_keys({esc, any});
    expect_score_screen(11, 0);
}

TEST_F(Score, TwoRightOfThreeIncludingOneAfterAWrongTry)
{
    // 反复 (topic 7): answers a, b, c; the second is found at the second try.
    ASSERT_EQ(load(2, 7), 0);
    gfx_set_mode(display_profile.graphics_mode);
    fake_host.keys = {letter('a'), page_down, letter('c'), letter('b'), page_down, letter('a'), esc, any};
    run_exercise(course_buffer);
    expect_score_screen(3, 2);
}

TEST(ExerciseScore, CountsAndRateAreFormattedAsTheScreenShowsThem)
{
    char text[score_text_bytes];
    format_score(text, 11, 0);
    EXPECT_STREQ(text, gb<"$    此练习共 11题  你答对  0 题$$$    正确率为:  0.0 %$$$$    按任意键返回">());
    format_score(text, 3, 2);
    EXPECT_STREQ(text, gb<"$    此练习共  3题  你答对  2 题$$$    正确率为: 66.7 %$$$$    按任意键返回">());
    format_score(text, 20, 20);
    EXPECT_NE(std::strstr(text, "100.0 %"), nullptr);
}

TEST(ExerciseLayout, UnitExerciseBiyuStandsWhereItsRowsSay)
{
    const ExerciseLayout at = exercise_layout(TopicEntry{0, 1, 4, 12, 6});
    EXPECT_EQ(at.stem_top, 86);
    EXPECT_EQ(at.question_top, 126);
    EXPECT_EQ(at.jump_y, 246);
    EXPECT_EQ(at.box_bottom - 79, 251);  // the explanation box (70, 86)-(570, 251)
    EXPECT_EQ(at.box_bottom - 99, 231);  // "按任意键返回" at (280, 231)
    EXPECT_EQ(exercise_layout(TopicEntry{0, 1, 7, 10, 8}).box_bottom, 376);  // at most 376
}

}  // namespace
