#include "course/course_tables.h"

namespace {

// first_page, count; the exercises add stem_row, jump_row, question_row.
constexpr TopicEntry lesson_topics[13] = {
    {0, 7, 0, 0, 0},  {7, 5, 0, 0, 0},  {12, 3, 0, 0, 0}, {15, 2, 0, 0, 0}, {17, 2, 0, 0, 0},
    {19, 2, 0, 0, 0}, {21, 2, 0, 0, 0}, {23, 5, 0, 0, 0}, {28, 3, 0, 0, 0}, {31, 2, 0, 0, 0},
    {33, 3, 0, 0, 0}, {36, 2, 0, 0, 0}, {38, 5, 0, 0, 0},
};

constexpr TopicEntry unit_topics[12] = {
    {0, 11, 4, 12, 6}, {24, 7, 4, 9, 6},  {40, 8, 4, 9, 6},  {58, 4, 4, 14, 6}, {68, 4, 3, 15, 5},  {78, 4, 3, 15, 5},
    {88, 4, 3, 15, 5}, {98, 3, 3, 15, 5}, {106, 3, 3, 15, 5}, {114, 4, 3, 15, 5}, {124, 3, 2, 15, 4}, {132, 3, 3, 15, 5},
};

constexpr TopicEntry review_topics[10] = {
    {0, 20, 4, 12, 6},  {42, 6, 5, 10, 8},  {56, 4, 2, 15, 3},  {66, 13, 3, 12, 5}, {94, 4, 4, 11, 6},
    {104, 3, 2, 15, 3}, {112, 4, 2, 15, 3}, {122, 2, 2, 15, 3}, {128, 2, 2, 15, 3}, {134, 1, 2, 13, 3},
};

}  // namespace

const CourseKind lesson_kind = {
    1, false,
    {{"learn1.dat", 0, 15}, {"learn2.dat", 15, 6}, {"learn3.dat", 21, 10}, {"learn4.dat", 31, 12}},
    {3, 6, 9}, lesson_topics, 13,
};

const CourseKind unit_exercise_kind = {
    2, true,
    {{"train21.dat", 0, 58}, {"train22.dat", 58, 30}, {"train23.dat", 88, 26}, {"train24.dat", 114, 26}},
    {3, 6, 9}, unit_topics, 12,
};

const CourseKind review_exercise_kind = {
    3, true,
    {{"train11.dat", 0, 56}, {"train12.dat", 56, 38}, {"train13.dat", 94, 18}, {"train14.dat", 112, 26}},
    {2, 4, 6}, review_topics, 10,
};

const CourseKind* course_kind(int entry)
{
    switch (entry) {
    case 1: return &lesson_kind;
    case 2: return &unit_exercise_kind;
    case 3: return &review_exercise_kind;
    default: return nullptr;
    }
}

int course_group(const CourseKind& kind, int topic)
{
    int g = 1;
    for (int16_t limit : kind.group_limits)
        if (topic >= limit) ++g;
    return g;
}
