#include "tools/course_source.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>

#include "tools/course_layout.h"
#include "tools/gb2312.h"

namespace {


// Unicode to GB2312 and back. The two symbols the C library maps to unusual
// characters are also written, and read back, as the ones people type.
struct GbMaps {
    std::map<uint32_t, uint16_t> to_gb;
    std::map<uint16_t, uint32_t> to_unicode;
};

const GbMaps& gb_maps()
{
    static const GbMaps maps = [] {
        GbMaps m;
        for (const GbChar& c : gb2312_chars()) {
            m.to_gb[c.unicode] = c.code;
            m.to_unicode[c.code] = c.unicode;
        }
        m.to_gb[0x00B7] = 0xA1A4;
        m.to_gb[0x2014] = 0xA1AA;
        m.to_unicode[0xA1A4] = 0x00B7;
        m.to_unicode[0xA1AA] = 0x2014;
        return m;
    }();
    return maps;
}

void put_utf8(std::string& out, uint32_t u)
{
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// One UTF-8 line to GB2312; false at a character it cannot hold, named in what.
bool utf8_to_gb(const std::string& line, std::string& out, std::string& what)
{
    for (size_t i = 0; i < line.size();) {
        const auto b = static_cast<unsigned char>(line[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= line.size()) {
            what = "the line is not UTF-8";
            return false;
        }
        uint32_t u = b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) u = (u << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3F);
        const auto it = gb_maps().to_gb.find(u);
        if (it == gb_maps().to_gb.end()) {
            what = "\"" + line.substr(i, static_cast<size_t>(extra) + 1) + "\" cannot be written in GB2312";
            return false;
        }
        out += static_cast<char>(it->second >> 8);
        out += static_cast<char>(it->second & 0xFF);
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

std::string gb_to_utf8(const std::string& gb)
{
    std::string out;
    for (size_t i = 0; i < gb.size(); ++i) {
        const auto b = static_cast<unsigned char>(gb[i]);
        if (b >= 0xA1 && i + 1 < gb.size()) {
            const uint16_t code = static_cast<uint16_t>((b << 8) | static_cast<unsigned char>(gb[i + 1]));
            const auto it = gb_maps().to_unicode.find(code);
            if (it != gb_maps().to_unicode.end()) {
                put_utf8(out, it->second);
                ++i;
                continue;
            }
        }
        out += static_cast<char>(b);
    }
    return out;
}

// The screen lines of a page, joined by the line step.
std::string join_lines(const std::vector<std::string>& lines, std::vector<size_t>* starts = nullptr)
{
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += "$$";
        if (starts) starts->push_back(out.size());
        out += lines[i];
    }
    return out;
}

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
                faults.push_back({line_no, -1, "a page before the first \"== topic\""});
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
                    faults.push_back({line_no, -1, "the answer \"" + arg + "\" is not one letter from a to j"});
                    continue;
                }
                page.answer = arg[0];
            } else if (word == "explain" && kind.exercise) {
                page.role = SourcePage::explanation;
            } else {
                faults.push_back({line_no, -1,
                                  "unknown line \"" + line + "\" (" +
                                      (kind.exercise ? "== topic, == stem, == question X, == explain"
                                                     : "== topic, == page") +
                                      ")"});
                continue;
            }
            source.topics.back().pages.push_back(page);
            continue;
        }
        if (source.topics.empty() || source.topics.back().pages.empty()) {
            if (!line.empty()) faults.push_back({line_no, -1, "text before the first page"});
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
                std::string gb, what;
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

void check_course(const CourseSource& source, const std::vector<std::string>& pages_gb, const CourseKind& kind,
                  int group, const std::vector<uint8_t>& font16, std::vector<SourceFault>& faults)
{
    const CourseFile& file = kind.files[group - 1];
    // The topics of the file, in table order and by name.
    std::vector<int> topics;
    for (int t = 0; t < kind.topic_count; ++t)
        if (course_group(kind, t) == group) topics.push_back(t);
    if (source.topics.size() != topics.size()) {
        faults.push_back({source.topics.empty() ? 1 : source.topics.back().line_no, -1,
                          std::string(file.name) + " holds " + std::to_string(topics.size()) + " topics, not " +
                              std::to_string(source.topics.size())});
        return;
    }
    std::set<uint16_t> glyphs;
    for (size_t r = 2; r + 34 <= font16.size(); r += 34) glyphs.insert(static_cast<uint16_t>((font16[r] << 8) | font16[r + 1]));
    int page_no = 0;
    for (size_t i = 0; i < topics.size(); ++i) {
        const SourceTopic& st = source.topics[i];
        const TopicEntry& te = kind.topics[topics[i]];
        const std::string& name = course_topic_names(kind)[topics[i]];
        if (st.name != name)
            faults.push_back({st.line_no, -1, "topic " + std::to_string(topics[i] + 1) + " is " + name + ", not " + st.name});
        // The pages of the topic: their number and, for exercises, their order.
        if (!kind.exercise && static_cast<int>(st.pages.size()) != te.count)
            faults.push_back({st.line_no, -1, name + " has " + std::to_string(te.count) + " pages, not " +
                                                  std::to_string(st.pages.size())});
        if (kind.exercise) {
            const int questions = static_cast<int>(std::count_if(st.pages.begin(), st.pages.end(), [](const SourcePage& p) {
                return p.role == SourcePage::question;
            }));
            if (questions != te.count)
                faults.push_back({st.line_no, -1, name + " has " + std::to_string(te.count) + " questions, not " +
                                                      std::to_string(questions)});
            for (size_t k = 0; k < st.pages.size(); ++k) {
                const SourcePage::Role want =
                    k == 0 ? SourcePage::stem : (k % 2 == 1 ? SourcePage::question : SourcePage::explanation);
                if (st.pages[k].role != want) {
                    faults.push_back({st.pages[k].line_no, -1,
                                      k == 0 ? "an exercise begins with its \"== stem\""
                                             : "each \"== question\" is followed by its \"== explain\""});
                    break;
                }
            }
            if (st.pages.size() % 2 == 0 && !st.pages.empty())
                faults.push_back({st.pages.back().line_no, -1, "the last question has no \"== explain\""});
        }
        // The band after '~' is not cleared between questions: each question must
        // draw its options in the same cells, or the stem draws them for all.
        const Cells* first_options = nullptr;
        int first_question_line = 0;
        std::vector<Cells> options(st.pages.size());
        for (size_t pi = 0; pi < st.pages.size(); ++pi) {
            const SourcePage& p = st.pages[pi];
            const std::string& gb = pages_gb[static_cast<size_t>(page_no)];
            // Marks in pairs, at most 30 '#', no page end inside the text.
            int hashes = 0, flashes = 0;
            for (size_t k = 0; k < p.lines.size(); ++k) {
                const std::string& l = p.lines[k];
                if (l.find('*') != std::string::npos)
                    faults.push_back({p.line_no + 1 + static_cast<int>(k), page_no, "'*' ends a page; it cannot stand in the text"});
                hashes += static_cast<int>(std::count(l.begin(), l.end(), '#'));
                flashes += static_cast<int>(std::count(l.begin(), l.end(), '@'));
            }
            if (hashes % 2) faults.push_back({p.line_no, page_no, "a '#' region is not closed"});
            if (hashes > 30) faults.push_back({p.line_no, page_no, "more than 30 '#' on one page"});
            if (flashes % 2) faults.push_back({p.line_no, page_no, "an '@' flash is not closed"});
            // Every character in the 16-dot font.
            for (size_t k = 0; k + 1 < gb.size(); ++k) {
                const auto b = static_cast<unsigned char>(gb[k]);
                if (b < 0xA1) continue;
                const uint16_t code = static_cast<uint16_t>((b << 8) | static_cast<unsigned char>(gb[k + 1]));
                if (!glyphs.empty() && !glyphs.count(code)) {
                    faults.push_back({p.line_no, page_no, "\"" + gb_to_utf8(gb.substr(k, 2)) + "\" is not in the 16-dot font"});
                    break;
                }
                ++k;
            }
            std::vector<std::string> gb_lines;
            for (const std::string& l : p.lines) {
                std::string g, what;
                utf8_to_gb(l, g, what);
                gb_lines.push_back(g);
            }
            std::vector<size_t> starts;
            const std::string joined = join_lines(gb_lines, &starts);
            check_layout(joined, starts, p, page_no, page_box(te, p.role), faults, options[pi]);
            if (p.role == SourcePage::stem && !options[pi].empty() && kind.exercise) {
                for (size_t j = 1; j < st.pages.size(); j += 2)
                    if (st.pages[j].lines.size() && std::any_of(st.pages[j].lines.begin(), st.pages[j].lines.end(),
                                                                 [](const std::string& l) { return l.find('~') != std::string::npos; }))
                        faults.push_back({st.pages[j].line_no, page_no + static_cast<int>(j),
                                          "the stem already draws the options after '~'; a question cannot draw its own"});
            }
            if (p.role == SourcePage::question) {
                if (!first_options) {
                    first_options = &options[pi];
                    first_question_line = p.line_no;
                } else if (options[pi] != *first_options) {
                    faults.push_back({p.line_no, page_no,
                                      "its options (after '~') cover other places than those of the question at line " +
                                          std::to_string(first_question_line) +
                                          ": the band is not cleared between questions, so give every question's "
                                          "options the same shape (pad with full-width spaces 　)"});
                }
            }
            ++page_no;
        }
        if (kind.exercise) ++page_no;  // the answer-key page
    }
    size_t bytes = 0;
    for (const std::string& p : pages_gb) bytes += p.size() + 1;
    if (bytes > 5050)
        faults.push_back({1, -1, std::string(file.name) + " would be " + std::to_string(bytes) +
                                     " bytes, more than the 5050 of the course buffer"});
    if (file.base + static_cast<int>(pages_gb.size()) >= page_starts_capacity)
        faults.push_back({1, -1, "more pages than the page table holds"});
    if (static_cast<int>(pages_gb.size()) != file.pages && faults.empty())
        faults.push_back({1, -1, std::string(file.name) + " holds " + std::to_string(file.pages) + " pages, not " +
                                     std::to_string(pages_gb.size())});
}

std::string course_file_bytes(const std::vector<std::string>& pages_gb)
{
    std::string out;
    for (const std::string& p : pages_gb) out += p + "*";
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ static_cast<char>(i & 0xFF));
    return out;
}

bool decompile_course(const std::string& file_bytes, const CourseKind& kind, int group, std::string& source,
                      std::string& error)
{
    std::string plain = file_bytes;
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<char>(plain[i] ^ static_cast<char>(i & 0xFF));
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
