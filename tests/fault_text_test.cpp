// The compiler's faults in Chinese for the studio: every kind has its words in
// both languages, and a broken source gives the same fault, line and page in each.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "tools/course_source.h"
#include "tools/fault_text.h"

namespace {

TEST(FaultText, EveryKindHasItsWordsInBothLanguages)
{
    for (int k = 0; k <= static_cast<int>(FaultKind::key_label); ++k) {
        const FaultText t = fault_text(static_cast<FaultKind>(k), {"甲", "2", "3", "4"});
        EXPECT_NE(t.en, "?") << "kind " << k;
        EXPECT_NE(t.zh, "?") << "kind " << k;
        EXPECT_NE(t.en, t.zh) << "kind " << k;
    }
}

TEST(FaultText, ArgumentsStandInTheirPlacesAndCountsInEnglishAgree)
{
    struct Case {
        FaultKind kind;
        std::vector<FaultArg> args;
        const char* en;
        const char* zh;
    } cases[] = {
        {FaultKind::line_too_long, {"587", "586", {"the box", "框里"}, "1"},
         "the line is too long: it reaches x 587, past 586 (the box): 1 character too many",
         "这一行太长：到了 x 587，超过了 586（框里）：多了 1 个字"},
        {FaultKind::text_too_low, {"327", "297", {"the box", "框里"}, "2"},
         "the text runs too low: a line reaches y 327, below 297 (the box): 2 lines too many",
         "文字太靠下：有一行到了 y 327，低于 297（框里）：多了 2 行"},
        {FaultKind::not_gb2312, {"한"}, "\"한\" cannot be written in GB2312", "“한”不在 GB2312 字符集中"},
        {FaultKind::question_label, {"比喻", "3"}, "比喻 question 3", "比喻 第 3 题"},
    };
    for (const Case& c : cases) {
        const FaultText t = fault_text(c.kind, c.args);
        EXPECT_EQ(t.en, c.en);
        EXPECT_EQ(t.zh, c.zh);
    }
}

// The built course file 比喻's unit exercise is in, back to its source.
std::string unit_exercise_source()
{
    std::ifstream in(std::string(BUILD_DIR) + "/data/train21.dat", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string source, error;
    EXPECT_TRUE(decompile_course(bytes, unit_exercise_kind, 1, source, error)) << error;
    return source;
}

TEST(FaultText, ABrokenSourceSaysItsFaultInChineseOnTheSameLine)
{
    const std::string good = unit_exercise_source();
    ASSERT_TRUE(compile_course(good, unit_exercise_kind, 1, {}).faults.empty());
    struct Case {
        const char* what;
        std::string after, line;  // the line put in after the first line that is `after`
        const char* zh;
        const char* where_zh;
    } cases[] = {
        {"an answer beyond j", "== explain", "== question k", "答案“k”不是 a 到 j 中的一个字母", ""},
        {"an unpaired #", "== explain", "是#比喻。", "“#”不成对", "比喻 第 1 题的讲解"},
        {"a character outside GB2312", "== explain", "是比喻한。", "不在 GB2312 字符集中", "比喻 第 1 题的讲解"},
        {"a star in the text", "== stem", "选出*一项。", "“*”表示一页结束", "比喻 题干"},
    };
    for (const Case& c : cases) {
        std::string text = good;
        const size_t at = text.find("\n", text.find(c.after + "\n")) + 1;
        text.insert(at, c.line + "\n");
        int line = 1;
        for (size_t i = 0; i < at; ++i) line += text[i] == '\n';
        const CompiledCourse r = compile_course(text, unit_exercise_kind, 1, {});
        ASSERT_FALSE(r.faults.empty()) << c.what;
        const auto found = std::find_if(r.faults.begin(), r.faults.end(), [&](const SourceFault& f) {
            return f.what_zh.find(c.zh) != std::string::npos;
        });
        ASSERT_NE(found, r.faults.end()) << c.what << ": " << r.faults.front().what_zh;
        EXPECT_EQ(found->where_zh, c.where_zh) << c.what;
        EXPECT_EQ(found->line_no, line) << c.what;
        EXPECT_FALSE(found->what.empty()) << c.what;
        EXPECT_TRUE(r.bytes.empty()) << c.what << ": a source with a fault gives no data file";
    }
}

}  // namespace
