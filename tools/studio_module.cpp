// The course studio's compiler and page drawing, built to WebAssembly for the
// page (web/studio/): the same checks as coursec, with every fault in Chinese,
// the same decompiler, and a page drawn by the tutorial's own renderer in the
// profile this module is linked with. Results are handed over as JSON texts
// and byte buffers that stay valid until the next call.
#include <emscripten.h>

#include <fstream>
#include <iterator>
#include <string>

#include "course/content.h"
#include "course/page_layout.h"
#include "display/display_profile.h"
#include "pc/machine.h"
#include "pc/video.h"
#include "text/fonts.h"
#include "tools/course_render.h"
#include "tools/course_source.h"

namespace {

std::string json_text(const std::string& s)
{
    std::string out = "\"";
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') out += std::string("\\") + c;
        else if (b < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += std::string("\\u00") + hex[b >> 4] + hex[b & 15];
        } else out += c;
    }
    return out + "\"";
}

const char* role_name(SourcePage::Role role)
{
    switch (role) {
    case SourcePage::stem: return "stem";
    case SourcePage::question: return "question";
    case SourcePage::explanation: return "explain";
    default: return "page";
    }
}

std::string answer;      // the last JSON text or source handed over
std::string last_error;  // why the last decompiling failed
CompiledCourse compiled;
const CourseKind* compiled_kind = nullptr;
int compiled_group = 0;
std::vector<uint8_t> font16;
Frame frame;
uint8_t rgba[frame_max_width * frame_max_height * 4];

// Each page of the source: its directive's line, its page number of the kind
// (as the pager and the runner count), and where the menus reach it.
std::string pages_json(const CourseKind& kind, int group)
{
    std::vector<int> topics;
    for (int t = 0; t < kind.topic_count; ++t)
        if (course_group(kind, t) == group) topics.push_back(t);
    std::string out;
    int page = kind.files[group - 1].base;
    for (size_t i = 0; i < compiled.source.topics.size(); ++i) {
        const SourceTopic& st = compiled.source.topics[i];
        const int topic = i < topics.size() ? topics[i] : -1;
        int question = 0;
        for (size_t k = 0; k < st.pages.size(); ++k, ++page) {
            const SourcePage& p = st.pages[k];
            if (p.role == SourcePage::question) ++question;
            const int number = kind.exercise ? question : static_cast<int>(k) + 1;
            out += std::string(out.empty() ? "" : ",") + "{\"line\":" + std::to_string(p.line_no) + ",\"page\":" +
                   std::to_string(page) + ",\"role\":\"" + role_name(p.role) + "\",\"topic\":" + json_text(st.name) +
                   ",\"number\":" + std::to_string(number) + ",\"entry\":" + std::to_string(kind.menu_entry) +
                   ",\"row\":" + std::to_string(topic) + "}";
        }
        if (kind.exercise) ++page;  // the answer key
    }
    return "[" + out + "]";
}

}  // namespace

// The twelve course files, in the tables' order, each with its topics as the topic menu names them.
extern "C" EMSCRIPTEN_KEEPALIVE const char* studio_files()
{
    std::string out;
    for (const CourseKind* kind : {&lesson_kind, &unit_exercise_kind, &review_exercise_kind})
        for (int g = 1; g <= 4; ++g) {
            std::string topics;
            for (int t = 0; t < kind->topic_count; ++t)
                if (course_group(*kind, t) == g)
                    topics += (topics.empty() ? "" : ",") + json_text(course_topic_names(*kind)[t]);
            const std::string name = kind->files[g - 1].name;
            out += std::string(out.empty() ? "" : ",") + "{\"name\":" + json_text(name.substr(0, name.size() - 4)) +
                   ",\"entry\":" + std::to_string(kind->menu_entry) + ",\"topics\":[" + topics + "]}";
        }
    answer = "[" + out + "]";
    return answer.c_str();
}

// Reads the 16-dot and ASCII fonts that the page wrote into the file system; 0 when both loaded.
extern "C" EMSCRIPTEN_KEEPALIVE int studio_load_fonts()
{
    pc_power_on(display_profile.adapter);
    std::ifstream in("hz16.dat", std::ios::binary);
    font16.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return load_hz16_font("hz16.dat") == 0 && load_ascii_font() == 0 ? 0 : 1;
}

// Checks a source as the course file NAME ("learn1"): its faults (line,
// column, where and what, in Chinese), its pages and the data file's size.
extern "C" EMSCRIPTEN_KEEPALIVE const char* studio_check(const char* name, const char* text)
{
    compiled_kind = nullptr;
    if (!course_file_kind(name, compiled_kind, compiled_group)) return "null";
    compiled = compile_course(text, *compiled_kind, compiled_group, font16);
    std::string faults;
    for (const SourceFault& f : compiled.faults)
        faults += std::string(faults.empty() ? "" : ",") + "{\"line\":" + std::to_string(f.line_no) +
                  ",\"column\":" + std::to_string(f.column) + ",\"where\":" + json_text(f.where_zh) +
                  ",\"message\":" + json_text(f.what_zh) + "}";
    size_t bytes = 0;
    for (const std::string& p : compiled.pages_gb) bytes += p.size() + 1;
    answer = "{\"faults\":[" + faults + "],\"pages\":" + pages_json(*compiled_kind, compiled_group) +
             ",\"bytes\":" + std::to_string(bytes) + ",\"limit\":" + std::to_string(course_buffer_bytes) + "}";
    return answer.c_str();
}

// The data file of the last source checked, when it had no fault (size 0 otherwise).
extern "C" EMSCRIPTEN_KEEPALIVE const char* studio_data()
{
    return compiled.bytes.data();
}

extern "C" EMSCRIPTEN_KEEPALIVE int studio_data_size()
{
    return static_cast<int>(compiled.bytes.size());
}

// A data file NAME back to its source; "" when it does not fit the tables (studio_error() says why).
extern "C" EMSCRIPTEN_KEEPALIVE const char* studio_decompile(const char* name, const char* bytes, int size)
{
    const CourseKind* kind = nullptr;
    int group = 0;
    std::string source, error;
    if (!course_file_kind(name, kind, group)) error = std::string(name) + " is none of the twelve course files";
    else if (decompile_course(std::string(bytes, static_cast<size_t>(size)), *kind, group, source, error)) error.clear();
    answer = error.empty() ? source : "";
    last_error = error;
    return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* studio_error()
{
    return last_error.c_str();
}

// Draws page (a page number of the kind, as studio_check's pages give it) of
// the last source checked, faults or not, as the tutorial would; 0 when the
// pages do not make a file the tutorial loads.
extern "C" EMSCRIPTEN_KEEPALIVE int studio_render(int page)
{
    if (!compiled_kind || !compiled.parsed) return 0;
    const CourseFile& file = compiled_kind->files[compiled_group - 1];
    {
        std::ofstream out(file.name, std::ios::binary | std::ios::trunc);
        out << course_file_bytes(compiled.pages_gb);
    }
    if (page < file.base || page >= file.base + file.pages || load_course_of_group(*compiled_kind, compiled_group) != 0)
        return 0;
    draw_course_page(*compiled_kind, compiled_group, page);
    if (!video_render(frame)) return 0;
    for (int i = 0; i < frame.width * frame.height; ++i) {
        const uint32_t c = frame_pixel_rgb(frame, i, 0xFFFFFF);  // lit as the previews on the command line
        rgba[4 * i] = static_cast<uint8_t>(c >> 16);
        rgba[4 * i + 1] = static_cast<uint8_t>(c >> 8);
        rgba[4 * i + 2] = static_cast<uint8_t>(c);
        rgba[4 * i + 3] = 0xFF;
    }
    return 1;
}

extern "C" EMSCRIPTEN_KEEPALIVE const uint8_t* studio_pixels()
{
    return rgba;
}

extern "C" EMSCRIPTEN_KEEPALIVE int studio_width()
{
    return frame.width;
}

extern "C" EMSCRIPTEN_KEEPALIVE int studio_height()
{
    return frame.height;
}
