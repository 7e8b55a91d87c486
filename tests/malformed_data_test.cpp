// Broken data files, each run through the real program in the headless host:
// the program says what is wrong, does not crash, writes no file, and goes on
// to (or back to) the menus.
#include <dirent.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <vector>

#include "shell/data_files.h"
#include "tests/course_fixture.h"
#include "tests/headless_run.h"

namespace {

std::string read_data(const std::string& name)
{
    std::ifstream in(std::string(DATA_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> files_in(const std::string& dir)
{
    std::set<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) names.insert(e->d_name);
        closedir(d);
    }
    return names;
}

// Every file the tutorial reads, as the tutorial itself lists them.
const std::vector<const char*> data_files = [] {
    std::vector<const char*> files;
    for (const char* const* f = tutorial_data_files(); *f; ++f) files.push_back(*f);
    return files;
}();

class MalformedData : public Headless {
protected:
    // A data directory with every file as the build made it, but one replaced
    // (or, with nullopt-like missing, left out); then the keys, the trace and
    // the main menu's screen after them.
    RunResult run_with(const std::string& name, const std::string* bytes, const std::string& keys)
    {
        const std::string data = path("data");
        std::filesystem::remove_all(data);
        std::filesystem::create_directory(data);
        for (const char* f : data_files) {
            if (f == name) continue;
            std::ofstream(data + "/" + f, std::ios::binary) << read_data(f);
        }
        if (bytes) std::ofstream(data + "/" + name, std::ios::binary) << *bytes;
        const std::set<std::string> before = files_in(data);
        RunResult r = run("rhetoric_color_headless", "--data '" + data + "' --keys '" + keys + "'");
        EXPECT_EQ(files_in(data), before) << name << ": the program wrote a file";
        return r;
    }
};

// Plain page texts of a course file, for building broken ones.
std::string plain_of(const std::string& name)
{
    return mask_course(read_data(name));  // masking twice unmasks
}

struct CourseCase {
    const char* what;
    std::function<std::string(const std::string& plain)> make;
    const char* message;  // "" where the program copes without one
};

TEST_F(MalformedData, EveryCourseFileBrokenInEveryWaySaysSoAndGoesBackToTheMenus)
{
    const CourseCase cases[] = {
        {"empty", [](const std::string&) { return std::string(); }, "pages, but its topics need"},
        {"one byte", [](const std::string&) { return std::string("\x2A"); }, "pages, but its topics need"},
        {"over 5050 bytes", [](const std::string& p) { return mask_course(p + std::string(5100, 'x') + "*"); },
         "more than the 5050 of the course buffer"},
        {"over the page table", [](const std::string&) { return mask_course(std::string(500, '*')); },
         "more than the page table holds"},
        {"fewer pages than its topics", [](const std::string& p) { return mask_course(p.substr(0, p.find('*') + 1)); },
         "pages, but its topics need"},
        {"missing", nullptr, "can't open "},
    };
    for (const CourseKind* kind : {&lesson_kind, &unit_exercise_kind, &review_exercise_kind}) {
        for (int g = 1; g <= 4; ++g) {
            const std::string name = kind->files[g - 1].name;
            int topic = 0;
            while (course_group(*kind, topic) != g) ++topic;
            // To the first topic of this file, then back at the main menu: Esc leaves.
            std::string keys = std::string("wait:3000 Enter ") +
                               (kind->menu_entry == 2 ? "Right " : kind->menu_entry == 3 ? "Right Right " : "") + "Enter";
            for (int i = 0; i < topic; ++i) keys += " Down";
            keys += " Enter shot:" + path("after.png") + " Esc Enter";
            for (const CourseCase& c : cases) {
                const std::string broken = c.make ? c.make(plain_of(name)) : std::string();
                const RunResult r = run_with(name, c.make ? &broken : nullptr, keys);
                EXPECT_EQ(r.status, 0) << name << " " << c.what << ": " << r.err;
                EXPECT_TRUE(r.err.empty()) << name << " " << c.what << ": " << r.err;
                EXPECT_NE(r.trace.find(c.message), std::string::npos) << name << " " << c.what << ": " << r.trace;
                EXPECT_NE(r.trace.find(name), std::string::npos) << name << " " << c.what << ": the message names no file";
                EXPECT_NE(r.trace.find(" mode -1 1\n"), std::string::npos) << name << " " << c.what;
                // Back at the main menu: the grey bar and the blue screen behind the logo box.
                const RgbImage after = image("after.png");
                EXPECT_EQ(after.at(14, 47), 0xAAAAAAu) << name << " " << c.what;
                EXPECT_EQ(after.at(100, 200), 0x0000AAu) << name << " " << c.what;
            }
        }
    }
}

TEST_F(MalformedData, LastPagesWithoutTheirStarStillWork)
{
    for (const char* name : {"learn1.dat", "train21.dat", "train14.dat"}) {
        std::string plain = plain_of(name);
        plain.pop_back();
        const std::string broken = mask_course(plain);
        const RunResult r = run_with(name, &broken, "wait:3000 Enter Esc Enter");
        EXPECT_EQ(r.status, 0) << name;
        EXPECT_TRUE(r.err.empty()) << r.err;
    }
}

TEST_F(MalformedData, AnswerKeysTooShortOrBeyondJAreRefusedWhenChosen)
{
    // 比喻 (unit exercise 1): its key is page 23 of train21.dat.
    for (const std::string& key : {std::string("abcdabcdab"), std::string("abcdabcdabk")}) {
        std::string plain = plain_of("train21.dat");
        size_t at = 0;
        for (int star = 0; star < 23; ++star) at = plain.find('*', at) + 1;
        plain.replace(at, plain.find('*', at) - at, key);
        const std::string broken = mask_course(plain);
        const RunResult r = run_with("train21.dat", &broken, "wait:3000 Enter Right Enter Enter shot:" + path("after.png") + " Esc Enter");
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.trace.find("train21.dat error: the answer key of topic 1"), std::string::npos) << r.trace;
        EXPECT_EQ(image("after.png").at(14, 47), 0xAAAAAAu);
    }
}

// A data file as it reaches the program: its bytes, or missing; and the line the program must print.
struct FileCase {
    const char* name;
    bool present;
    std::string bytes;
    const char* message;
};

TEST_F(MalformedData, BrokenFontsAreNamedAndTheMenusStillWork)
{
    const std::string hz16 = read_data("hz16.dat");
    const FileCase cases[] = {
        {"hz16.dat", true, hz16.substr(0, hz16.size() - 1), "out hz16.dat error"},
        {"hz16.dat", true, "x", "out hz16.dat error"},
        {"hz16.dat", true, std::string("\x01\x00", 2) + hz16.substr(2), "out hz16.dat error"},
        {"hz16.dat", true, "", "out hz16.dat error"},
        {"hz16.dat", false, "", "out Can't open hz16.dat!"},
        {"hz24.dat", true, read_data("hz24.dat").substr(0, 1000), "out hz24.dat error"},
        {"hz24.dat", false, "", "out Can't open hz24.dat!"},
        {"engbase.dat", false, "", "out Can't open engbase.dat"},
        {"engbase.dat", true, "x", ""},  // a short ASCII font loads what it holds
    };
    for (const FileCase& c : cases) {
        const RunResult r = run_with(c.name, c.present ? &c.bytes : nullptr, "wait:3000 Enter shot:" + path("menu.png") + " Esc Enter");
        EXPECT_EQ(r.status, 0) << c.name << ": " << r.err;
        EXPECT_TRUE(r.err.empty()) << r.err;
        EXPECT_NE(r.trace.find(c.message), std::string::npos) << c.name << ": " << r.trace;
        EXPECT_EQ(image("menu.png").at(14, 47), 0xAAAAAAu) << c.name;
    }
}

TEST_F(MalformedData, BrokenMelodiesAreNamedAndTheScreensGoOnSilently)
{
    const FileCase cases[] = {
        {"sound1.dat", true, "", "out sound1.dat error: the file is empty"},
        {"sound1.dat", false, "", "out Can't open sound1.dat!"},
        {"sound1.dat", true, std::string(32768, '1'), "out sound1.dat error: longer than 32767 bytes"},
        {"sound2.dat", true, "", "out sound2.dat error: the file is empty"},
        {"sound2.dat", false, "", "out Can't open sound2.dat!"},
        {"sound2.dat", true, std::string(40000, ' '), "out sound2.dat error: longer than 32767 bytes"},
    };
    for (const FileCase& c : cases) {
        const RunResult r = run_with(c.name, c.present ? &c.bytes : nullptr, "wait:3000 Enter Esc Enter");
        EXPECT_EQ(r.status, 0) << c.name;
        EXPECT_NE(r.trace.find(c.message), std::string::npos) << c.name << ": " << r.trace;
        EXPECT_NE(r.trace.find(" mode -1 1\n"), std::string::npos) << c.name << ": " << r.trace;
    }
    // A title tune without its '*' plays on until the key, then the program goes on.
    const std::string endless = "(12)";
    const RunResult r = run_with("sound1.dat", &endless, "wait:3000 Enter Esc Enter");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.trace.find("3000 key Enter"), std::string::npos);
    EXPECT_NE(r.trace.find(" mode -1 1\n"), std::string::npos) << r.trace;
}

// A host that fetches its files may start the program with only those it reads
// before a key (the browser page does): the title and, after the key, the
// main menu need no other file.
TEST_F(MalformedData, TheFilesReadBeforeAKeyAreAllTheTitleAndTheMenuNeed)
{
    const std::string data = path("data");
    std::filesystem::remove_all(data);
    std::filesystem::create_directory(data);
    for (int i = 0; i < tutorial_files_read_before_a_key; ++i)
        std::ofstream(data + "/" + data_files[i], std::ios::binary) << read_data(data_files[i]);
    const RunResult r = run("rhetoric_color_headless", "--data '" + data + "' --keys 'wait:3000 shot:" +
                                                           path("title.png") + " Enter shot:" + path("menu.png") + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.trace.find("an't open"), std::string::npos) << r.trace;
    EXPECT_EQ(image("title.png").at(0, 200), 0xFFFF55u);  // the title page's yellow frame
    EXPECT_EQ(image("menu.png").at(14, 47), 0xAAAAAAu);   // the main menu's grey bar
}

}  // namespace
