#pragma once
// Where the lesson pager and the exercise runner put a course page's text,
// in layout coordinates: the one account of it, which the pager and the
// runner draw by and the course compiler checks a teacher's pages against.
#include "course/content.h"

// The course buffer the main loop lends to one loader and one pager a visit.
constexpr int course_buffer_bytes = 5050;

// The black page inside the frame, and the status line at its foot (the page
// label, the answer, the verdict). Text stands above the status line.
constexpr int page_left = 51, page_top = 18, page_right = 586;
constexpr int status_line_y = 298;
constexpr int text_bottom = status_line_y - 1;

// A lesson page's text, and an exercise's stem and questions, start here.
constexpr int lesson_text_x = 60, lesson_text_y = 24;
constexpr int exercise_text_x = 60;

// The explanation box: green from x 70 to 570 (its text inside to 569),
// below the stem's top; its text 10 pixels in and 5 down, its prompt
// "按任意键返回" at x 280, 99 pixels above the box's bottom reference.
constexpr int explanation_left = 70, explanation_right = 570;
constexpr int explanation_text_x = 80, explanation_text_dy = 5;
constexpr int explanation_prompt_x = 280, explanation_prompt_rise = 99, explanation_fill_rise = 79;

// Where the runner puts things for a topic: the stem's top, the question's,
// jump_line_y (the options line after '~'), and the explanation box's bottom
// reference; rows are 20 pixels, from y 6.
struct ExerciseLayout {
    int stem_top, question_top, jump_y, box_bottom;
};
ExerciseLayout exercise_layout(const TopicEntry& topic);

// Where text may stand: from (x, y), its glyphs' right edges up to right and
// bottoms up to bottom; after '~' from jump_y down to jump_bottom.
struct TextBox {
    int x, y, right, bottom;
    int jump_y = 0, jump_bottom = 0;
    bool jump_allowed = false;
    const char* where;     // for the compiler's messages, in English
    const char* where_zh;  // and in Chinese
};
TextBox lesson_text_box();
TextBox stem_text_box(const ExerciseLayout& at);
TextBox question_text_box(const ExerciseLayout& at);
TextBox explanation_text_box(const ExerciseLayout& at);
