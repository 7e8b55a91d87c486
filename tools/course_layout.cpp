#include "tools/course_layout.h"

#include <algorithm>

namespace {

// "1 character", "3 lines": the screen's 16-pixel characters and 18-pixel lines.
std::string count_of(int n, const char* unit)
{
    return std::to_string(n) + " " + unit + (n == 1 ? "" : "s");
}

}  // namespace

// Walks a GB2312 page as the renderer moves its pen at size 16 and reports the
// first glyph outside the box, with the source line it stands on. Collects
// the cells of the part after '~'.
void check_layout(const std::string& page, const std::vector<size_t>& line_starts, const SourcePage& src, int page_no,
                  const TextBox& box, std::vector<SourceFault>& faults, Cells& after_jump)
{
    auto line_of = [&](size_t i) {
        const auto it = std::upper_bound(line_starts.begin(), line_starts.end(), i);
        return src.line_no + static_cast<int>(it - line_starts.begin());
    };
    int px = box.x, py = box.y;
    bool jumped = false;
    for (size_t i = 0; i < page.size();) {
        const auto ch = static_cast<unsigned char>(page[i]);
        int width = 0;
        if (ch == '#' || ch == '@') {
            ++i;
        } else if (ch == '~') {
            if (!box.jump_allowed) {
                faults.push_back({line_of(i), page_no,
                                  std::string("no '~' here: ") + box.where + " has no options line on the page"});
                return;
            }
            py = box.jump_y;
            jumped = true;
            ++i;
        } else if (ch == '^') {
            px += 100;
            ++i;
        } else if (ch == '$') {
            py += 9;
            px = box.x;
            ++i;
        } else if (ch == ' ') {
            px += 8;
            ++i;
        } else if (ch >= 31 && ch <= 128) {
            width = 8;
            ++i;
        } else if (i + 1 < page.size() && static_cast<unsigned char>(page[i + 1]) > 128) {
            width = 16;
            i += 2;
        } else {
            ++i;
        }
        if (width == 0) continue;
        const int bottom = jumped ? box.jump_bottom : box.bottom;
        if (px + width - 1 > box.right) {
            const int over = px + width - 1 - box.right;
            faults.push_back({line_of(i - 1), page_no,
                              "the line is too long: it reaches x " + std::to_string(px + width - 1) + ", past " +
                                  std::to_string(box.right) + " (" + box.where + "): " + count_of((over + 15) / 16, "character") +
                                  " too many"});
            return;
        }
        if (py + 15 > bottom) {
            const int over = py + 15 - bottom;
            faults.push_back({line_of(i - 1), page_no,
                              "the text runs too low: a line reaches y " + std::to_string(py + 15) + ", below " +
                                  std::to_string(bottom) + " (" + box.where + "): " + count_of((over + 17) / 18, "line") +
                                  " too many"});
            return;
        }
        if (jumped)
            for (int x = px; x < px + width; x += 8) after_jump.insert({py, x / 8});
        px += width;
    }
}

TextBox page_box(const TopicEntry& t, SourcePage::Role role)
{
    const int stem_top = 20 * t.stem_row + 6, question_top = 20 * t.question_row + 6, jump_y = 20 * t.jump_row + 6;
    const int box_bottom = std::min(20 * t.stem_row + 250, 376);
    switch (role) {
    case SourcePage::stem:
        // Options common to every question may follow a '~' in the stem.
        return {60, stem_top, 586, question_top - 1, jump_y, 297, jump_y <= 297, "the stem ends above the question"};
    case SourcePage::question:
        // Above the options line, and never into the status line at 298.
        return {60, question_top, 586, std::min(jump_y - 1, 297), jump_y, 297, jump_y <= 297,
                "the question, above its options line and the status line"};
    case SourcePage::explanation:
        return {80, 20 * t.stem_row + 11, 569, box_bottom - 100, 0, 0, false, "the explanation box"};
    default: break;
    }
    return {60, 24, 586, 297, 0, 0, false, "the lesson page, above its label line"};
}

