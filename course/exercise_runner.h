#pragma once
// The exercise runner: the stem and one multiple-choice question at a time,
// answered with the letters A to J, explained with F1, paged like a lesson,
// ended with Esc on the score screen.
#include <cstdint>

#include "course/page_layout.h"

constexpr int exercise_capacity = 30;

void run_exercise(uint8_t* buffer);

// The score screen's text for count questions of which correct were answered right.
constexpr int score_text_bytes = 128;
void format_score(char (&text)[score_text_bytes], int count, int correct);

// The screens a preview draws, where course/page_layout.h puts them: the
// frame, the stem, a question in its unanswered state, and an explanation box.
void draw_exercise_frame();
void draw_exercise_stem(const uint8_t* buffer, int first_page, const ExerciseLayout& at);
void draw_exercise_question(const uint8_t* buffer, int first_page, int q, const ExerciseLayout& at);
void draw_exercise_explanation(const uint8_t* buffer, int first_page, int q, const ExerciseLayout& at);
