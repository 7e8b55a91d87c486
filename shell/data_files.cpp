#include "shell/data_files.h"

#include <initializer_list>

#include "course/course_tables.h"
#include "text/fonts.h"

const char* const* tutorial_data_files()
{
    static const char* files[5 + 12 + 1] = {ascii_font_file, hz24_font_file, hz16_font_file, title_melody_file,
                                            farewell_melody_file};
    if (!files[5]) {
        int n = 5;
        for (const CourseKind* kind : {&lesson_kind, &unit_exercise_kind, &review_exercise_kind})
            for (const CourseFile& f : kind->files) files[n++] = f.name;
    }
    return files;
}
