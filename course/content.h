#pragma once
// The twelve course files and their loaders. Each file is GB2312 text with the
// renderer's markup, cut into pages that each end with '*', stored masked: the
// byte at offset i is XOR (i mod 256). The pages of one kind are numbered
// through its four files from each file's base number.
#include <cstdint>

constexpr int page_starts_capacity = 500;
constexpr int topic_table_capacity = 13;

struct TopicEntry {
    int16_t first_page;    // number of the topic's first page
    int16_t count;         // lesson: its pages; exercise: its questions (1 to 20)
    int16_t stem_row;      // exercises: rows of 20 pixels
    int16_t jump_row;
    int16_t question_row;
};

extern uint16_t page_starts[page_starts_capacity];
extern TopicEntry topic_table[topic_table_capacity];
extern int16_t loaded_kind;   // menu entry whose file is in the buffer, 0 for none
extern int16_t loaded_group;  // which of its four files, 1 to 4, 0 for none

// Each makes sure the file of menu_entry's topic_index is in the buffer and
// answers 0; -3 when that file cannot be opened ("can't open NAME", no line
// end); -4 when the file or the chosen exercise is refused as damaged (a line
// naming the file and the fault; the buffer keeps the file it held).
int16_t load_lesson_file(uint8_t* buffer);
int16_t load_unit_exercises(uint8_t* buffer);
int16_t load_review_exercises(uint8_t* buffer);

// The files' masking: the byte at offset i XOR (i mod 256). The same call masks and unmasks.
template <typename Byte>
void mask_course_bytes(Byte* bytes, long count)
{
    for (long i = 0; i < count; ++i) bytes[i] = static_cast<Byte>(bytes[i] ^ static_cast<Byte>(i & 0xFF));
}

// The loader of a menu entry, 1 to 3, for menu_entry's topic_index; -3 for another entry.
int16_t load_course(int entry, uint8_t* buffer);

// The text of page number page in the buffer.
inline const char* course_page(const uint8_t* buffer, int page)
{
    return reinterpret_cast<const char*>(buffer + page_starts[page]);
}
