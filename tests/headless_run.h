#pragma once
// Runs the build's programs through the headless host in a scratch directory
// and reads back what they wrote.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/png_read.h"

struct RunResult {
    int status = -1;
    std::string trace;
    std::string err;
};

inline std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The lines of a trace that have (or, with keep false, do not have) " tone ".
inline std::string tones(const std::string& trace, bool keep = true)
{
    std::istringstream in(trace);
    std::string line, out;
    while (std::getline(in, line))
        if ((line.find(" tone ") != std::string::npos) == keep) out += line + "\n";
    return out;
}

// A whole trace against tests/golden/NAME.trace; RHETORIC_UPDATE_GOLDEN=1
// rewrites the golden file instead (after a deliberate change: a new tune, a
// new timing), as it does the golden screenshots.
inline void expect_golden_trace(const std::string& name, const std::string& trace)
{
    const std::string golden = std::string(GOLDEN_DIR) + "/" + name + ".trace";
    if (std::getenv("RHETORIC_UPDATE_GOLDEN")) {
        std::ofstream(golden, std::ios::binary) << trace;
        return;
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << golden << " is missing: run with RHETORIC_UPDATE_GOLDEN=1";
    EXPECT_EQ(trace, slurp(golden)) << "the trace differs from " << golden;
}

inline std::string without_tones(const std::string& trace)
{
    return tones(trace, false);
}

class Headless : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/rhetoric-headless-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string path(const std::string& name) const { return dir + "/" + name; }

    void write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream out(path(name), std::ios::binary);
        out << bytes;
    }

    // Runs a program of the build with its arguments; the trace goes to trace.txt.
    // Test programs live in tests/ of the build.
    RunResult run(const std::string& program, const std::string& args, bool with_trace = true)
    {
        const std::string trace = path("trace.txt"), err = path("stderr.txt");
        std::remove(trace.c_str());
        std::string cmd = std::string(BUILD_DIR) + "/" + program;
        // The tutorials read their data files from the build's data directory.
        if (program.rfind("vidprobe", 0) != 0 && args.find("--data") == std::string::npos)
            cmd += " --data '" DATA_DIR "'";
        cmd += " " + args;
        if (with_trace) cmd += " --trace '" + trace + "'";
        cmd += " >/dev/null 2>'" + err + "'";
        const int raw = std::system(cmd.c_str());
        RunResult r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.trace = slurp(trace);
        r.err = slurp(err);
        return r;
    }

    RgbImage image(const std::string& name)
    {
        RgbImage img;
        EXPECT_TRUE(png_read(path(name), img)) << name;
        return img;
    }

    std::string dir;
};

