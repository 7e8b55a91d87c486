#pragma once
// The graphics primitives library of the emulated PC: set video mode, set
// colour, rectangles and lines in screen pixels, with solid lines, solid
// fills and plain replacement of pixels. Everything is drawn into the
// adapter's video memory through the bus, as the card would be driven, so
// glyphs written straight into memory and these primitives share one screen.
// Pixels outside the screen are not drawn.

constexpr int rect_outline = 2;  // the one-pixel border
constexpr int rect_filled = 3;   // the whole rectangle, border included

// Set video mode; answers 1 when set, 0 when the adapter cannot show it.
// Selects the mode's highest colour and puts the current position at (0, 0).
int gfx_set_mode(int mode);

// A colour above the mode's highest is taken as the highest; below 0 as 0.
void gfx_set_color(int color);
int gfx_color();
int gfx_highest_color();

void gfx_rectangle(int kind, int x1, int y1, int x2, int y2);

// A one-pixel line from the current position, both ends drawn; the current
// position becomes (x, y).
void gfx_move_to(int x, int y);
void gfx_line_to(int x, int y);
