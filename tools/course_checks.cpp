// The compiler's checks of a course source: the tables' counts, the marks,
// the font, the options and the layout of every page, the size of the file.
#include <algorithm>
#include <set>

#include "tools/course_layout.h"
#include "tools/course_source.h"
#include "tools/gb_convert.h"

namespace {

// The number of pages (lessons) or questions (exercises) against the table,
// and the order of an exercise's stem, questions and explanations.
void check_counts(const SourceTopic& st, const TopicEntry& te, const std::string& name, const CourseKind& kind,
                  std::vector<SourceFault>& faults)
{
    if (!kind.exercise) {
        if (static_cast<int>(st.pages.size()) != te.count)
            faults.push_back({st.line_no, -1,
                              fault_text(FaultKind::page_count,
                                         {name, std::to_string(te.count), std::to_string(st.pages.size())})});
        return;
    }
    const auto questions = std::count_if(st.pages.begin(), st.pages.end(),
                                         [](const SourcePage& p) { return p.role == SourcePage::question; });
    if (questions != te.count)
        faults.push_back({st.line_no, -1,
                          fault_text(FaultKind::question_count, {name, std::to_string(te.count), std::to_string(questions)})});
    for (size_t k = 0; k < st.pages.size(); ++k) {
        const SourcePage::Role want = k == 0 ? SourcePage::stem : (k % 2 == 1 ? SourcePage::question : SourcePage::explanation);
        if (st.pages[k].role != want) {
            faults.push_back({st.pages[k].line_no, -1,
                              fault_text(k == 0 ? FaultKind::stem_first : FaultKind::question_then_explain)});
            break;
        }
    }
    if (st.pages.size() % 2 == 0 && !st.pages.empty())
        faults.push_back({st.pages.back().line_no, -1, fault_text(FaultKind::last_question_unexplained)});
}

// Marks in pairs, at most 30 '#', no page end inside the text. A mark left
// unpaired is reported on the first line that holds an odd number of them
// (regions seldom span lines), or else where the last region opens.
void check_marks(const SourcePage& p, int page_no, std::vector<SourceFault>& faults)
{
    struct Mark {
        char c;
        int count = 0, odd_line = 0, open_line = 0;
    } marks[2] = {{'#'}, {'@'}};
    for (size_t k = 0; k < p.lines.size(); ++k) {
        const std::string& l = p.lines[k];
        const int line_no = p.line_no + 1 + static_cast<int>(k);
        if (l.find('*') != std::string::npos)
            faults.push_back({line_no, page_no, fault_text(FaultKind::star_in_text)});
        for (Mark& m : marks) {
            const auto here = std::count(l.begin(), l.end(), m.c);
            if (here % 2 && !m.odd_line) m.odd_line = line_no;
            if ((m.count + here) % 2 && here) m.open_line = line_no;
            m.count += static_cast<int>(here);
        }
    }
    for (const Mark& m : marks)
        if (m.count % 2)
            faults.push_back({m.odd_line ? m.odd_line : m.open_line, page_no,
                              fault_text(m.c == '#' ? FaultKind::mark_open : FaultKind::flash_open)});
    if (marks[0].count > 30) faults.push_back({p.line_no, page_no, fault_text(FaultKind::too_many_marks)});
}

void check_font(const std::string& gb, const SourcePage& p, int page_no, const std::set<uint16_t>& glyphs,
                std::vector<SourceFault>& faults)
{
    for (size_t k = 0; k + 1 < gb.size(); ++k) {
        const auto b = static_cast<unsigned char>(gb[k]);
        if (b < 0xA1) continue;
        const uint16_t code = static_cast<uint16_t>((b << 8) | static_cast<unsigned char>(gb[k + 1]));
        if (!glyphs.empty() && !glyphs.count(code)) {
            faults.push_back({p.line_no, page_no, fault_text(FaultKind::not_in_font, {gb_to_utf8(gb.substr(k, 2))})});
            return;
        }
        ++k;
    }
}

// The option letters a page shows after its '~': a letter A to J followed by
// a full stop (．or .) or 、.
std::string option_letters(const SourcePage& p)
{
    std::string letters;
    bool jumped = false;
    for (const std::string& l : p.lines) {
        for (size_t i = 0; i < l.size(); ++i) {
            if (l[i] == '~') jumped = true;
            if (!jumped || l[i] < 'A' || l[i] > 'J') continue;
            const std::string rest = l.substr(i + 1, 3);
            if (rest[0] == '.' || rest == "．" || rest == "、") letters += l[i];
        }
    }
    return letters;
}

// Each question's answer is one of the options shown with it: its own, or
// the stem's for every question.
void check_answers(const SourceTopic& st, std::vector<SourceFault>& faults)
{
    const std::string common = st.pages.empty() ? "" : option_letters(st.pages[0]);
    for (const SourcePage& p : st.pages) {
        if (p.role != SourcePage::question) continue;
        const std::string own = option_letters(p);
        const std::string& shown = own.empty() ? common : own;
        const char letter = static_cast<char>(p.answer - 'a' + 'A');
        if (shown.empty() || shown.find(letter) != std::string::npos) continue;
        std::string list;
        for (const char c : shown) list += (list.empty() ? "" : ", ") + std::string(1, c);
        faults.push_back({p.line_no, -1, fault_text(FaultKind::answer_not_shown, {std::string(1, p.answer), list})});
    }
}

std::string gb_page(const SourcePage& p, std::vector<size_t>& starts)
{
    std::vector<std::string> gb_lines;
    for (const std::string& l : p.lines) {
        std::string g;
        FaultText what;
        utf8_to_gb(l, g, what);
        gb_lines.push_back(g);
    }
    return join_lines(gb_lines, &starts);
}

// The band after '~' is not cleared between questions: each question must
// draw its options in the same cells, or the stem draws them for all.
void check_option_band(const SourceTopic& st, const std::vector<Cells>& options, int first_page_no,
                       std::vector<SourceFault>& faults)
{
    if (!st.pages.empty() && !options[0].empty())
        for (size_t j = 1; j < st.pages.size(); j += 2)
            if (std::any_of(st.pages[j].lines.begin(), st.pages[j].lines.end(),
                            [](const std::string& l) { return l.find('~') != std::string::npos; }))
                faults.push_back({st.pages[j].line_no, first_page_no + static_cast<int>(j),
                                  fault_text(FaultKind::stem_draws_options)});
    const SourcePage* first = nullptr;
    for (size_t pi = 0; pi < st.pages.size(); ++pi) {
        if (st.pages[pi].role != SourcePage::question) continue;
        if (!first) {
            first = &st.pages[pi];
            continue;
        }
        if (options[pi] != options[static_cast<size_t>(first - st.pages.data())])
            faults.push_back({st.pages[pi].line_no, first_page_no + static_cast<int>(pi),
                              fault_text(FaultKind::options_other_cells, {std::to_string(first->line_no)})});
    }
}

// Names each fault's page as the screen numbers it.
void label_faults(const CourseSource& source, const CourseKind& kind, std::vector<SourceFault>& faults)
{
    std::vector<FaultText> labels;
    for (const SourceTopic& t : source.topics) {
        int question = 0;
        for (const SourcePage& p : t.pages) {
            switch (p.role) {
            case SourcePage::stem: labels.push_back(fault_text(FaultKind::stem_label, {t.name})); break;
            case SourcePage::question:
                labels.push_back(fault_text(FaultKind::question_label, {t.name, std::to_string(++question)}));
                break;
            case SourcePage::explanation:
                labels.push_back(fault_text(FaultKind::explanation_label, {t.name, std::to_string(question)}));
                break;
            default:
                labels.push_back(fault_text(FaultKind::page_label, {t.name, std::to_string(&p - t.pages.data() + 1)}));
                break;
            }
        }
        if (kind.exercise) labels.push_back(fault_text(FaultKind::key_label, {t.name}));
    }
    for (SourceFault& f : faults)
        if (f.where.empty() && f.page >= 0 && f.page < static_cast<int>(labels.size())) {
            f.where = labels[static_cast<size_t>(f.page)].en;
            f.where_zh = labels[static_cast<size_t>(f.page)].zh;
        }
}

}  // namespace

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
                          fault_text(FaultKind::topic_count, {file.name, std::to_string(topics.size()),
                                                              std::to_string(source.topics.size())})});
        label_faults(source, kind, faults);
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
            faults.push_back({st.line_no, -1, fault_text(FaultKind::topic_name, {std::to_string(topics[i] + 1), name, st.name})});
        check_counts(st, te, name, kind, faults);
        if (kind.exercise) check_answers(st, faults);
        std::vector<Cells> options(st.pages.size());
        const int first_page_no = page_no;
        for (size_t pi = 0; pi < st.pages.size(); ++pi, ++page_no) {
            const SourcePage& p = st.pages[pi];
            check_marks(p, page_no, faults);
            check_font(pages_gb[static_cast<size_t>(page_no)], p, page_no, glyphs, faults);
            std::vector<size_t> starts;
            check_layout(gb_page(p, starts), starts, p, page_no, page_box(te, p.role), faults, options[pi]);
        }
        if (kind.exercise) check_option_band(st, options, first_page_no, faults);
        if (kind.exercise) ++page_no;  // the answer-key page
    }
    size_t bytes = 0;
    for (const std::string& p : pages_gb) bytes += p.size() + 1;
    if (bytes > static_cast<size_t>(course_buffer_bytes))
        faults.push_back({1, -1, fault_text(FaultKind::file_too_big, {file.name, std::to_string(bytes),
                                                                      std::to_string(course_buffer_bytes)})});
    if (file.base + static_cast<int>(pages_gb.size()) >= page_starts_capacity)
        faults.push_back({1, -1, fault_text(FaultKind::page_table_full)});
    if (static_cast<int>(pages_gb.size()) != file.pages && faults.empty())
        faults.push_back({1, -1, fault_text(FaultKind::file_page_count, {file.name, std::to_string(file.pages),
                                                                         std::to_string(pages_gb.size())})});
    label_faults(source, kind, faults);
}
