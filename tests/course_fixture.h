#pragma once
// A small course for the engine's tests: every file of the tables, with
// short ASCII pages ("L15" is lesson page 15; "S0", "Q0.1", "E0.1" are the
// stem, question 1 and explanation 1 of the exercise starting at page 0),
// answer keys given by the test, masked as the loaders expect.
#include <fstream>
#include <functional>
#include <string>

#include "course/content.h"
#include "course/course_tables.h"

// Byte i of the stored file is the content byte XOR (i mod 256).
inline std::string mask_course(const std::string& plain)
{
    std::string out = plain;
    mask_course_bytes(out.data(), static_cast<long>(out.size()));
    return out;
}

// The answer key of an exercise: topic index, question count; "abcd…" cycles by default.
using AnswerKeys = std::function<std::string(int topic, int count)>;

inline std::string cycling_keys(int, int count)
{
    std::string key;
    for (int q = 0; q < count; ++q) key += static_cast<char>('a' + q % 4);
    return key;
}

// The plain text of file group g of a kind.
inline std::string course_file_text(const CourseKind& kind, int g, const AnswerKeys& keys = cycling_keys)
{
    std::string text;
    for (int t = 0; t < kind.topic_count; ++t) {
        if (course_group(kind, t) != g) continue;
        const TopicEntry& e = kind.topics[t];
        if (!kind.exercise) {
            for (int p = 0; p < e.count; ++p) text += "L" + std::to_string(e.first_page + p) + "*";
            continue;
        }
        const std::string id = std::to_string(e.first_page);
        text += "S" + id + "*";
        for (int q = 1; q <= e.count; ++q)
            text += "Q" + id + "." + std::to_string(q) + "*E" + id + "." + std::to_string(q) + "*";
        text += keys(t, e.count) + "*";
    }
    return text;
}

inline void write_course_file(const std::string& dir, const std::string& name, const std::string& plain)
{
    std::ofstream(dir + "/" + name, std::ios::binary) << mask_course(plain);
}

// Every file of every kind into dir.
inline void write_course(const std::string& dir, const AnswerKeys& keys = cycling_keys)
{
    for (const CourseKind* kind : {&lesson_kind, &unit_exercise_kind, &review_exercise_kind})
        for (int g = 1; g <= 4; ++g) write_course_file(dir, kind->files[g - 1].name, course_file_text(*kind, g, keys));
}
