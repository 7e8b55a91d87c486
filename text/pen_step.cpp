#include "text/pen_step.h"

PenStep pen_step_16(const char* text, uint16_t i)
{
    const auto ch = static_cast<uint8_t>(text[i]);
    switch (ch) {
    case 0:
    case '*': return {PenStep::end, 0, 0, 0};
    case '#': return {PenStep::region_mark, 0, 0, 1};
    case '@': return {PenStep::flash_mark, 0, 0, 1};
    case '~': return {PenStep::jump_down, 0, 0, 1};
    case '^': return {PenStep::jump_right, 100, 0, 1};
    case '$': return {PenStep::line_step, 0, 9, 1};
    case ' ': return {PenStep::space, 8, 0, 1};
    default: break;
    }
    if (ch >= 31 && ch <= 128) return {PenStep::ascii, 8, 0, 1};
    if (lead_byte_pair_at(text, i)) return {PenStep::pair, 16, 0, 2};
    return {PenStep::dropped, 0, 0, 1};
}

