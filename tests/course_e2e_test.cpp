// Lessons and exercises end to end, in the colour program, on the fixture course.
#include <set>
#include <tuple>

#include "tests/course_fixture.h"
#include "tests/headless_run.h"

namespace {

constexpr uint32_t green = 0x00AA00, black = 0x000000;

class CourseRun : public Headless {
protected:
    void SetUp() override
    {
        Headless::SetUp();
        for (const char* f : {"hz16.dat", "hz24.dat", "engbase.dat", "sound1.dat", "sound2.dat"})
            ASSERT_EQ(symlink((std::string(DATA_DIR) + "/" + f).c_str(), path(f).c_str()), 0);
        write_course(dir);
    }
    // From the main menu (first shown at 11 710 ms) with these keys.
    RunResult play(const std::string& keys)
    {
        return run("rhetoric_color_headless", "--data '" + dir + "' --keys 'wait:3000 Enter " + keys + "'");
    }
    std::string shot(const std::string& name) const { return " shot:" + path(name) + " "; }

    static int count(const std::string& text, const std::string& what)
    {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
    // The pixels of a rectangle of a shot, for comparing parts of screens.
    std::vector<uint32_t> region(const std::string& file, int x1, int y1, int x2, int y2)
    {
        const RgbImage img = image(file);
        std::vector<uint32_t> px;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) px.push_back(img.at(x, y));
        return px;
    }
};

TEST_F(CourseRun, ALessonPagesForwardAndBackWithTheBellAtBothEnds)
{
    const RunResult r = play("Enter Enter PgUp PgDn PgDn PgDn PgDn PgDn PgDn PgDn Enter Up Esc Esc Enter");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count(r.trace, " bell\n"), 3) << r.trace;  // PgUp on page 1, PgDn and Enter on page 7
    EXPECT_NE(r.trace.find(" mode -1 1\n"), std::string::npos);
}

TEST_F(CourseRun, TypedAheadKeysAreDroppedWhenThePageChangesButNotAtTheBell)
{
    // Two keys arrive together on page 1 of 比喻.
    ASSERT_EQ(play("Enter Enter" + shot("p1.png") + "wait:100 PgDn wait:0 PgDn" + shot("turned.png") + "Esc Esc Enter")
                  .status,
              0);
    ASSERT_EQ(play("Enter Enter wait:100 PgUp wait:0 PgDn" + shot("bell_then_turn.png") + "Esc Esc Enter").status, 0);
    const auto page2 = region("turned.png", 51, 18, 586, 314);
    EXPECT_NE(region("p1.png", 51, 18, 586, 314), page2);
    EXPECT_EQ(region("bell_then_turn.png", 51, 18, 586, 314), page2);  // the bell kept the PgDn behind it
}

TEST_F(CourseRun, TheLabelShowsThePageWithinTheTopic)
{
    // 综合知识 starts at page 38 of the numbering; its first page is labelled 1, as 比喻's is.
    ASSERT_EQ(play("Enter Enter" + shot("first.png") + "PgDn" + shot("second.png") + "Esc Enter Up Enter" +
                   shot("survey.png") + "Esc Esc Enter")
                  .status,
              0);
    const auto label1 = region("first.png", 539, 298, 590, 314);
    EXPECT_EQ(region("survey.png", 539, 298, 590, 314), label1);
    EXPECT_NE(region("second.png", 539, 298, 590, 314), label1);
    EXPECT_NE(region("survey.png", 51, 18, 586, 290), region("first.png", 51, 18, 586, 290));
}

TEST_F(CourseRun, AnExerciseIsAnsweredExplainedPagedAndScored)
{
    // 单元练习, 比喻: question 1's answer is a.
    const RunResult r = play("Right Enter Enter b C A" + shot("solved.png") + "PgDn PgUp" + shot("back.png") + "F1" +
                             shot("explained.png") + "Space" + shot("after.png") + "Esc" + shot("score.png") +
                             "Space Esc Enter");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string tones_only = tones(r.trace);
    EXPECT_EQ(count(tones_only, " tone 349 80\n"), 2);    // two wrong answers
    EXPECT_EQ(count(tones_only, " tone 1048 600\n"), 1);  // then the right one
    // Coming back to a solved question shows its letter, and now "( 正确 )" beside it.
    EXPECT_EQ(region("back.png", 155, 298, 170, 314), region("solved.png", 155, 298, 170, 314));
    std::set<uint32_t> status_colours;
    for (uint32_t c : region("back.png", 155, 298, 300, 314)) status_colours.insert(c);
    EXPECT_TRUE(status_colours.count(0xFFFFFF) && status_colours.count(0xAA0000));  // the letter, the red mark
    // F1: the explanation box (70, 86)-(570, 251), "按任意键返回" at (280, 231).
    const RgbImage ex = image("explained.png");
    EXPECT_EQ(ex.at(70, 86), green);
    EXPECT_EQ(ex.at(570, 251), green);
    EXPECT_EQ(ex.at(69, 86), black);
    EXPECT_EQ(ex.at(571, 251), black);
    EXPECT_EQ(ex.at(70, 252), black);
    int prompt_ink = 0;
    for (uint32_t c : region("explained.png", 280, 231, 375, 246)) prompt_ink += c == 0xFFFFFF;
    EXPECT_GT(prompt_ink, 40);
    EXPECT_EQ(region("after.png", 51, 18, 586, 314), region("back.png", 51, 18, 586, 314));
    // Esc: the score box.
    const RgbImage score = image("score.png");
    EXPECT_EQ(score.at(150, 71), green);
    EXPECT_EQ(score.at(450, 221), green);
    EXPECT_EQ(score.at(149, 71), black);
}

TEST_F(CourseRun, EveryPagingKeyRingsTheBellOnAOneQuestionExercise)
{
    // 综合练习, 练习<十>: one question.
    const RunResult r = play("Right Right Enter Up Enter PgDn PgUp Enter Down Up Esc Space Esc Enter");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count(r.trace, " bell\n"), 5) << r.trace;
}

TEST_F(CourseRun, AFileThatCannotBeOpenedLeadsBackToTheMainMenu)
{
    ASSERT_EQ(play(shot("menu.png")).status, 0);
    std::remove(path("learn1.dat").c_str());
    const RunResult r = play("Enter Enter" + shot("after.png"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.trace.find("out can't open learn1.dat"), std::string::npos) << r.trace;
    EXPECT_EQ(region("after.png", 0, 0, 639, 347), region("menu.png", 0, 0, 639, 347));
}

TEST_F(CourseRun, ThePreviewDrawsAPageAsThePagerAndTheRunnerShowIt)
{
    ASSERT_EQ(play("Enter Enter" + shot("lesson.png") + "Esc Right Enter Enter" + shot("question.png")).status, 0);
    for (const auto& [file, page, shot_name] : {std::tuple{"learn1.dat", "比喻 1", "lesson.png"},
                                                 {"train21.dat", "1", "question.png"}}) {
        const std::string out = path(std::string("preview_") + shot_name);
        const std::string cmd = std::string(BUILD_DIR) + "/course_preview_color '" + path(file) + "' " + page + " '" +
                                out + "' >/dev/null 2>&1";
        ASSERT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 0) << cmd;
        // The screen the pager or the runner draws; outside it the program still shows the menu's frame.
        EXPECT_EQ(region(std::string("preview_") + shot_name, 14, 14, 625, 333), region(shot_name, 14, 14, 625, 333))
            << file;
    }
}

}  // namespace
