#pragma once
#include <cstdint>

#include "course/page_layout.h"

// The text of one lesson or exercise file, owned by the main loop for the whole run.
extern uint8_t course_buffer[course_buffer_bytes];

// The tutorial from start-up to the return to text mode; answers the exit status.
int run_tutorial();

// The frame of the two title pages; page 1 or 2.
void draw_title_frame(int page);
