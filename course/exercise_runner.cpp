#include "course/exercise_runner.h"

#include <cstdio>

#include "course/content.h"
#include "course/feedback.h"
#include "course/page_frame.h"
#include "display/display_profile.h"
#include "shell/keys.h"
#include "shell/shared_state.h"
#include "sound/delay_clock.h"
#include "sound/melody.h"
#include "text/gb_text.h"

namespace {

// The run of one exercise.
struct ExerciseRun {
    uint8_t answer_key[exercise_capacity];
    int16_t wrong_tries[exercise_capacity];
    bool solved[exercise_capacity];
    int16_t correct_count;
};

const char* const letter_labels[10] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};

int text_attr()
{
    return profile_color(0x01, 0x02);
}

void erase_feedback()
{
    fill_area(0, 70, 24, 500, 41);
}

void draw_feedback()
{
    draw_page_text(70, 24, profile_color(0x01, 0x0D), current_feedback);
}

void draw_answer_letter(uint8_t letter)
{
    draw_page_text(155, 298, profile_color(0x01, 0x0F), letter_labels[letter - 'a']);
}

void draw_correct_mark()
{
    draw_page_text(180, 298, profile_color(0x01, 0x04), gb<"( 正确 )">());
}

// The blinking message and the jingle after a letter.
void answer(ExerciseRun& run, int q, uint8_t letter)
{
    int16_t outcome = outcome_wrong;
    if (letter == run.answer_key[q]) {
        outcome = run.wrong_tries[q] == 0 ? outcome_right_first_try : outcome_right_at_last;
        ++run.correct_count;
        run.solved[q] = true;
    } else {
        ++run.wrong_tries[q];
    }
    draw_answer_letter(letter);
    select_feedback(outcome);
    erase_feedback();
    draw_feedback();
    delay_ms(200);
    erase_feedback();
    delay_ms(100);
    draw_feedback();
    play_melody(outcome == outcome_wrong ? "(5){45}*" : "H(GF)*", 0);
}

void show_explanation(const uint8_t* buffer, int first_page, int q, const ExerciseLayout& at)
{
    draw_exercise_explanation(buffer, first_page, q, at);
    flush_keys();
    read_key();
    fill_area(0, page_left, at.stem_top, page_right, text_bottom);
    draw_exercise_stem(buffer, first_page, at);
}

void show_score(const ExerciseRun& run, int count)
{
    fill_area(0, 60, 21, 587, 314);
    fill_area(profile_color(1, 2), 150, 71, 450, 221);
    char text[score_text_bytes];
    format_score(text, count, run.correct_count);
    draw_page_text(160, 101, profile_color(0x10, 0x2E), text);
    read_key();
}

// A letter a to j from the key's character, either case; 0 for anything else.
uint8_t answer_letter(uint8_t ch)
{
    if (ch >= 'A' && ch <= 'J') return static_cast<uint8_t>(ch - 'A' + 'a');
    if (ch >= 'a' && ch <= 'j') return ch;
    return 0;
}

}  // namespace

void format_score(char (&text)[score_text_bytes], int count, int correct)
{
    const double rate = static_cast<double>(correct) / count * 100.0;
    std::snprintf(text, sizeof text, gb<"$    此练习共%3d题  你答对%3d 题$$$    正确率为: %4.1f %%$$$$    按任意键返回">(),
                  count, correct, rate);
}

void draw_exercise_frame()
{
    draw_page_frame(true);
    draw_page_text(50, 318, profile_color(0x10, 0x7E),
                   gb<"<Page up>  向前翻页  <Page Down>  向后翻页  <Esc>  退 出  <F1>  讲 解 ">());
}

void draw_exercise_stem(const uint8_t* buffer, int first_page, const ExerciseLayout& at)
{
    draw_page_text(exercise_text_x, at.stem_top, text_attr(), course_page(buffer, first_page));
}

void draw_exercise_question(const uint8_t* buffer, int first_page, int q, const ExerciseLayout& at)
{
    fill_area(0, page_left, at.question_top, page_right, at.jump_y - 1);
    fill_area(0, page_left, status_line_y, page_right, 314);
    fill_area(0, page_left, page_top, page_right, at.stem_top - 1);
    draw_page_text(exercise_text_x, at.question_top, text_attr(), course_page(buffer, first_page + 2 * q + 1));
    draw_page_text(90, status_line_y, profile_color(0x01, 0x0E), gb<"选 择">());
    fill_area(profile_color(1, 7), 140, status_line_y, 150, 314);
    draw_page_label(q + 1);
}

void draw_exercise_explanation(const uint8_t* buffer, int first_page, int q, const ExerciseLayout& at)
{
    fill_area(0, page_left, at.stem_top, page_right, text_bottom);
    fill_area(profile_color(1, 2), explanation_left, at.stem_top, explanation_right, at.box_bottom - explanation_fill_rise);
    draw_page_text(explanation_text_x, at.stem_top + explanation_text_dy, profile_color(0x10, 0x2E),
                   course_page(buffer, first_page + 2 * q + 2));
    draw_page_text(explanation_prompt_x, at.box_bottom - explanation_prompt_rise, profile_color(0x10, 0x2F),
                   gb<"按任意键返回">());
}

void run_exercise(uint8_t* buffer)
{
    draw_exercise_frame();
    const TopicEntry topic = topic_table[topic_index];
    const int count = topic.count;
    ExerciseRun run{};
    const uint8_t* key = buffer + page_starts[topic.first_page + 2 * count + 1];
    for (int q = 0; q < count && q < exercise_capacity; ++q) run.answer_key[q] = key[q];
    const ExerciseLayout at = exercise_layout(topic);
    jump_line_y = static_cast<int16_t>(at.jump_y);
    draw_exercise_stem(buffer, topic.first_page, at);
    int q = 0;
    ScreenAction action = ScreenAction::redraw;
    for (;;) {
        if (action == ScreenAction::leave) {
            show_score(run, count);
            return;
        }
        if (action == ScreenAction::redraw) {
            draw_exercise_question(buffer, topic.first_page, q, at);
            if (run.solved[q]) {
                draw_answer_letter(run.answer_key[q]);
                draw_correct_mark();
            }
        }
        read_key();
        const uint8_t letter = answer_letter(last_key_char);
        if (letter && !run.solved[q]) answer(run, q, letter);
        if (last_scan_code == key_f1) {
            show_explanation(buffer, topic.first_page, q, at);
            action = ScreenAction::redraw;
        } else if (!take_paging_key(q, count, action)) {
            action = ScreenAction::wait;
        }
    }
}
