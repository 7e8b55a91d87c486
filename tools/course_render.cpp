#include "tools/course_render.h"

#include <cstdlib>

#include "course/content.h"
#include "course/exercise_runner.h"
#include "course/lesson_pager.h"
#include "display/display_profile.h"
#include "pc/graphics.h"
#include "shell/shared_state.h"
#include "shell/tutorial.h"
#include "tools/course_source.h"

int topic_of_page(const CourseKind& kind, int group, int page)
{
    for (int t = 0; t < kind.topic_count; ++t) {
        const TopicEntry& e = kind.topics[t];
        if (course_group(kind, t) == group && page >= e.first_page && page < e.first_page + topic_pages(kind, e))
            return t;
    }
    return -1;
}

namespace {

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

}  // namespace

int load_course_of_group(const CourseKind& kind, int group)
{
    menu_entry = kind.menu_entry;
    int first_topic = 0;
    while (course_group(kind, first_topic) != group) ++first_topic;
    topic_index = static_cast<int16_t>(first_topic);
    loaded_kind = 0;  // read the file again, though the buffer holds it: the studio changes it between pages
    loaded_group = 0;
    return load_course(kind.menu_entry, course_buffer);
}

void draw_course_page(const CourseKind& kind, int group, int page)
{
    const int topic = topic_of_page(kind, group, page);
    topic_index = static_cast<int16_t>(topic);
    draw_page(kind, topic, page);
}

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
