#pragma once
// The globals that the menus, the renderer and the course screens share.
#include <cstdint>

// The main-menu entry chosen: 1 lessons, 2 unit exercises, 3 review exercises, 4 leave.
extern int16_t menu_entry;
// The row of the topic panel chosen, from 0.
extern int16_t topic_index;
// The pen y that '~' jumps to; the exercise runner sets it before drawing a page.
extern int16_t jump_line_y;
