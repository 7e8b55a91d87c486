// The compiler's checks of a course source: the tables' counts, the marks,
// the font, the layout of every page, the size of the file.
#include <algorithm>
#include <set>

#include "tools/course_layout.h"
#include "tools/course_source.h"
#include "tools/gb_convert.h"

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

