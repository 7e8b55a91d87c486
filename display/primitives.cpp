#include "display/primitives.h"

#include "display/display_profile.h"

void set_color(int16_t color)
{
    gfx_set_color(color);
}

int16_t draw_rect(int16_t kind, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    gfx_rectangle(kind, x1 + display_profile.x_offset, y1, x2 + display_profile.x_offset, y2);
    return 0;
}

void draw_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t color)
{
    set_color(static_cast<int16_t>(color & 0xFF));
    gfx_move_to(x1 + display_profile.x_offset, y1);
    gfx_line_to(x2 + display_profile.x_offset, y2);
}
