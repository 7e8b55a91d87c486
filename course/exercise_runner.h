#pragma once
// The exercise runner: the stem and one multiple-choice question at a time,
// answered with the letters A to J, explained with F1, paged like a lesson,
// ended with Esc on the score screen.
#include <cstdint>

constexpr int exercise_capacity = 30;

void run_exercise(uint8_t* buffer);

// The score screen's text for count questions of which correct were answered right.
constexpr int score_text_bytes = 128;
void format_score(char (&text)[score_text_bytes], int count, int correct);

// Where the runner puts things for the chosen topic (stem top, question top,
// jump_line_y), and the screens a preview draws: the frame, the stem, a
// question in its unanswered state, and an explanation box.
struct ExerciseLayout {
    int stem_top, question_top, jump_y, box_bottom;
};
ExerciseLayout exercise_layout(int stem_row, int question_row, int jump_row);
void draw_exercise_frame();
void draw_exercise_stem(const uint8_t* buffer, int first_page, const ExerciseLayout& at);
void draw_exercise_question(const uint8_t* buffer, int first_page, int q, const ExerciseLayout& at);
void draw_exercise_explanation(const uint8_t* buffer, int first_page, int q, const ExerciseLayout& at);
