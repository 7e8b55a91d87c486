#include "tools/course_source.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>

#include "course/content.h"

#include "tools/gb_convert.h"

std::string join_lines(const std::vector<std::string>& lines, std::vector<size_t>* starts)
{
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += "$$";
        if (starts) starts->push_back(out.size());
        out += lines[i];
    }
    return out;
}

namespace {

std::vector<std::string> split_lines(const std::string& page)
{
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < page.size(); ++i) {
        if (page[i] == '$' && i + 1 < page.size() && page[i + 1] == '$') {
            lines.emplace_back();
            ++i;
        } else {
            lines.back() += page[i];
        }
    }
    return lines;
}

// The renderer draws no control character: a Tab or any other in a line is
// refused where it stands (the line is still read, so that no other fault follows from it).
void check_control_characters(const std::string& line, int line_no, std::vector<SourceFault>& faults)
{
    int column = 0;
    for (const char c : line) {
        const auto b = static_cast<unsigned char>(c);
        if ((b & 0xC0) != 0x80) ++column;  // a character starts here
        if (b >= 0x20 && b != 0x7F) continue;
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X", b);
        faults.push_back({line_no, -1,
                          b == '\t' ? fault_text(FaultKind::tab) : fault_text(FaultKind::control_character, {code}),
                          column});
        return;
    }
}

}  // namespace

bool course_file_kind(const std::string& file_name, const CourseKind*& kind, int& group)
{
    const std::string base = file_name.substr(file_name.find_last_of('/') + 1);
    for (const CourseKind* k : {&lesson_kind, &unit_exercise_kind, &review_exercise_kind}) {
        for (int g = 1; g <= 4; ++g) {
            const std::string name = k->files[g - 1].name;
            const std::string stem = name.substr(0, name.size() - 4);
            if (base == name || base == stem || base == stem + ".txt") {
                kind = k;
                group = g;
                return true;
            }
        }
    }
    return false;
}

const std::vector<std::string>& course_topic_names(const CourseKind& kind)
{
    static const std::vector<std::string> figures = {"比喻", "借代", "比拟", "夸张", "对比", "对偶",
                                                     "排比", "反复", "反语", "引用", "设问", "反问"};
    static const std::vector<std::string> lessons = [] {
        auto v = figures;
        v.push_back("综合知识");
        return v;
    }();
    static const std::vector<std::string> reviews = {"练习<一>", "练习<二>", "练习<三>", "练习<四>", "练习<五>",
                                                     "练习<六>", "练习<七>", "练习<八>", "练习<九>", "练习<十>"};
    return kind.menu_entry == 1 ? lessons : kind.menu_entry == 2 ? figures : reviews;
}

bool parse_course_source(const std::string& text, const CourseKind& kind, CourseSource& source,
                         std::vector<SourceFault>& faults)
{
    source = CourseSource{};
    std::istringstream in(text);
    std::string line;
    int line_no = 0;
    const size_t before = faults.size();
    while (std::getline(in, line)) {
        ++line_no;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("//", 0) == 0) continue;
        check_control_characters(line, line_no, faults);
        if (line.rfind("==", 0) == 0) {
            std::istringstream words(line.substr(2));
            std::string word, arg;
            words >> word;
            std::getline(words >> std::ws, arg);
            if (word == "topic") {
                source.topics.push_back({arg, line_no, {}});
                continue;
            }
            if (source.topics.empty()) {
                faults.push_back({line_no, -1, fault_text(FaultKind::page_before_topic)});
                continue;
            }
            SourcePage page;
            page.line_no = line_no;
            if (word == "page" && !kind.exercise) {
                page.role = SourcePage::lesson;
            } else if (word == "stem" && kind.exercise) {
                page.role = SourcePage::stem;
            } else if (word == "question" && kind.exercise) {
                page.role = SourcePage::question;
                if (arg.size() != 1 || arg[0] < 'a' || arg[0] > 'j') {
                    faults.push_back({line_no, -1, fault_text(FaultKind::answer_not_letter, {arg})});
                    continue;
                }
                page.answer = arg[0];
            } else if (word == "explain" && kind.exercise) {
                page.role = SourcePage::explanation;
            } else {
                faults.push_back({line_no, -1,
                                  fault_text(FaultKind::unknown_line,
                                             {line, kind.exercise ? "== topic, == stem, == question X, == explain"
                                                                  : "== topic, == page"})});
                continue;
            }
            source.topics.back().pages.push_back(page);
            continue;
        }
        if (source.topics.empty() || source.topics.back().pages.empty()) {
            if (!line.empty()) faults.push_back({line_no, -1, fault_text(FaultKind::text_before_page)});
            continue;
        }
        source.topics.back().pages.back().lines.push_back(line);
    }
    for (SourceTopic& t : source.topics)
        for (SourcePage& p : t.pages)
            while (!p.lines.empty() && p.lines.back().empty()) p.lines.pop_back();
    return faults.size() == before;
}

std::vector<std::string> course_pages_gb(const CourseSource& source, const CourseKind& kind,
                                         std::vector<SourceFault>& faults)
{
    std::vector<std::string> pages;
    for (const SourceTopic& t : source.topics) {
        std::string key;
        for (const SourcePage& p : t.pages) {
            std::vector<std::string> gb_lines;
            for (size_t i = 0; i < p.lines.size(); ++i) {
                std::string gb;
                FaultText what;
                if (!utf8_to_gb(p.lines[i], gb, what))
                    faults.push_back({p.line_no + 1 + static_cast<int>(i), static_cast<int>(pages.size()), what});
                gb_lines.push_back(gb);
            }
            pages.push_back(join_lines(gb_lines));
            if (p.role == SourcePage::question) key += p.answer;
        }
        if (kind.exercise) pages.push_back(key);
    }
    return pages;
}

std::string course_file_bytes(const std::vector<std::string>& pages_gb)
{
    std::string out;
    for (const std::string& p : pages_gb) out += p + "*";
    mask_course_bytes(out.data(), static_cast<long>(out.size()));
    return out;
}

CompiledCourse compile_course(const std::string& text, const CourseKind& kind, int group,
                              const std::vector<uint8_t>& font16)
{
    CompiledCourse c;
    c.parsed = parse_course_source(text, kind, c.source, c.faults);
    if (!c.parsed) return c;
    c.pages_gb = course_pages_gb(c.source, kind, c.faults);
    check_course(c.source, c.pages_gb, kind, group, font16, c.faults);
    if (c.faults.empty()) c.bytes = course_file_bytes(c.pages_gb);
    return c;
}

bool decompile_course(const std::string& file_bytes, const CourseKind& kind, int group, std::string& source,
                      std::string& error)
{
    std::string plain = file_bytes;
    mask_course_bytes(plain.data(), static_cast<long>(plain.size()));
    std::vector<std::string> pages;
    size_t start = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
        if (plain[i] != '*') continue;
        pages.push_back(plain.substr(start, i - start));
        start = i + 1;
    }
    if (start < plain.size()) pages.push_back(plain.substr(start));
    std::ostringstream out;
    size_t next = 0;
    auto take = [&](std::string& page) {
        if (next >= pages.size()) return false;
        page = pages[next++];
        return true;
    };
    auto put_lines = [&](const std::string& page) {
        if (page.empty()) return;
        for (const std::string& l : split_lines(page)) out << gb_to_utf8(l) << "\n";
    };
    for (int t = 0; t < kind.topic_count; ++t) {
        if (course_group(kind, t) != group) continue;
        const TopicEntry& te = kind.topics[t];
        out << "== topic " << course_topic_names(kind)[t] << "\n";
        if (!kind.exercise) {
            for (int p = 0; p < te.count; ++p) {
                std::string page;
                if (!take(page)) return error = "the file ends before " + course_topic_names(kind)[t] + "'s pages", false;
                out << "== page\n";
                put_lines(page);
            }
            continue;
        }
        const size_t first = next;
        if (first + 2 * te.count + 2 > pages.size())
            return error = "the file ends before " + course_topic_names(kind)[t] + "'s pages", false;
        const std::string& key = pages[first + 2 * te.count + 1];
        if (static_cast<int>(key.size()) < te.count)
            return error = course_topic_names(kind)[t] + "'s answer key is shorter than its questions", false;
        std::string page;
        take(page);
        out << "== stem\n";
        put_lines(page);
        for (int q = 0; q < te.count; ++q) {
            take(page);
            out << "== question " << key[q] << "\n";
            put_lines(page);
            take(page);
            out << "== explain\n";
            put_lines(page);
        }
        take(page);  // the answer key, made again from the questions' letters
    }
    source = out.str();
    return true;
}
