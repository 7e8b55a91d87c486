#include "text/markup.h"

#include "display/display_profile.h"
#include "display/primitives.h"
#include "shell/shared_state.h"
#include "sound/delay_clock.h"
#include "sound/melody.h"
#include "text/glyphs.h"

namespace {

// The line step of '$' at each size other than 16.
int16_t line_step(int16_t size)
{
    switch (size) {
    case 24: return 13;
    case 32: return 18;
    case 48: return 26;
    case 64: return 34;
    case 96: return 51;
    default: return 0;
    }
}

int16_t screen_x(int16_t px)
{
    return static_cast<int16_t>(px + display_profile.x_offset);
}

void pause_after_glyph(int32_t ms)
{
    if (ms != 0) delay_ms(ms);
}

// One ASCII glyph at the pen, the pause after it, and the pen moved on by advance.
void draw_ascii_at_pen(int16_t& px, int16_t py, int16_t size, uint8_t ch, int16_t repeat, uint8_t attr, int32_t delay,
                       int16_t advance)
{
    draw_ascii_glyph(size, ch, py, screen_x(px), repeat, attr);
    pause_after_glyph(delay);
    px = static_cast<int16_t>(px + advance);
}

// The two-byte character at text[i], the pause after it, and pen and index moved on.
void draw_pair_at_pen(const char* text, uint16_t& i, int16_t& px, int16_t py, int16_t size, int16_t repeat,
                      uint8_t attr, int16_t slant, int32_t delay)
{
    draw_hz_glyph(size, static_cast<uint8_t>(text[i]), static_cast<uint8_t>(text[i + 1]), py, screen_x(px), repeat,
                  attr, slant);
    pause_after_glyph(delay);
    px = static_cast<int16_t>(px + size);
    i = static_cast<uint16_t>(i + 2);
}

// Highlight of a marked region: inverse on the lesson screens (mono), magenta
// on the lesson screens and red elsewhere over the current background (colour).
uint8_t region_attr(uint8_t cur)
{
    if (display_profile.mono) return menu_entry == 1 ? 16 : 1;
    return static_cast<uint8_t>((cur & 0xF0) | (menu_entry == 1 ? 13 : 4));
}

uint8_t after_jump_attr()
{
    return static_cast<uint8_t>(profile_color(1, 0x0D));
}

// The regions marked since the opening '@' vanish and come back twice, with a
// beep each time. A region still open at the closing '@' has no closing mark
// and is left out.
void flash_regions(const RegionMark* marks, const bool* opening, int count, int first, const char* text, uint8_t cur)
{
    delay_ms(400);
    const int16_t erase = static_cast<int16_t>(profile_color(0, cur >> 4));
    const uint8_t redraw = display_profile.mono ? 1 : region_attr(cur);
    for (int k = first; k + 1 < count; k += 2) {
        if (!opening[k] || opening[k + 1]) {  // out of step: move on to the next opening mark
            --k;
            continue;
        }
        const RegionMark& a = marks[k];
        const RegionMark& b = marks[k + 1];
        for (int twice = 0; twice < 2; ++twice) {
            set_color(erase);
            draw_rect(rect_filled, a.x, a.y, b.x, b.y);
            delay_ms(150);
            draw_text_plain(a.x, a.y, 16, 1, redraw, text + a.index, 0, 0);
            play_melody("[f]*", 0);
            delay_ms(400);
        }
    }
}

void draw_text_16(int16_t x, int16_t y, int16_t repeat, uint8_t attr, const char* text, int16_t slant, int32_t delay)
{
    int16_t px = x, py = y;
    uint16_t i = 0;
    uint8_t cur = attr;
    RegionMark marks[region_mark_capacity] = {};
    bool opening[region_mark_capacity] = {};
    int n = 0;
    bool in_region = false;
    int marker = 0;
    for (;;) {
        const PenStep step = pen_step_16(text, i);
        if (step.kind == PenStep::end) return;
        if (step.kind == PenStep::region_mark) {
            // Marks beyond the table are not recorded; the highlight still follows.
            if (n < region_mark_capacity) {
                marks[n] = in_region ? RegionMark{px, static_cast<int16_t>(py + 15), i}
                                     : RegionMark{px, py, static_cast<uint16_t>(i + 1)};
                opening[n] = !in_region;
                ++n;
            }
            in_region = !in_region;
        } else if (step.kind == PenStep::flash_mark) {
            if (marker == 0) {
                marker = n + 1;
            } else {
                flash_regions(marks, opening, n, marker - 1, text, cur);
                marker = 0;
            }
        } else if (step.kind == PenStep::jump_down) {
            py = jump_line_y;
            cur = after_jump_attr();
        } else if (step.kind == PenStep::line_step) {
            py = static_cast<int16_t>(py + step.dy);
            px = x;
        } else if (step.kind == PenStep::ascii || step.kind == PenStep::pair) {
            const uint8_t g = (in_region && marker == 0) ? region_attr(cur) : cur;
            if (step.kind == PenStep::ascii) {
                draw_ascii_at_pen(px, py, 16, static_cast<uint8_t>(text[i]), repeat, g, delay, step.dx);
            } else {
                uint16_t at = i;
                draw_pair_at_pen(text, at, px, py, 16, repeat, g, slant, delay);
            }
            i = static_cast<uint16_t>(i + step.bytes);
            continue;
        } else {
            px = static_cast<int16_t>(px + step.dx);  // '^', ' ', or nothing for a lone byte
        }
        i = static_cast<uint16_t>(i + step.bytes);
    }
}

void draw_text_large(int16_t x, int16_t y, int16_t size, int16_t repeat, uint8_t attr, const char* text,
                     int16_t slant, int32_t delay)
{
    int16_t px = x, py = y;
    for (uint16_t i = 0;;) {
        const auto ch = static_cast<uint8_t>(text[i]);
        if (ch == 0) return;
        if (ch == '$') {
            py = static_cast<int16_t>(py + line_step(size));
            px = x;
            ++i;
        } else if (ch == ' ') {
            px = static_cast<int16_t>(px + size / 2);
            ++i;
        } else if (ch <= 128) {
            if (size == 32) draw_ascii_at_pen(px, py, 32, ch, repeat, attr, delay, 16);
            else px = static_cast<int16_t>(px + 8);  // no ASCII glyphs at the other sizes
            ++i;
        } else if (lead_byte_pair_at(text, i)) {
            draw_pair_at_pen(text, i, px, py, size, repeat, attr, slant, delay);
        } else {
            ++i;
        }
    }
}

}  // namespace

void draw_text(int16_t x, int16_t y, int16_t size, int16_t repeat, TextAttr attr, const char* text, int16_t slant,
               int32_t delay)
{
    if (size == 16) draw_text_16(x, y, repeat, attr, text, slant, delay);
    else if (line_step(size) != 0) draw_text_large(x, y, size, repeat, attr, text, slant, delay);
}

void draw_text_plain(int16_t x, int16_t y, int16_t size, int16_t repeat, TextAttr attr, const char* text,
                     int16_t slant, int32_t delay)
{
    int16_t px = x, py = y;
    for (uint16_t i = 0;;) {
        const auto ch = static_cast<uint8_t>(text[i]);
        if (ch == 0 || ch == '*' || ch == '#') return;
        if (ch == '$') {
            py = static_cast<int16_t>(py + 9);
            px = x;
            ++i;
        } else if (ch == ' ') {
            px = static_cast<int16_t>(px + size / 2);
            ++i;
        } else if (ch <= 128) {
            draw_ascii_at_pen(px, py, 16, ch, repeat, attr, delay, 8);
            ++i;
        } else if (lead_byte_pair_at(text, i)) {
            draw_pair_at_pen(text, i, px, py, 16, repeat, attr, slant, delay);
        } else {
            ++i;
        }
    }
}
