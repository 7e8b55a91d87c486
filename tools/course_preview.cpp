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
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "course/content.h"
#include "course/course_tables.h"
#include "course/exercise_runner.h"
#include "course/lesson_pager.h"
#include "display/display_profile.h"
#include "hosts/png_file.h"
#include "pc/graphics.h"
#include "pc/machine.h"
#include "pc/video.h"
#include "shell/shared_state.h"
#include "shell/tutorial.h"
#include "text/fonts.h"
#include "tools/course_source.h"

namespace {

Frame frame;

// The topic of the file's group that page (a page number of the kind) belongs to.
int topic_of_page(const CourseKind& kind, int group, int page)
{
    for (int t = 0; t < kind.topic_count; ++t) {
        const TopicEntry& e = kind.topics[t];
        if (course_group(kind, t) == group && page >= e.first_page && page < e.first_page + topic_pages(kind, e))
            return t;
    }
    return -1;
}

void draw_page(const CourseKind& kind, int topic, int page)
{
    gfx_set_mode(display_profile.graphics_mode);
    const TopicEntry& e = topic_table[topic];
    const int rel = page - e.first_page;
    if (!kind.exercise) {
        draw_lesson_frame();
        draw_lesson_page(course_buffer, page, rel + 1);
        return;
    }
    const ExerciseLayout at = exercise_layout(e);
    jump_line_y = static_cast<int16_t>(at.jump_y);
    const int q = (rel == 0 || rel == 2 * e.count + 1) ? 0 : (rel - 1) / 2;
    draw_exercise_frame();
    draw_exercise_stem(course_buffer, e.first_page, at);
    draw_exercise_question(course_buffer, e.first_page, q, at);
    if (rel > 0 && rel % 2 == 0 && rel <= 2 * e.count) draw_exercise_explanation(course_buffer, e.first_page, q, at);
}

// The page of the kind that the words name: TOPIC [N [explain]], as the screen
// numbers them; -1 with the reason when they name none of the file's.
int page_of(const CourseKind& kind, int group, const std::vector<std::string>& words, std::string& error)
{
    const std::vector<std::string>& names = course_topic_names(kind);
    std::string topics;
    int topic = -1;
    for (int t = 0; t < kind.topic_count; ++t) {
        if (course_group(kind, t) != group) continue;
        topics += (topics.empty() ? "" : ", ") + names[static_cast<size_t>(t)];
        if (words[0] == names[static_cast<size_t>(t)] || words[0] == std::to_string(t + 1)) topic = t;
    }
    const bool explain = words.size() == 3 && words[2] == "explain";
    const int n = words.size() >= 2 ? std::atoi(words[1].c_str()) : 1;
    if (topic < 0 || words.size() > 3 || (words.size() == 3 && !explain)) {
        error = "name a topic of the file (" + topics + ") or its row in the topic menu, then a page or question number";
        return -1;
    }
    const TopicEntry& e = kind.topics[topic];
    const int count = e.count;
    if (n < 1 || n > count || (explain && !kind.exercise)) {
        error = names[static_cast<size_t>(topic)] + " has " + (kind.exercise ? "questions" : "pages") + " 1 to " +
                std::to_string(count) + (explain && !kind.exercise ? "; only a question has an explanation" : "");
        return -1;
    }
    return kind.exercise ? e.first_page + 2 * n - 1 + (explain ? 1 : 0) : e.first_page + n - 1;
}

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
    menu_entry = kind->menu_entry;
    int first_topic = 0;
    while (course_group(*kind, first_topic) != group) ++first_topic;
    topic_index = static_cast<int16_t>(first_topic);
    const int16_t loaded = load_course(kind->menu_entry, course_buffer);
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
        const int topic = topic_of_page(*kind, group, page);
        topic_index = static_cast<int16_t>(topic);
        draw_page(*kind, topic, page);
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
