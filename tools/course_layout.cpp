#include "tools/course_layout.h"

#include <algorithm>
#include <cstdint>

#include "text/pen_step.h"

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
    // The renderer's index is 16 bits; a page longer than that is refused by its size anyway.
    for (size_t i = 0; i < page.size() && i <= UINT16_MAX;) {
        const PenStep step = pen_step_16(page.c_str(), static_cast<uint16_t>(i));
        if (step.kind == PenStep::end) return;
        i += step.bytes;
        int width = 0;
        if (step.kind == PenStep::jump_down) {
            if (!box.jump_allowed) {
                faults.push_back({line_of(i - 1), page_no, fault_text(FaultKind::no_options_line, {{box.where, box.where_zh}})});
                return;
            }
            py = box.jump_y;
            jumped = true;
        } else if (step.kind == PenStep::line_step) {
            py += step.dy;
            px = box.x;
        } else if (step.kind == PenStep::ascii || step.kind == PenStep::pair) {
            width = step.dx;
        } else {
            px += step.dx;
        }
        if (width == 0) continue;
        const int bottom = jumped ? box.jump_bottom : box.bottom;
        if (px + width - 1 > box.right) {
            const int over = px + width - 1 - box.right;
            faults.push_back({line_of(i - 1), page_no,
                              fault_text(FaultKind::line_too_long, {std::to_string(px + width - 1), std::to_string(box.right),
                                                                    {box.where, box.where_zh}, std::to_string((over + 15) / 16)})});
            return;
        }
        if (py + 15 > bottom) {
            const int over = py + 15 - bottom;
            faults.push_back({line_of(i - 1), page_no,
                              fault_text(FaultKind::text_too_low, {std::to_string(py + 15), std::to_string(bottom),
                                                                   {box.where, box.where_zh}, std::to_string((over + 17) / 18)})});
            return;
        }
        if (jumped)
            for (int x = px; x < px + width; x += 8) after_jump.insert({py, x / 8});
        px += width;
    }
}

TextBox page_box(const TopicEntry& t, SourcePage::Role role)
{
    const ExerciseLayout at = exercise_layout(t);
    switch (role) {
    case SourcePage::stem: return stem_text_box(at);
    case SourcePage::question: return question_text_box(at);
    case SourcePage::explanation: return explanation_text_box(at);
    default: return lesson_text_box();
    }
}
