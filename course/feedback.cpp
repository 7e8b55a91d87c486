#include "course/feedback.h"

#include "text/gb_text.h"

const char* feedback_texts[3] = {nullptr, nullptr, nullptr};
const char* current_feedback = nullptr;

void install_feedback_texts()
{
    feedback_texts[outcome_wrong] = gb<"不对, 请再想想 !">();
    feedback_texts[outcome_right_first_try] = gb<"真了不起,一次答对 ! <F1> 讲解 <Return> 继续 ">();
    feedback_texts[outcome_right_at_last] = gb<"终于答对了,功夫不负有心人 ! <F1> 讲解 <Return> 继续">();
}

void select_feedback(int16_t outcome)
{
    if (outcome >= 0 && outcome <= 2) current_feedback = feedback_texts[outcome];
}
