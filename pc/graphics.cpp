#include "pc/graphics.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "pc/adapter.h"
#include "pc/bus.h"
#include "pc/ega.h"
#include "pc/hercules.h"
#include "pc/video.h"

namespace {


int current_color = 0;
int pos_x = 0;
int pos_y = 0;

// Hercules: set or clear the masked pixels of one byte of page 0; a whole byte needs no read.
void hercules_paint(uint32_t offset, uint8_t mask)
{
    const uint16_t at = static_cast<uint16_t>(offset);
    if (mask == 0xFF) {
        mem_write(hercules_segment, at, current_color ? 0xFF : 0x00);
        return;
    }
    const uint8_t old = mem_read(hercules_segment, at);
    mem_write(hercules_segment, at, current_color ? (old | mask) : (old & ~mask));
}

// EGA: the masked pixels of one byte take the Set/Reset colour; the latch read
// keeps the others. The Bit Mask is loaded only when it changes.
uint8_t loaded_bit_mask = 0xFF;

void ega_paint(uint32_t offset, uint8_t mask)
{
    const uint16_t at = static_cast<uint16_t>(offset);
    if (mask != loaded_bit_mask) {
        ega_gc_write(gc_bit_mask, mask);
        loaded_bit_mask = mask;
    }
    (void)mem_read(ega_segment, at);
    mem_write(ega_segment, at, 0xFF);
}

void ega_begin()
{
    ega_seq_write(seq_map_mask, 0x0F);
    ega_gc_write(gc_mode, 0);
    ega_gc_write(gc_data_rotate, 0);
    ega_gc_write(gc_set_reset, static_cast<uint8_t>(current_color));
    ega_gc_write(gc_enable_set_reset, 0x0F);
    ega_gc_write(gc_bit_mask, 0xFF);
    loaded_bit_mask = 0xFF;
}

void ega_end()
{
    ega_gc_write(gc_enable_set_reset, 0);
    ega_gc_write(gc_bit_mask, 0xFF);
}

// Pixels x1..x2 of row y in the current colour, already clipped.
void paint_span(int y, int x1, int x2)
{
    const bool mono = video_mode() == mode_hercules;
    const uint32_t row = mono ? hercules_offset(0, y) : static_cast<uint32_t>(y) * ega_bytes_per_row;
    for (int bx = x1 / 8; bx <= x2 / 8; ++bx) {
        const int from = std::max(x1, bx * 8) - bx * 8;
        const int to = std::min(x2, bx * 8 + 7) - bx * 8;
        const uint8_t mask = static_cast<uint8_t>((0xFF >> from) & (0xFF << (7 - to)));
        if (mono) hercules_paint(row + static_cast<uint32_t>(bx), mask);
        else ega_paint(row + static_cast<uint32_t>(bx), mask);
    }
}

// Clips a span to the screen and paints it.
void span(int y, int x1, int x2)
{
    if (x1 > x2) std::swap(x1, x2);
    if (y < 0 || y >= video_height()) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, video_width() - 1);
    if (x1 > x2) return;
    paint_span(y, x1, x2);
}

void line(int x1, int y1, int x2, int y2)
{
    if (y1 == y2) {
        span(y1, x1, x2);
        return;
    }
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        span(y1, x1, x1);
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

bool drawable()
{
    return video_in_graphics();
}

}  // namespace

int gfx_highest_color()
{
    return video_mode() == mode_hercules ? 1 : 15;
}

int gfx_set_mode(int mode)
{
    const int answer = video_set_mode(mode);
    if (answer) {
        current_color = gfx_highest_color();
        pos_x = 0;
        pos_y = 0;
    }
    return answer;
}

void gfx_set_color(int color)
{
    current_color = std::clamp(color, 0, gfx_highest_color());
}

int gfx_color()
{
    return current_color;
}

void gfx_rectangle(int kind, int x1, int y1, int x2, int y2)
{
    if (!drawable() || (kind != rect_outline && kind != rect_filled)) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const bool ega = video_mode() != mode_hercules;
    if (ega) ega_begin();
    if (kind == rect_filled) {
        const int top = std::max(y1, 0), bottom = std::min(y2, video_height() - 1);
        for (int y = top; y <= bottom; ++y) span(y, x1, x2);
    } else {
        span(y1, x1, x2);
        span(y2, x1, x2);
        for (int y = std::max(y1 + 1, 0); y < y2 && y < video_height(); ++y) {
            span(y, x1, x1);
            span(y, x2, x2);
        }
    }
    if (ega) ega_end();
}

void gfx_move_to(int x, int y)
{
    pos_x = x;
    pos_y = y;
}

void gfx_line_to(int x, int y)
{
    if (drawable()) {
        const bool ega = video_mode() != mode_hercules;
        if (ega) ega_begin();
        line(pos_x, pos_y, x, y);
        if (ega) ega_end();
    }
    pos_x = x;
    pos_y = y;
}
