// The course compiler: round trips, and a small bad source for each check.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "tools/course_source.h"

namespace {

// A source that passes every check, for file group g of a kind.
std::string valid_source(const CourseKind& kind, int g)
{
    std::string s;
    for (int t = 0; t < kind.topic_count; ++t) {
        if (course_group(kind, t) != g) continue;
        s += "== topic " + course_topic_names(kind)[t] + "\n";
        const TopicEntry& e = kind.topics[t];
        if (!kind.exercise) {
            for (int p = 0; p < e.count; ++p) s += "== page\n#比喻#是打比方。\n\n@#本体#@和#喻体#。\n";
            continue;
        }
        s += "== stem\n选出正确的一项。\n";
        for (int q = 0; q < e.count; ++q)
            s += std::string("== question ") + static_cast<char>('a' + q % 4) + "\n下面的句子用了什么修辞？\n== explain\n是比喻。\n";
    }
    return s;
}

struct Compiled {
    std::vector<SourceFault> faults;
    std::vector<std::string> pages;
};

Compiled compile(const std::string& text, const CourseKind& kind, int g, const std::vector<uint8_t>& font = {})
{
    Compiled c;
    CourseSource source;
    if (!parse_course_source(text, kind, source, c.faults)) return c;
    c.pages = course_pages_gb(source, kind, c.faults);
    check_course(source, c.pages, kind, g, font, c.faults);
    return c;
}

std::string first_fault(const Compiled& c)
{
    if (c.faults.empty()) return "";
    const SourceFault& f = c.faults.front();
    return std::to_string(f.line_no) + ": page " + std::to_string(f.page) + ": " + f.what;
}

TEST(CourseCompiler, SourceToDataFileToSourceGivesTheSameSource)
{
    for (const auto& [kind, g] : {std::pair{&lesson_kind, 2}, {&unit_exercise_kind, 3}, {&review_exercise_kind, 4}}) {
        const std::string text = valid_source(*kind, g);
        const Compiled c = compile(text, *kind, g);
        ASSERT_TRUE(c.faults.empty()) << first_fault(c);
        EXPECT_EQ(static_cast<int>(c.pages.size()), kind->files[g - 1].pages);
        std::string back, error;
        ASSERT_TRUE(decompile_course(course_file_bytes(c.pages), *kind, g, back, error)) << error;
        EXPECT_EQ(back, text) << kind->files[g - 1].name;
    }
}

TEST(CourseCompiler, TheAnswerKeyPageIsMadeFromTheQuestionsLetters)
{
    const Compiled c = compile(valid_source(unit_exercise_kind, 3), unit_exercise_kind, 3);
    ASSERT_TRUE(c.faults.empty()) << first_fault(c);
    EXPECT_EQ(c.pages[9], "abcd");  // 排比: stem, 4 questions with their explanations, then the key
    const std::string bytes = course_file_bytes(c.pages);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), static_cast<unsigned char>(c.pages[0][0]));  // offset 0 XOR 0
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), static_cast<unsigned char>(c.pages[0][1] ^ 1));
}

TEST(CourseCompiler, EachCheckNamesTheLineAndTheFault)
{
    using Edit = std::function<std::string(std::string)>;
    auto replace_first = [](std::string from, std::string to) -> Edit {
        return [=](std::string s) { return s.replace(s.find(from), from.size(), to); };
    };
    struct Case {
        const char* what;
        const CourseKind* kind;
        int group;
        Edit edit;
        const char* fault;
    } cases[] = {
        {"not GB2312", &lesson_kind, 2, replace_first("是打比方", "是打比方한"), "cannot be written in GB2312"},
        {"a page too many", &lesson_kind, 2, [](std::string s) { return s.insert(s.find("== topic 对比"), "== page\n多\n"); },
         "夸张 has 2 pages, not 3: the tutorial's tables fix how many"},
        {"a topic missing", &lesson_kind, 2, [](std::string s) { return s.substr(0, s.find("== topic 对偶")); },
         "learn2.dat holds 3 topics, not 2"},
        {"topics out of order", &lesson_kind, 2, replace_first("== topic 对比", "== topic 对偶"),
         "topic 5 is 对比, not 对偶"},
        {"over the buffer", &lesson_kind, 2,
         replace_first("是打比方。", "是打比方。\n" + std::string(5000, 'x').insert(30, "\n")),
         "the line is too long"},
        {"answer beyond j", &unit_exercise_kind, 3, replace_first("== question a", "== question k"),
         "the answer \"k\" is not one letter from a to j"},
        {"region left open", &lesson_kind, 2, replace_first("#比喻#", "#比喻"), "a '#' region is not closed"},
        {"flash left open", &lesson_kind, 2, replace_first("@#本体#@", "@#本体#"), "an '@' flash is not closed"},
        {"more than 30 marks", &lesson_kind, 2, replace_first("#比喻#", std::string(32, '#')), "more than 30 '#'"},
        {"a star in the text", &lesson_kind, 2, replace_first("打比方", "打*比方"), "'*' ends a page"},
        {"too wide", &lesson_kind, 2, replace_first("是打比方。", "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四"),
         "the line is too long: it reaches x 587, past 586 (the lesson page, above its label line): 1 character too many"},
        {"too low", &lesson_kind, 2, replace_first("是打比方。", "一\n二\n三\n四\n五\n六\n七\n八\n九\n十\n十一\n十二\n十三\n十四\n十五"),
         "the text runs too low: a line reaches y 327, below 297 (the lesson page, above its label line): 2 lines too many"},
        {"options where the rows leave no room", &unit_exercise_kind, 3,
         replace_first("什么修辞？", "什么修辞？\n~A. 排比  B. 对偶"), "no '~' here"},
        {"stem over the question", &unit_exercise_kind, 3, replace_first("选出正确的一项。", "一\n二\n三"),
         "the stem ends above the question"},
        {"explanation too wide", &unit_exercise_kind, 3,
         replace_first("是比喻。", "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一"), "past 569"},
        {"explanation missing", &unit_exercise_kind, 3,
         [](std::string s) { return s.substr(0, s.rfind("== explain")); }, "the last question has no"},
        {"text before a page", &lesson_kind, 2, [](std::string s) { return "你好\n" + s; }, "text before the first page"},
        {"unknown directive", &lesson_kind, 2, replace_first("== page", "== pgae"), "unknown line"},
    };
    for (const Case& c : cases) {
        const Compiled r = compile(c.edit(valid_source(*c.kind, c.group)), *c.kind, c.group);
        ASSERT_FALSE(r.faults.empty()) << c.what;
        EXPECT_NE(first_fault(r).find(c.fault), std::string::npos) << c.what << ": " << first_fault(r);
        EXPECT_GT(r.faults.front().line_no, 0) << c.what;
    }
}

// A fault as the command line shows it: line, column, the page as the screen numbers it, what.
std::string located(const Compiled& c)
{
    if (c.faults.empty()) return "";
    const SourceFault& f = c.faults.front();
    return std::to_string(f.line_no) + (f.column ? ":" + std::to_string(f.column) : "") + ": " +
           (f.where.empty() ? "" : f.where + ": ") + f.what;
}

TEST(CourseCompiler, FaultsStandWhereTheyAreWithThePageAsTheScreenNumbersIt)
{
    auto edit = [](const CourseKind& kind, int g, const std::string& from, const std::string& to, int nth = 0) {
        std::string s = valid_source(kind, g);
        size_t at = s.find(from);
        while (nth-- > 0) at = s.find(from, at + 1);
        return compile(s.replace(at, from.size(), to), kind, g);
    };
    // Every question of 比喻's file shows the options A to D; 明喻 (question 2) has the answer b.
    std::string four = valid_source(unit_exercise_kind, 1);
    const std::string q = "下面的句子用了什么修辞？\n";
    for (size_t at = four.find(q); at != std::string::npos; at = four.find(q, at + 1))
        four.replace(at, q.size(), q + "~A．一　B．二　C．三　D．四\n");
    const std::string stem_options = [&] {
        std::string s = valid_source(unit_exercise_kind, 1);
        return s.replace(s.find("选出正确的一项。\n"), 25, "选出正确的一项。\n~A．比喻　B．借代　C．夸张\n");
    }();
    struct Case {
        const char* what;
        Compiled result;
        const char* fault;
    } cases[] = {
        {"a Tab", edit(lesson_kind, 2, "是打比方", "是\t打比方"),
         "3:6: a Tab: the screen has no tab stops; write spaces, or the full-width space 　"},
        {"another control character", edit(lesson_kind, 2, "打比方", "打比\x07方", 1), "7:8: the control character 0x07"},
        {"a '#' left open on a later line", edit(lesson_kind, 2, "#喻体#", "#喻体"),
         "5: 夸张 page 1: a '#' region is not closed"},
        {"an '@' left open", edit(lesson_kind, 2, "@#本体#@", "#本体#@", 2), "14: 对比 page 1: an '@' flash is not closed"},
        {"an answer beyond the question's options",
         compile(std::string(four).replace(four.find("== question b"), 13, "== question e"), unit_exercise_kind, 1),
         "the answer e is none of the options shown (A, B, C, D)"},
        {"an answer beyond the stem's options", compile(stem_options, unit_exercise_kind, 1),
         "the answer d is none of the options shown (A, B, C)"},
        {"a question's layout", edit(unit_exercise_kind, 1, q, q + "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三\n", 2),
         "比喻 question 3: the line is too long"},
        {"an explanation's layout", edit(unit_exercise_kind, 1, "是比喻。", "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一"),
         "比喻 question 1's explanation: the line is too long: it reaches x 575, past 569 (the explanation box): 1 character too many"},
    };
    for (const Case& c : cases) EXPECT_NE(located(c.result).find(c.fault), std::string::npos) << c.what << ": " << located(c.result);
}

TEST(CourseCompiler, OptionsAfterTheJumpMustEndAboveTheStatusLine)
{
    // 比喻's options line is at y 246: three lines fit (246, 264, 282), a fourth does not.
    std::string s = valid_source(unit_exercise_kind, 1);
    const std::string q = "下面的句子用了什么修辞？\n";
    for (size_t at = s.find(q); at != std::string::npos; at = s.find(q, at + 1))
        s.replace(at, q.size(), q + "~A. 甲  B. 乙\nC. 丙\nD. 丁\n");
    EXPECT_TRUE(compile(s, unit_exercise_kind, 1).faults.empty()) << first_fault(compile(s, unit_exercise_kind, 1));
    s.replace(s.find("D. 丁\n"), 6, "D. 丁\n戊\n");
    const Compiled r = compile(s, unit_exercise_kind, 1);
    ASSERT_FALSE(r.faults.empty());
    EXPECT_NE(first_fault(r).find("below 297"), std::string::npos) << first_fault(r);
    EXPECT_EQ(r.faults.front().page, 1);
}

TEST(CourseCompiler, OptionsAreDrawnByTheStemOrByEveryQuestionInTheSameShape)
{
    // The band after '~' is not cleared between questions.
    const std::string q = "下面的句子用了什么修辞？\n";
    auto with_options = [&](const std::vector<std::string>& per_question, const std::string& stem_options) {
        std::string s = valid_source(unit_exercise_kind, 1);
        size_t n = 0;
        for (size_t at = s.find(q); at != std::string::npos; at = s.find(q, at + 1), ++n)
            s.replace(at, q.size(), q + (n < per_question.size() ? per_question[n] : per_question.back()));
        if (!stem_options.empty()) s.replace(s.find("选出正确的一项。\n"), 25, "选出正确的一项。\n" + stem_options);
        return first_fault(compile(s, unit_exercise_kind, 1));
    };
    const std::string four = "~A．一　B．二　C．三　D．四\n";
    EXPECT_EQ(with_options({four}, ""), "");                                    // every question the same shape
    EXPECT_EQ(with_options({"\n"}, "~A．比喻　B．借代　C．夸张　D．对比\n"), "");  // the stem draws them for all
    EXPECT_NE(with_options({four, "~A．一二　B．二　C．三　D．四\n"}, "").find("cover other places"), std::string::npos);
    EXPECT_NE(with_options({four}, "~A．比喻　B．借代　C．夸张　D．对比\n").find("the stem already draws the options"),
              std::string::npos);
}

TEST(CourseCompiler, AQuestionWithoutAnOptionsLineStopsAboveTheStatusLine)
{
    // 排比 (rows 3, 15, 5): the question from y 106, no '~'; ten lines end at 283, an eleventh at 301.
    std::string s = valid_source(unit_exercise_kind, 3);
    const std::string q = "下面的句子用了什么修辞？\n";
    s.replace(s.find(q), q.size(), q + "二\n三\n四\n五\n六\n七\n八\n九\n十\n");
    EXPECT_TRUE(compile(s, unit_exercise_kind, 3).faults.empty()) << first_fault(compile(s, unit_exercise_kind, 3));
    s.replace(s.find("十\n"), 4, "十\n十一\n");
    EXPECT_NE(first_fault(compile(s, unit_exercise_kind, 3)).find("below 297"), std::string::npos)
        << first_fault(compile(s, unit_exercise_kind, 3));
}

TEST(CourseCompiler, EveryCharacterMustBeInThe16DotFont)
{
    // A font of one record: 比 (B1C8).
    std::vector<uint8_t> font = {1, 0, 0xB1, 0xC8};
    font.resize(2 + 34, 0);
    const Compiled r = compile(valid_source(lesson_kind, 2), lesson_kind, 2, font);
    ASSERT_FALSE(r.faults.empty());
    EXPECT_NE(first_fault(r).find("is not in the 16-dot font"), std::string::npos) << first_fault(r);
}

TEST(CourseCompiler, TheCommandLineReportsFileLineAndThePageAndLeavesNoOldOutput)
{
    const std::string dir = "/tmp/rhetoric-coursec";
    std::filesystem::create_directories(dir);
    std::string s = valid_source(lesson_kind, 2);
    s.replace(s.find("#比喻#"), 8, "#比喻");
    std::ofstream(dir + "/learn2.txt") << s;
    std::ofstream(dir + "/learn2.dat") << "the text of before";
    const std::string cmd = std::string(BUILD_DIR) + "/coursec " + dir + "/learn2.txt " + dir + "/learn2.dat 2>" + dir + "/err";
    const int raw = std::system(cmd.c_str());
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    std::ifstream err(dir + "/err");
    std::string line;
    std::getline(err, line);
    EXPECT_EQ(line, dir + "/learn2.txt:3: 夸张 page 1: a '#' region is not closed");
    EXPECT_FALSE(std::filesystem::exists(dir + "/learn2.dat")) << "a failed compile leaves its old output";
}

}  // namespace
