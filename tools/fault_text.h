#pragma once
// The words of the course compiler's faults, each in English (the command
// line) and in Chinese (the studio in the browser), from one table.
#include <cstdint>
#include <string>
#include <vector>

enum class FaultKind : uint8_t {
    tab, control_character, page_before_topic, answer_not_letter, unknown_line, text_before_page, not_utf8,
    not_gb2312, page_count, question_count, stem_first, question_then_explain, last_question_unexplained,
    star_in_text, mark_open, flash_open, too_many_marks, not_in_font, answer_not_shown, stem_draws_options,
    options_other_cells, topic_name, topic_count, file_too_big, page_table_full, file_page_count,
    no_options_line, line_too_long, text_too_low,
    // the page of a fault, as the screen numbers it
    page_label, stem_label, question_label, explanation_label, key_label,
};

struct FaultText {
    std::string en, zh;
};

// An argument of a fault: the same in both languages (a number, a quoted
// character), or its own words in each (a place on the screen).
struct FaultArg {
    std::string en, zh;
    FaultArg(std::string both) : en(both), zh(std::move(both)) {}
    FaultArg(const char* both) : FaultArg(std::string(both)) {}
    FaultArg(std::string english, std::string chinese) : en(std::move(english)), zh(std::move(chinese)) {}
};

// The text of a fault of the kind with its arguments put in (a number and its
// unit are counted in English: "1 character", "2 lines").
FaultText fault_text(FaultKind kind, const std::vector<FaultArg>& args = {});
