#pragma once
// The course source format, in which a teacher writes and edits the course
// text as UTF-8, and its translation to and from the masked GB2312 course
// files the tutorial reads.
//
//   // a comment line (not kept in the data file)
//   == topic 比喻                 a topic, named as in the topic menu, in table order
//   == page                       lessons: a page
//   == stem                       exercises: the instructions above every question
//   == question b                 exercises: a question and its answer letter, a to j
//   == explain                    exercises: the explanation of the question before
//   text lines                    each line is a screen line; the compiler joins
//                                 them with "$$" (one 18-pixel line step); an empty
//                                 line is an empty screen line. The renderer's
//                                 markup is written as it is: # … # marks, @ … @
//                                 flashes, ^ jumps right, ~ jumps to the options
//                                 line, $ steps half a line.
//
// An exercise's answer-key page is made from its questions' letters.
#include <string>
#include <utility>
#include <vector>

#include "course/course_tables.h"
#include "tools/fault_text.h"

struct SourcePage {
    enum Role { lesson, stem, question, explanation, answer_key } role = lesson;
    char answer = 0;                  // question: its letter
    std::vector<std::string> lines;   // UTF-8 screen lines
    int line_no = 0;                  // of the directive, for messages
};

struct SourceTopic {
    std::string name;
    int line_no = 0;
    std::vector<SourcePage> pages;    // exercises: stem, then question and explanation pairs
};

struct CourseSource {
    std::vector<SourceTopic> topics;
};

// A fault in a source: where and what.
struct SourceFault {
    int line_no;
    int page;              // page number within the file, -1 when none
    std::string what;      // in English, for the command line
    std::string what_zh;   // in Chinese, for the studio
    int column;            // of the character at fault, from 1; 0 when none
    std::string where;     // the page as the screen numbers it ("比喻 page 2", "比喻 question 3"), when known
    std::string where_zh;  // the same in Chinese ("比喻 第 2 页")

    SourceFault(int line, int page_in_file, FaultText text, int at_column = 0)
        : line_no(line), page(page_in_file), what(std::move(text.en)), what_zh(std::move(text.zh)), column(at_column)
    {
    }
};

// The kind and group of a data file name such as "train23.dat"; false when it is none of the twelve.
bool course_file_kind(const std::string& file_name, const CourseKind*& kind, int& group);

// The names of the topics of a kind, as the topic menu lists them.
const std::vector<std::string>& course_topic_names(const CourseKind& kind);

bool parse_course_source(const std::string& text, const CourseKind& kind, CourseSource& source,
                         std::vector<SourceFault>& faults);

// The pages of a file in order, as GB2312 texts without their '*'. Faults: text
// GB2312 cannot hold. The answer-key pages are made here.
std::vector<std::string> course_pages_gb(const CourseSource& source, const CourseKind& kind,
                                         std::vector<SourceFault>& faults);

// Every check of the format and the layout, against the tables of kind and group.
void check_course(const CourseSource& source, const std::vector<std::string>& pages_gb, const CourseKind& kind,
                  int group, const std::vector<uint8_t>& font16, std::vector<SourceFault>& faults);

// The screen lines of a page joined by the line step "$$"; starts, if given,
// gets where each line begins in the result.
std::string join_lines(const std::vector<std::string>& lines, std::vector<size_t>* starts = nullptr);

// The data file's bytes: the pages each with its '*', masked.
std::string course_file_bytes(const std::vector<std::string>& pages_gb);

// A source through the parser and every check: its pages (when it parsed),
// its faults, and the data file's bytes (when it has no fault).
struct CompiledCourse {
    CourseSource source;
    bool parsed = false;
    std::vector<std::string> pages_gb;
    std::vector<SourceFault> faults;
    std::string bytes;
};
CompiledCourse compile_course(const std::string& text, const CourseKind& kind, int group,
                              const std::vector<uint8_t>& font16);

// The data file back to its source. False when the file's pages do not fit the kind's tables.
bool decompile_course(const std::string& file_bytes, const CourseKind& kind, int group, std::string& source,
                      std::string& error);
