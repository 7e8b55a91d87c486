#pragma once
// A page of a course file drawn as the lesson pager or the exercise runner
// draws it, through the tutorial's own loaders and renderer on the emulated
// PC, in the display profile the program is linked with. The previews on the
// command line and in the studio share it.
#include <string>
#include <vector>

#include "course/course_tables.h"

// The topic of the file's group that page (a page number of the kind) belongs to; -1 when none.
int topic_of_page(const CourseKind& kind, int group, int page);

// Loads the kind's file of the group from the current directory into the
// course buffer, as the tutorial does for the topic menu's choice (always
// read anew); 0 when it loaded.
int load_course_of_group(const CourseKind& kind, int group);

// Draws page (a page number of the kind) of the loaded file on the screen:
// a lesson page with its frame, or a question with its stem (and, on an
// explanation's page, the explanation box open).
void draw_course_page(const CourseKind& kind, int group, int page);

// The page of the kind that the words name: TOPIC [N [explain]], as the screen
// numbers them; -1 with the reason when they name none of the file's.
int page_of(const CourseKind& kind, int group, const std::vector<std::string>& words, std::string& error);
