// Any bytes as a course file of any kind, loaded, then paged and answered
// through every page the tables name, with keys taken from the input.
#include <string>

#include "course/content.h"
#include "course/course_tables.h"
#include "course/exercise_runner.h"
#include "course/lesson_pager.h"
#include "display/display_profile.h"
#include "fuzz/fuzz_input.h"
#include "shell/shared_state.h"
#include "shell/tutorial.h"
#include "tests/fake_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in{data, size};
    // The screen stays in text mode: the screens' logic and their walks through the
    // texts run in full, while fills and glyphs, which fuzz_text covers, cost nothing.
    fake_power_on(display_profile.adapter);
    const uint8_t choice = in.byte();
    const CourseKind& kind = *course_kind(1 + choice % 3);
    const int topic = (choice >> 2) % kind.topic_count;
    // The keys: the next 32 input bytes, each one of the keys the screens know (or another).
    static const PcKey keys[] = {pc_key("PgDn"), pc_key("PgUp"), pc_key("Enter"), pc_key("Down"), pc_key("Up"),
                                 pc_key("F1"),   pc_key("a"),    pc_key("b"),     pc_key("C"),    pc_key("d"),
                                 pc_key("j"),    pc_key("k"),    pc_key("Space"), pc_key("Esc")};
    fake_host.keys.clear();
    for (int i = 0; i < 32 && in.size > 0; ++i) fake_host.keys.push_back(keys[in.byte() % (sizeof keys / sizeof keys[0])]);
    fake_host.keys.push_back(pc_key("Esc"));
    fake_host.keys.push_back({57, ' '});
    fuzz_dir();
    fuzz_write(kind.files[course_group(kind, topic) - 1].name, in.rest());
    loaded_kind = loaded_group = 0;
    menu_entry = kind.menu_entry;
    topic_index = static_cast<int16_t>(topic);
    const int16_t loaded = load_course(kind.menu_entry, course_buffer);
    if (loaded != 0) return 0;
    try {
        if (kind.exercise) run_exercise(course_buffer);
        else run_lesson_pager(course_buffer);
    } catch (const FakeHostEnd&) {
        // the keys ran out first: the screen was waiting for one, as it should
    }
    return 0;
}
