#include "course/content.h"

#include <cstring>

#include "course/course_tables.h"
#include "course/feedback.h"
#include "pc/console.h"
#include "pc/dos_file.h"
#include "shell/shared_state.h"
#include "course/page_layout.h"

uint16_t page_starts[page_starts_capacity];
TopicEntry topic_table[topic_table_capacity];
int16_t loaded_kind = 0;
int16_t loaded_group = 0;

namespace {

// A file is read and checked here before it may replace what the buffer holds.
uint8_t incoming[course_buffer_bytes];

constexpr int16_t refused = -4;

// The pages the topics of group g need from its file.
int pages_needed(const CourseKind& kind, int g)
{
    const CourseFile& file = kind.files[g - 1];
    int needed = 0;
    for (int t = 0; t < kind.topic_count; ++t) {
        if (course_group(kind, t) != g) continue;
        const int end = kind.topics[t].first_page - file.base + topic_pages(kind, kind.topics[t]);
        if (end > needed) needed = end;
    }
    return needed;
}

// An exercise is refused when its answer-key page does not begin with its N letters a to j.
int16_t check_chosen_exercise(const CourseKind& kind, const uint8_t* buffer)
{
    if (!kind.exercise) return 0;
    const TopicEntry& t = topic_table[topic_index];
    const uint8_t* key = buffer + page_starts[t.first_page + 2 * t.count + 1];
    for (int q = 0; q < t.count; ++q) {
        if (key[q] < 'a' || key[q] > 'j') {
            console_print("%s error: the answer key of topic %d does not begin with its %d letters a to j\n",
                          kind.files[course_group(kind, topic_index) - 1].name, topic_index + 1, t.count);
            return refused;
        }
    }
    return 0;
}

// Reads, unmasks and checks a file into incoming; answers its length, or -1 when refused.
int32_t read_course_file(const CourseKind& kind, int g, int handle)
{
    const CourseFile& file = kind.files[g - 1];
    const int32_t length = dos_file_length(handle);
    if (length < 0 || length > course_buffer_bytes) {
        console_print("%s error: %ld bytes, more than the %d of the course buffer\n", file.name, long{length},
                      course_buffer_bytes);
        return -1;
    }
    const int32_t got = length == 0 ? 0 : dos_read(handle, incoming, static_cast<uint32_t>(length));
    if (got != length) {
        console_print("%s error: read %ld of its %ld bytes\n", file.name, long{got}, long{length});
        return -1;
    }
    int32_t bytes = length;
    mask_course_bytes(incoming, bytes);
    if (bytes == 0 || incoming[bytes - 1] != '*') {
        // A last page without its closing '*' gets one in the buffer's spare room.
        if (bytes == course_buffer_bytes) {
            console_print("%s error: its last page has no closing * and the buffer has no room for one\n",
                          file.name);
            return -1;
        }
        if (bytes > 0) incoming[bytes++] = '*';
    }
    int pages = 0;
    for (int32_t i = 0; i < bytes; ++i) pages += incoming[i] == '*';
    if (file.base + pages >= page_starts_capacity) {
        console_print("%s error: %d pages, more than the page table holds for it (%d)\n", file.name, pages,
                      page_starts_capacity - 1 - file.base);
        return -1;
    }
    if (pages < pages_needed(kind, g)) {
        console_print("%s error: %d pages, but its topics need %d\n", file.name, pages, pages_needed(kind, g));
        return -1;
    }
    return bytes;
}

int16_t load_course(const CourseKind& kind, uint8_t* buffer)
{
    for (int t = 0; t < kind.topic_count; ++t) topic_table[t] = kind.topics[t];
    if (kind.exercise) install_feedback_texts();
    if (topic_index < 0 || topic_index >= kind.topic_count) return refused;
    const int g = course_group(kind, topic_index);
    if (kind.menu_entry == loaded_kind && g == loaded_group) return check_chosen_exercise(kind, buffer);
    const CourseFile& file = kind.files[g - 1];
    const int handle = dos_open(file.name);
    if (handle < 0) {
        console_print("can't open %s", file.name);
        return -3;
    }
    const int32_t bytes = read_course_file(kind, g, handle);
    dos_close(handle);
    if (bytes < 0) return refused;
    std::memcpy(buffer, incoming, static_cast<size_t>(bytes));
    int p = file.base;
    page_starts[p] = 0;
    for (int32_t i = 0; i < bytes; ++i)
        if (buffer[i] == '*') page_starts[++p] = static_cast<uint16_t>(i + 1);
    loaded_group = static_cast<int16_t>(g);
    loaded_kind = kind.menu_entry;
    return check_chosen_exercise(kind, buffer);
}

}  // namespace

int16_t load_lesson_file(uint8_t* buffer)
{
    return load_course(lesson_kind, buffer);
}

int16_t load_unit_exercises(uint8_t* buffer)
{
    return load_course(unit_exercise_kind, buffer);
}

int16_t load_review_exercises(uint8_t* buffer)
{
    return load_course(review_exercise_kind, buffer);
}

int16_t load_course(int entry, uint8_t* buffer)
{
    const CourseKind* kind = course_kind(entry);
    return kind ? load_course(*kind, buffer) : -3;
}
