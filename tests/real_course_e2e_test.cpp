// The course files the build compiled, played through the real program in the
// headless host: each exercise answered with its key, every explanation
// opened with F1, right to the score: every answer plays the right-answer
// jingle and none the wrong one.
#include <fstream>
#include <iterator>

#include "tests/course_fixture.h"
#include "tests/headless_run.h"

namespace {

// The answer key of a topic, read from its data file, or "" when the file is missing.
std::string answer_key(const CourseKind& kind, int topic)
{
    const CourseFile& file = kind.files[course_group(kind, topic) - 1];
    std::ifstream in(std::string(DATA_DIR) + "/" + file.name, std::ios::binary);
    if (!in) return "";
    std::string plain((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    mask_course_bytes(plain.data(), static_cast<long>(plain.size()));
    const TopicEntry& e = kind.topics[topic];
    int page = file.base;
    size_t at = 0;
    while (page < e.first_page + 2 * e.count + 1 && at < plain.size()) {
        at = plain.find('*', at);
        if (at == std::string::npos) return "";
        ++at;
        ++page;
    }
    return plain.substr(at, static_cast<size_t>(e.count));
}

class PlayCourse : public Headless, public ::testing::WithParamInterface<int> {};

TEST_P(PlayCourse, EveryExerciseGivesTheFullScoreWithItsKey)
{
    const CourseKind& kind = GetParam() == 2 ? unit_exercise_kind : review_exercise_kind;
    for (int t = 0; t < kind.topic_count; ++t) {
        const std::string key = answer_key(kind, t);
        ASSERT_FALSE(key.empty()) << "no answer key for topic " << t << ": a course file is missing from the data directory";
        // To the topic: the entry's panel, Down to the row, Enter.
        std::string keys = std::string("wait:3000 Enter ") + (GetParam() == 2 ? "Right" : "Right Right") + " Enter";
        for (int i = 0; i < t; ++i) keys += " Down";
        keys += " Enter";
        for (size_t q = 0; q < key.size(); ++q)
            keys += std::string(" ") + key[q] + " F1 Space " + (q + 1 < key.size() ? "Enter" : "Esc");
        keys += " Space Esc Enter";  // the score, then out through the farewell
        const RunResult r = run("rhetoric_color_headless", "--keys '" + keys + "'");
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string jingles = tones(r.trace);
        int right = 0, wrong = 0;
        for (size_t at = jingles.find(" tone 1048 600\n"); at != std::string::npos; at = jingles.find(" tone 1048 600\n", at + 1))
            ++right;
        for (size_t at = jingles.find(" tone 349 80\n"); at != std::string::npos; at = jingles.find(" tone 349 80\n", at + 1))
            ++wrong;
        EXPECT_EQ(right, static_cast<int>(key.size())) << kind.files[course_group(kind, t) - 1].name << " topic " << t;
        EXPECT_EQ(wrong, 0) << "topic " << t;
        EXPECT_NE(r.trace.find(" mode -1 1\n"), std::string::npos) << "topic " << t << ": the keys ran out early";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlayCourse, ::testing::Values(2, 3),
                         [](const auto& param_info) { return param_info.param == 2 ? "unit" : "review"; });

}  // namespace
