#include "tools/fault_text.h"

#include <cstdlib>

namespace {

struct Words {
    FaultKind kind;
    const char* en;  // {N} the argument N; {N:unit} the number N with its unit, counted
    const char* zh;
};

const char* const fixed_en = ": the tutorial's tables fix how many each topic has; change what is on them, not how many";

const Words words[] = {
    {FaultKind::tab, "a Tab: the screen has no tab stops; write spaces, or the full-width space 　",
     "制表符（Tab）：屏幕上没有制表位，请用空格或全角空格　"},
    {FaultKind::control_character, "the control character {0}: the screen cannot show it", "控制字符 {0}：屏幕无法显示"},
    {FaultKind::page_before_topic, "a page before the first \"== topic\"", "第一个“== topic”之前不能有页"},
    {FaultKind::answer_not_letter, "the answer \"{0}\" is not one letter from a to j", "答案“{0}”不是 a 到 j 中的一个字母"},
    {FaultKind::unknown_line, "unknown line \"{0}\" ({1})", "无法识别的行“{0}”（可用的有：{1}）"},
    {FaultKind::text_before_page, "text before the first page", "第一页之前不能有文字"},
    {FaultKind::not_utf8, "the line is not UTF-8", "这一行不是 UTF-8 编码"},
    {FaultKind::not_gb2312, "\"{0}\" cannot be written in GB2312", "“{0}”不在 GB2312 字符集中"},
    {FaultKind::page_count, "{0} has {1} pages, not {2}", "{0}应有 {1} 页，这里有 {2} 页：页数由教学软件的表格规定，只能改页上的内容"},
    {FaultKind::question_count, "{0} has {1} questions, not {2}",
     "{0}应有 {1} 道题，这里有 {2} 道：题数由教学软件的表格规定，只能改题的内容"},
    {FaultKind::stem_first, "an exercise begins with its \"== stem\"", "练习要以题干“== stem”开始"},
    {FaultKind::question_then_explain, "each \"== question\" is followed by its \"== explain\"",
     "每个“== question”之后要有它的讲解“== explain”"},
    {FaultKind::last_question_unexplained, "the last question has no \"== explain\"", "最后一题没有讲解“== explain”"},
    {FaultKind::star_in_text, "'*' ends a page; it cannot stand in the text", "“*”表示一页结束，不能写在正文里"},
    {FaultKind::mark_open, "a '#' region is not closed", "“#”不成对：强调没有结束"},
    {FaultKind::flash_open, "an '@' flash is not closed", "“@”不成对：闪烁没有结束"},
    {FaultKind::too_many_marks, "more than 30 '#' on one page", "一页里的“#”超过 30 个"},
    {FaultKind::not_in_font, "\"{0}\" is not in the 16-dot font", "“{0}”不在 16 点阵字库里"},
    {FaultKind::answer_not_shown, "the answer {0} is none of the options shown ({1})", "答案 {0} 不是列出的选项（{1}）之一"},
    {FaultKind::stem_draws_options, "the stem already draws the options after '~'; a question cannot draw its own",
     "题干已经在“~”之后列出选项，各题不能再列自己的选项"},
    {FaultKind::options_other_cells,
     "its options (after '~') cover other places than those of the question at line {0}: the band is not cleared "
     "between questions, so give every question's options the same shape (pad with full-width spaces 　)",
     "这题的选项（“~”之后）与第 {0} 行那道题的选项所占位置不同：换题时选项行不清除，所以每题的选项要排得一样（用全角空格　补齐）"},
    {FaultKind::topic_name, "topic {0} is {1}, not {2}", "第 {0} 个专题应是{1}，不是{2}"},
    {FaultKind::topic_count, "{0} holds {1} topics, not {2}", "{0} 应有 {1} 个专题，这里有 {2} 个"},
    {FaultKind::file_too_big, "{0} would be {1} bytes, more than the {2} of the course buffer",
     "{0} 将有 {1} 字节，超过课程缓冲区的 {2} 字节"},
    {FaultKind::page_table_full, "more pages than the page table holds", "页数超过了页表的容量"},
    {FaultKind::file_page_count, "{0} holds {1} pages, not {2}", "{0} 应有 {1} 页，这里有 {2} 页"},
    {FaultKind::no_options_line, "no '~' here: {0} has no options line on the page", "这里不能用“~”：{0}在这一页上没有选项行"},
    {FaultKind::line_too_long, "the line is too long: it reaches x {0}, past {1} ({2}): {3:character} too many",
     "这一行太长：到了 x {0}，超过了 {1}（{2}）：多了 {3} 个字"},
    {FaultKind::text_too_low, "the text runs too low: a line reaches y {0}, below {1} ({2}): {3:line} too many",
     "文字太靠下：有一行到了 y {0}，低于 {1}（{2}）：多了 {3} 行"},
    {FaultKind::page_label, "{0} page {1}", "{0} 第 {1} 页"},
    {FaultKind::stem_label, "{0} stem", "{0} 题干"},
    {FaultKind::question_label, "{0} question {1}", "{0} 第 {1} 题"},
    {FaultKind::explanation_label, "{0} question {1}'s explanation", "{0} 第 {1} 题的讲解"},
    {FaultKind::key_label, "{0} answer key", "{0} 答案页"},
};

std::string fill(const char* text, const std::vector<FaultArg>& args, bool english)
{
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (*p != '{') {
            out += *p;
            continue;
        }
        char* end = nullptr;
        const auto n = static_cast<size_t>(std::strtoul(p + 1, &end, 10));
        std::string unit;
        if (*end == ':')
            for (++end; *end && *end != '}'; ++end) unit += *end;
        const std::string arg = n >= args.size() ? "" : english ? args[n].en : args[n].zh;
        out += arg;
        if (!unit.empty() && english) out += " " + unit + (arg == "1" ? "" : "s");
        p = *end ? end : end - 1;
    }
    return out;
}

}  // namespace

FaultText fault_text(FaultKind kind, const std::vector<FaultArg>& args)
{
    for (const Words& w : words) {
        if (w.kind != kind) continue;
        FaultText t{fill(w.en, args, true), fill(w.zh, args, false)};
        if (kind == FaultKind::page_count || kind == FaultKind::question_count) t.en += fixed_en;
        return t;
    }
    return {"?", "?"};
}
