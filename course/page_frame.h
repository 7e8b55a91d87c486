#pragma once
// What the lesson pager and the exercise runner share: the page frame, the
// page label, filled rectangles, and the bell.
#include <cstdint>

enum class ScreenAction : uint8_t { redraw, wait, leave };

// The grey frame, the black page, the lit edges. The two left edge lines
// start and end differently on the two screens.
void draw_page_frame(bool exercise);
// "(", the number, ")" at x 539, 555, 571 on y 298.
void draw_page_label(int number);
void fill_area(int color, int x1, int y1, int x2, int y2);
// Writes BEL to standard output; the console sounds it.
void ring_bell();
// The paging keys of last_scan_code on a list of count items at index:
// Enter, Down, Page Down forward and Up, Page Up back (the bell at either end,
// waiting keys dropped when the index moves), Esc to leave. False for any other key.
bool take_paging_key(int& index, int count, ScreenAction& action);
// Size 16, repeat 1, no slant, no delay.
void draw_page_text(int x, int y, int attr, const char* text);
