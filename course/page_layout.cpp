#include "course/page_layout.h"

ExerciseLayout exercise_layout(const TopicEntry& topic)
{
    ExerciseLayout at;
    at.stem_top = 20 * topic.stem_row + 6;
    at.question_top = 20 * topic.question_row + 6;
    at.jump_y = 20 * topic.jump_row + 6;
    at.box_bottom = 20 * topic.stem_row + 250 > 376 ? 376 : 20 * topic.stem_row + 250;
    return at;
}

TextBox lesson_text_box()
{
    return {lesson_text_x, lesson_text_y, page_right, text_bottom, 0, 0, false, "the lesson page, above its label line", "课文页里、页标签行以上"};
}

// Options common to every question may follow a '~' in the stem, where the
// options line lies on the page.
TextBox stem_text_box(const ExerciseLayout& at)
{
    return {exercise_text_x, at.stem_top, page_right, at.question_top - 1, at.jump_y, text_bottom,
            at.jump_y <= text_bottom, "the stem ends above the question", "题干要在题目以上结束"};
}

// Above the options line, and never into the status line.
TextBox question_text_box(const ExerciseLayout& at)
{
    return {exercise_text_x, at.question_top, page_right, at.jump_y - 1 < text_bottom ? at.jump_y - 1 : text_bottom,
            at.jump_y, text_bottom, at.jump_y <= text_bottom, "the question, above its options line and the status line", "题目要在选项行和状态行以上"};
}

// Inside the box and above its prompt.
TextBox explanation_text_box(const ExerciseLayout& at)
{
    return {explanation_text_x, at.stem_top + explanation_text_dy, explanation_right - 1,
            at.box_bottom - explanation_prompt_rise - 1, 0, 0, false, "the explanation box", "讲解框里"};
}
