// Shows the pages of a course file as the lesson pager or the exercise runner
// shows them, through the tutorial's own loaders and renderer, in the display
// profile this program is built with: one page to a PNG, or every page of the
// file on one contact sheet (three screens a row, in page order).
//
//   course_preview_{mono,color} FILE.dat TOPIC [N [explain]] OUT.png [--fonts DIR]
//   course_preview_{mono,color} FILE.dat all OUT.png [--fonts DIR]
// TOPIC is a topic of the file as the topic menu names it (比喻, 练习<一>) or
// its row in that menu, from 1; N the page (lessons) or the question
// (exercises) as the screen numbers it, from 1 (default 1). A question shows
// with its stem, and with "explain" its explanation box open. The fonts are
// read from DIR, by default the directory of FILE.dat.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "course/course_tables.h"
#include "display/display_profile.h"
#include "hosts/png_file.h"
#include "pc/machine.h"
#include "pc/video.h"
#include "text/fonts.h"
#include "tools/course_render.h"
#include "tools/course_source.h"

namespace {

Frame frame;

int run(const std::string& file, const std::vector<std::string>& which, const std::string& out, std::string fonts)
{
    const std::string name = file.substr(file.find_last_of('/') + 1);
    const std::string dir = file.find('/') == std::string::npos ? "." : file.substr(0, file.find_last_of('/'));
    if (fonts.empty()) fonts = dir;
    const CourseKind* kind = nullptr;
    int group = 0;
    if (!course_file_kind(name, kind, group) || name != kind->files[group - 1].name) {
        std::fprintf(stderr, "course_preview: %s is none of the twelve course files\n", name.c_str());
        return 2;
    }
    pc_power_on(display_profile.adapter);
    if (chdir(fonts.c_str()) != 0 || load_hz16_font("hz16.dat") != 0 || load_ascii_font() != 0) {
        std::fprintf(stderr, "course_preview: no fonts in %s\n", fonts.c_str());
        return 1;
    }
    if (chdir(dir.c_str()) != 0) {
        std::fprintf(stderr, "course_preview: cannot reach %s\n", dir.c_str());
        return 1;
    }
    const int loaded = load_course_of_group(*kind, group);
    if (loaded != 0) {
        std::fprintf(stderr, "\ncourse_preview: %s cannot be shown\n", name.c_str());
        return 1;
    }
    const CourseFile& f = kind->files[group - 1];
    std::vector<int> pages;
    if (which.size() == 1 && which[0] == "all") {
        for (int k = 0; k < f.pages; ++k) pages.push_back(k);
    } else {
        std::string error;
        const int k = page_of(*kind, group, which, error);
        if (k < 0) {
            std::fprintf(stderr, "course_preview: %s\n", error.c_str());
            return 2;
        }
        pages.push_back(k - f.base);
    }
    const int columns = pages.size() == 1 ? 1 : 3, gap = pages.size() == 1 ? 0 : 8;
    const int rows = (static_cast<int>(pages.size()) + columns - 1) / columns;
    int cell_w = 0, cell_h = 0;
    std::vector<uint8_t> sheet;
    for (size_t i = 0; i < pages.size(); ++i) {
        const int page = f.base + pages[i];
        draw_course_page(*kind, group, page);
        video_render(frame);
        if (sheet.empty()) {
            cell_w = frame.width;
            cell_h = frame.height;
            sheet.assign(static_cast<size_t>(columns * (cell_w + gap) - gap) * (rows * (cell_h + gap) - gap) * 3, 0x40);
        }
        const int sheet_w = columns * (cell_w + gap) - gap;
        const int x0 = static_cast<int>(i % columns) * (cell_w + gap), y0 = static_cast<int>(i / columns) * (cell_h + gap);
        for (int y = 0; y < cell_h; ++y)
            for (int x = 0; x < cell_w; ++x) {
                const uint32_t c = frame_pixel_rgb(frame, y * cell_w + x, 0xFFFFFF);
                uint8_t* p = &sheet[(static_cast<size_t>(y0 + y) * sheet_w + x0 + x) * 3];
                p[0] = static_cast<uint8_t>(c >> 16);
                p[1] = static_cast<uint8_t>(c >> 8);
                p[2] = static_cast<uint8_t>(c);
            }
    }
    const int sheet_w = columns * (cell_w + gap) - gap, sheet_h = rows * (cell_h + gap) - gap;
    if (!png_write_rgb(out.c_str(), sheet_w, sheet_h, sheet.data())) {
        std::fprintf(stderr, "course_preview: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

std::string absolute(const std::string& path)
{
    char cwd[4096];
    if (path.empty() || path[0] == '/' || !getcwd(cwd, sizeof cwd)) return path;
    return std::string(cwd) + "/" + path;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args;
    std::string fonts;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--fonts") && i + 1 < argc) fonts = argv[++i];
        else args.push_back(argv[i]);
    }
    if (args.size() < 3 || args.size() > 5) {
        std::fprintf(stderr, "usage: course_preview_{mono,color} FILE.dat TOPIC [N [explain]] OUT.png [--fonts DIR]\n"
                             "       course_preview_{mono,color} FILE.dat all OUT.png [--fonts DIR]\n");
        return 2;
    }
    // Paths are made absolute before the program changes its directory.
    const std::vector<std::string> which(args.begin() + 1, args.end() - 1);
    return run(absolute(args[0]), which, absolute(args.back()), fonts.empty() ? fonts : absolute(fonts));
}
