// The course files the build compiled from course/text, played through as a
// student would: every lesson topic paged to its end, every exercise answered
// with its key, each explanation opened with F1, and the full score.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "course/content.h"
#include "course/course_tables.h"
#include "course/exercise_runner.h"
#include "course/lesson_pager.h"
#include "display/display_profile.h"
#include "display/primitives.h"
#include "pc/ega.h"
#include "pc/graphics.h"
#include "pc/hercules.h"
#include "pc/video.h"
#include "shell/shared_state.h"
#include "shell/tutorial.h"
#include "tests/fake_host.h"
#include "text/fonts.h"
#include "text/markup.h"

namespace {

const PcKey esc = pc_key("Esc"), enter = pc_key("Enter"), f1 = pc_key("F1"), page_down = pc_key("PgDn"),
            space = pc_key("Space");

int layout_pixel(int x, int y)
{
    return display_profile.mono ? hercules_pixel(x + 40, y) : ega_pixel(x, y);
}

bool file_present(const char* name)
{
    return access((std::string(DATA_DIR) + "/" + name).c_str(), R_OK) == 0;
}

class RealCourse : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake_power_on(display_profile.adapter);
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        ASSERT_EQ(chdir(DATA_DIR), 0);
        ASSERT_EQ(load_ascii_font(), 0);
        ASSERT_EQ(load_hz16_font("hz16.dat"), 0);
        loaded_kind = loaded_group = 0;
    }
    void TearDown() override
    {
        fake_host.before_key = nullptr;
        ASSERT_EQ(chdir(cwd), 0);
    }
    // Runs keys, calling check[i] (where set) just before key i is pressed.
    void run_keys(std::vector<PcKey> keys, std::vector<std::function<void()>> checks, const std::function<void()>& body)
    {
        fake_host.keys.assign(keys.begin(), keys.end());
        size_t pressed = 0;
        fake_host.before_key = [&] {
            if (pressed < checks.size() && checks[pressed]) checks[pressed]();
            ++pressed;
        };
        body();
        fake_host.before_key = nullptr;
        EXPECT_TRUE(fake_host.keys.empty()) << "keys left over: the screen ended early";
    }
    char cwd[4096];
};

TEST_F(RealCourse, EveryLessonTopicPagesToItsEnd)
{
    for (int t = 0; t < lesson_kind.topic_count; ++t) {
        const char* file = lesson_kind.files[course_group(lesson_kind, t) - 1].name;
        ASSERT_TRUE(file_present(file)) << file << " is missing from the data directory: the build makes it from course/text";
        menu_entry = 1;
        topic_index = static_cast<int16_t>(t);
        ASSERT_EQ(load_lesson_file(course_buffer), 0) << file;
        gfx_set_mode(display_profile.graphics_mode);
        const int pages = topic_table[t].count;
        std::vector<PcKey> keys(static_cast<size_t>(pages - 1), page_down);
        keys.push_back(page_down);  // one past the end: the bell
        keys.push_back(esc);
        fake_host.console.clear();
        run_keys(keys, {}, [] { run_lesson_pager(course_buffer); });
        EXPECT_EQ(fake_host.console, "\a") << "topic " << t;
    }
}

class RealExercises : public RealCourse, public ::testing::WithParamInterface<int> {};

TEST_P(RealExercises, EveryExerciseAnsweredWithItsKeyGivesTheFullScore)
{
    const CourseKind& kind = GetParam() == 2 ? unit_exercise_kind : review_exercise_kind;
    for (int t = 0; t < kind.topic_count; ++t) {
        const char* file = kind.files[course_group(kind, t) - 1].name;
        ASSERT_TRUE(file_present(file)) << file << " is missing from the data directory: the build makes it from course/text";
        menu_entry = kind.menu_entry;
        topic_index = static_cast<int16_t>(t);
        ASSERT_EQ(load_course(GetParam(), course_buffer), 0)
            << file;
        const TopicEntry& e = topic_table[t];
        const char* key = course_page(course_buffer, e.first_page + 2 * e.count + 1);
        const ExerciseLayout at = exercise_layout(e);
        std::vector<PcKey> keys;
        std::vector<std::function<void()>> checks;
        const int box = profile_color(1, 2);
        for (int q = 0; q < e.count; ++q) {
            keys.push_back({30, static_cast<uint8_t>(key[q])});
            checks.emplace_back();
            keys.push_back(f1);
            checks.emplace_back();
            keys.push_back(space);  // closes the explanation: check that it is open first
            checks.emplace_back([=] { EXPECT_EQ(layout_pixel(70, at.stem_top), box) << file << " topic " << t << " q " << q; });
            keys.push_back(q + 1 < e.count ? enter : esc);
            checks.emplace_back();
        }
        keys.push_back(space);  // leaves the score screen
        checks.emplace_back([=] {
            // The score screen: N questions, N right, 100.0.
            static Frame shown, expected;
            video_render(shown);
            char text[score_text_bytes];
            format_score(text, e.count, e.count);
            set_color(static_cast<int16_t>(profile_color(1, 2)));
            draw_rect(rect_filled, 150, 71, 450, 221);
            draw_text(160, 101, 16, 1, static_cast<uint8_t>(profile_color(0x10, 0x2E)), text, 0, 0);
            video_render(expected);
            EXPECT_EQ(std::memcmp(shown.pixels, expected.pixels, sizeof shown.pixels), 0)
                << file << " topic " << t << ": not the full score";
        });
        gfx_set_mode(display_profile.graphics_mode);
        run_keys(keys, checks, [] { run_exercise(course_buffer); });
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RealExercises, ::testing::Values(2, 3),
                         [](const auto& param_info) { return param_info.param == 2 ? "unit" : "review"; });

}  // namespace
