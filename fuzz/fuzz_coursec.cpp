// Any bytes as a course source, through the compiler's parser, checks, output and decompiler.
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "tools/course_source.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in{data, size};
    const uint8_t choice = in.byte();
    const CourseKind& kind = *course_kind(1 + choice % 3);
    const int group = 1 + (choice >> 2) % 4;
    const std::string text = in.rest();
    CourseSource source;
    std::vector<SourceFault> faults;
    if (parse_course_source(text, kind, source, faults)) {
        const std::vector<std::string> pages = course_pages_gb(source, kind, faults);
        check_course(source, pages, kind, group, {}, faults);
        std::string back, error;
        decompile_course(course_file_bytes(pages), kind, group, back, error);
    }
    std::string back, error;
    decompile_course(text, kind, group, back, error);  // the same bytes as a data file
    return 0;
}
