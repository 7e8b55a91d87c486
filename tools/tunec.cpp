// Compiles a tune source into a melody file and checks it. The source is the
// notation with comment lines starting with "//" (they are left out) and "-"
// as a hold: an unknown character sounds the note before it again, so "5-"
// holds sol for two lengths. Checks: only notation characters, "-" and
// comments; no bracket opened inside another or left open; a "-" only after
// a note or a hold; the first melody ends with "*"; the file stays under
// 32 767 bytes. Prints the first melody's length in seconds.
//
//   tunec SOURCE.tune OUT.dat [--min-s S] [--max-s S]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "sound/notation.h"

namespace {

int fail(const char* source, int line, const std::string& why)
{
    std::fprintf(stderr, "%s:%d: %s\n", source, line, why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: tunec SOURCE.tune OUT.dat [--min-s S] [--max-s S]\n");
        return 2;
    }
    const char* source = argv[1];
    double min_s = 0, max_s = 1e9;
    for (int i = 3; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--min-s")) min_s = std::atof(argv[i + 1]);
        if (!std::strcmp(argv[i], "--max-s")) max_s = std::atof(argv[i + 1]);
    }
    std::ifstream in(source);
    if (!in) return fail(source, 0, "cannot read the tune");
    std::string out, line;
    int line_no = 0;
    bool open = false, sounding = false, ended = false;
    int32_t divider = 1;
    long first_ms = 0;
    while (std::getline(in, line)) {
        ++line_no;
        if (line.rfind("//", 0) == 0) continue;
        for (char c : line) {
            const auto ch = static_cast<uint8_t>(c);
            switch (melody_char(ch)) {
            case MelodyChar::note: sounding = true; break;
            case MelodyChar::opening:
                if (open) return fail(source, line_no, std::string("'") + c + "' opened inside another bracket");
                open = true;
                divider = bracket_divider(ch);
                sounding = false;
                break;
            case MelodyChar::closing:
                if (!open) return fail(source, line_no, std::string("'") + c + "' closes no bracket");
                open = false;
                divider = 1;
                sounding = false;
                break;
            case MelodyChar::separator: sounding = false; break;
            case MelodyChar::end:
                if (open) return fail(source, line_no, "the melody ends inside a bracket");
                ended = true;
                break;
            case MelodyChar::other:
                if (c != '-') return fail(source, line_no, std::string("'") + c + "' is not in the notation");
                if (!sounding) return fail(source, line_no, "a hold '-' with no note before it sounds nothing");
                break;
            }
            if (sounding && !ended) first_ms += note_length_ms(divider);
            out += c;
        }
        out += '\n';
        sounding = false;
    }
    if (!ended) return fail(source, line_no, "the first melody has no '*' at its end");
    if (out.size() >= 32767) return fail(source, line_no, "the melody file is 32 767 bytes or longer");
    const double seconds = first_ms / 1000.0;
    if (seconds < min_s || seconds > max_s) {
        char why[128];
        std::snprintf(why, sizeof why, "the first melody lasts %.1f s, not %.0f to %.0f s", seconds, min_s, max_s);
        return fail(source, line_no, why);
    }
    FILE* f = std::fopen(argv[2], "wb");
    if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "tunec: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("tunec: %s: %.1f s\n", argv[2], seconds);
    return 0;
}
