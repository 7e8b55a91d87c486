#pragma once
// The three messages after an answer, indexed by its outcome.
#include <cstdint>

enum Outcome : int16_t { outcome_wrong = 0, outcome_right_first_try = 1, outcome_right_at_last = 2 };

extern const char* feedback_texts[3];
extern const char* current_feedback;

// Both exercise loaders install the texts on every call.
void install_feedback_texts();
void select_feedback(int16_t outcome);
