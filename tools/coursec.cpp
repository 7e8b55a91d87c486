// The course compiler: a UTF-8 course source to the masked GB2312 data file
// the tutorial reads, with every check of the format and the screen layout;
// and back again.
//
//   coursec SOURCE OUT.dat [--font hz16.dat]    compile; the kind comes from OUT's name
//   coursec --decompile FILE.dat [OUT]          the source of a data file (to standard output)
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "tools/course_source.h"

namespace {

std::string read_file(const std::string& path, bool& ok)
{
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int report(const std::string& source, const std::vector<SourceFault>& faults)
{
    for (const SourceFault& f : faults) {
        std::fprintf(stderr, "%s:%d:", source.c_str(), f.line_no);
        if (f.column > 0) std::fprintf(stderr, "%d:", f.column);
        if (!f.where.empty()) std::fprintf(stderr, " %s:", f.where.c_str());
        std::fprintf(stderr, " %s\n", f.what.c_str());
    }
    return 1;
}

int compile(const std::string& source_path, const std::string& out_path, const std::string& font_path)
{
    const CourseKind* kind = nullptr;
    int group = 0;
    if (!course_file_kind(out_path, kind, group)) {
        std::fprintf(stderr, "coursec: %s is none of the twelve course files (learn1.dat ... train14.dat)\n",
                     out_path.c_str());
        return 2;
    }
    bool ok = false;
    const std::string text = read_file(source_path, ok);
    if (!ok) {
        std::fprintf(stderr, "coursec: cannot read %s\n", source_path.c_str());
        return 1;
    }
    std::vector<uint8_t> font;
    if (!font_path.empty()) {
        const std::string f = read_file(font_path, ok);
        if (!ok) {
            std::fprintf(stderr, "coursec: cannot read the font %s\n", font_path.c_str());
            return 1;
        }
        font.assign(f.begin(), f.end());
    }
    // A source with a fault leaves no data file behind, so that no program shows the text of before.
    std::remove(out_path.c_str());
    const CompiledCourse compiled = compile_course(text, *kind, group, font);
    if (!compiled.faults.empty()) return report(source_path, compiled.faults);
    const std::string& bytes = compiled.bytes;
    const std::string part = out_path + ".part";
    std::ofstream out(part, std::ios::binary);
    if (!(out << bytes) || (out.close(), !out) || std::rename(part.c_str(), out_path.c_str()) != 0) {
        std::remove(part.c_str());
        std::fprintf(stderr, "coursec: cannot write %s\n", out_path.c_str());
        return 1;
    }
    return 0;
}

int decompile(const std::string& data_path, const std::string& out_path)
{
    const CourseKind* kind = nullptr;
    int group = 0;
    if (!course_file_kind(data_path, kind, group)) {
        std::fprintf(stderr, "coursec: %s is none of the twelve course files\n", data_path.c_str());
        return 2;
    }
    bool ok = false;
    const std::string bytes = read_file(data_path, ok);
    if (!ok) {
        std::fprintf(stderr, "coursec: cannot read %s\n", data_path.c_str());
        return 1;
    }
    std::string source, error;
    if (!decompile_course(bytes, *kind, group, source, error)) {
        std::fprintf(stderr, "coursec: %s: %s\n", data_path.c_str(), error.c_str());
        return 1;
    }
    if (out_path.empty()) {
        std::cout << source;
        return 0;
    }
    std::ofstream out(out_path, std::ios::binary);
    return (out << source) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && !std::strcmp(argv[1], "--decompile")) return decompile(argv[2], argc > 3 ? argv[3] : "");
    if (argc == 3 || (argc == 5 && !std::strcmp(argv[3], "--font")))
        return compile(argv[1], argv[2], argc == 5 ? argv[4] : "");
    std::fprintf(stderr,
                 "usage: coursec SOURCE OUT.dat [--font hz16.dat]\n"
                 "       coursec --decompile FILE.dat [OUT]\n");
    return 2;
}
