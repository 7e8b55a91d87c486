#pragma once
// The fixed layout of the three kinds of course content: the four files of
// each kind with their base page numbers and page counts, how topics fall into
// files, and the topic tables. Shared by the loaders and the course compiler.
#include <cstdint>

#include "course/content.h"

struct CourseFile {
    const char* name;   // e.g. "learn1.dat"
    int16_t base;       // number of the file's first page
    int16_t pages;      // pages the file holds
};

struct CourseKind {
    int16_t menu_entry;          // 1 lessons, 2 unit exercises, 3 review exercises
    bool exercise;
    CourseFile files[4];
    int16_t group_limits[3];     // a topic below limit k lies in file k + 1
    const TopicEntry* topics;
    int16_t topic_count;
};

extern const CourseKind lesson_kind;
extern const CourseKind unit_exercise_kind;
extern const CourseKind review_exercise_kind;

// The kind of menu entry 1 to 3, or nullptr.
const CourseKind* course_kind(int entry);

// The file group (1 to 4) of a topic.
int course_group(const CourseKind& kind, int topic);

// Pages a topic takes: a lesson's count, or an exercise's 2N + 2.
inline int topic_pages(const CourseKind& kind, const TopicEntry& t)
{
    return kind.exercise ? 2 * t.count + 2 : t.count;
}
