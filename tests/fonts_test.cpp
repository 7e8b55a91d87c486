// The three font loaders on small files the tests write.
#include <gtest/gtest.h>
#include <unistd.h>

#include "display/display_profile.h"
#include "pc/dos_file.h"
#include "pc/dos_memory.h"
#include "tests/fake_host.h"
#include "tests/font_fixture.h"
#include "text/fonts.h"

namespace {

class FontLoaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake_power_on(display_profile.adapter);
        dos_read_log_clear();
        dos_set_memory_limit(UINT32_MAX);
    }
    void TearDown() override { dos_set_memory_limit(UINT32_MAX); }
};

std::vector<uint8_t> record24(int k)
{
    std::vector<uint8_t> r(74, static_cast<uint8_t>(k));
    r[0] = static_cast<uint8_t>(0xB0 + k / 94);
    r[1] = static_cast<uint8_t>(0xA1 + k % 94);
    return r;
}

TEST_F(FontLoaders, ChineseFontFilesOfTheWrongLengthAreRefused)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int16_t result;
        const char* message;
        uint16_t count;
    } cases[] = {
        {"count0.dat", {0, 0}, 0, "", 0},
        {"one_long.dat", [] { auto b = chinese_font_bytes({solid16(0xB0, 0xA1)}); b.push_back(0); return b; }(), -1,
         "%s error\n", 0},
        {"one_short.dat", [] { auto b = chinese_font_bytes({solid16(0xB0, 0xA1)}); b.pop_back(); return b; }(), -1,
         "%s error\n", 0},
        {"tiny.dat", {1}, -1, "%s error\n", 0},
        {"empty.dat", {}, -1, "%s error\n", 0},
        {"good.dat", chinese_font_bytes({solid16(0xB0, 0xA1), solid16(0xB0, 0xA2)}), 0, "", 2},
    };
    for (const Case& c : cases) {
        const std::string path = write_bytes(c.name, c.bytes);
        fake_host.console.clear();
        EXPECT_EQ(load_hz16_font(path.c_str()), c.result) << c.name;
        char expected[512] = "";
        std::snprintf(expected, sizeof expected, c.message, path.c_str());
        EXPECT_EQ(fake_host.console, expected) << c.name;
        EXPECT_EQ(hz16_font.count, c.count) << c.name;
        if (c.count == 0) {
            EXPECT_EQ(hz16_font.block.data, nullptr) << c.name;
        }
    }
}

TEST_F(FontLoaders, AMissingFileIsReportedForEachFont)
{
    EXPECT_EQ(load_hz24_font("/nonexistent/hz24.dat"), -1);
    EXPECT_EQ(load_hz16_font("/nonexistent/hz16.dat"), -1);
    EXPECT_EQ(fake_host.console, "Can't open /nonexistent/hz24.dat!\nCan't open /nonexistent/hz16.dat!\n");
    EXPECT_EQ(hz24_font.count, 0);
}

TEST_F(FontLoaders, ALargeFontIsReadIn61440ByteChunks)
{
    std::vector<uint8_t> bytes = {1000 & 0xFF, 1000 >> 8};
    for (int k = 0; k < 1000; ++k) {
        const auto r = record24(k);
        bytes.insert(bytes.end(), r.begin(), r.end());
    }
    ASSERT_EQ(bytes.size(), 74002u);
    const std::string path = write_bytes("big24.dat", bytes);
    dos_read_log_clear();
    ASSERT_EQ(load_hz24_font(path.c_str()), 0);
    // The count word, then one chunk of 61 440 and one of 12 560 bytes.
    ASSERT_EQ(dos_read_log.count, 3);
    EXPECT_EQ(dos_read_log.sizes[0], 2u);
    EXPECT_EQ(dos_read_log.sizes[1], 61440u);
    EXPECT_EQ(dos_read_log.sizes[2], 12560u);
    EXPECT_EQ(hz24_font.count, 1000);
    EXPECT_EQ(hz24_font.block.bytes, 74000u);
    const uint8_t* r999 = hz24_font.block.data + 73926;
    EXPECT_EQ(r999[0], 0xB0 + 999 / 94);
    EXPECT_EQ(r999[1], 0xA1 + 999 % 94);
    EXPECT_EQ(r999[2], static_cast<uint8_t>(999));
}

TEST_F(FontLoaders, ASmallFontIsReadInOneChunk)
{
    const std::string path = write_bytes("small.dat", chinese_font_bytes({solid16(0xB0, 0xA1), solid16(0xB1, 0xA1)}));
    ASSERT_EQ(load_hz16_font(path.c_str()), 0);
    ASSERT_EQ(dos_read_log.count, 2);
    EXPECT_EQ(dos_read_log.sizes[1], 68u);
}

TEST_F(FontLoaders, NoMemoryAnswersOneAndPrintsNothing)
{
    const std::string path = write_bytes("nomem.dat", chinese_font_bytes({solid16(0xB0, 0xA1)}));
    dos_set_memory_limit(dos_memory_in_use() + 10);
    fake_host.console.clear();
    EXPECT_EQ(load_hz16_font(path.c_str()), 1);
    EXPECT_EQ(fake_host.console, "");
    EXPECT_EQ(hz16_font.count, 0);
}

TEST_F(FontLoaders, OnlyTheColourProfileGivesBackAnEarlier16DotBlock)
{
    const std::string path = write_bytes("again.dat", chinese_font_bytes({solid16(0xB0, 0xA1)}));
    ASSERT_EQ(load_hz16_font(path.c_str()), 0);
    uint8_t* first_block = hz16_font.block.data;
    const uint32_t after_first = dos_memory_in_use();
    ASSERT_EQ(load_hz16_font(path.c_str()), 0);
    const uint32_t growth = dos_memory_in_use() - after_first;
    EXPECT_EQ(growth, display_profile.mono ? 34u : 0u);
    if (display_profile.mono) dos_free(first_block);  // the monochrome build keeps it until the end
}

TEST_F(FontLoaders, AsciiFontTakesWhatTheFileHolds)
{
    ::testing::internal::CaptureStdout();
    std::vector<uint8_t> half(1024, 0x5A);
    const std::string dir = fixture_dir();
    write_bytes("engbase.dat", half);
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    EXPECT_EQ(load_ascii_font(), 0);
    ASSERT_NE(ascii_font.glyphs, nullptr);
    EXPECT_EQ(ascii_font.glyphs[16 * 63 + 15], 0x5A);  // code 63 is the last the file reaches
    for (int i = 16 * 64; i < 2048; ++i) ASSERT_EQ(ascii_font.glyphs[i], 0) << i;
    std::remove((dir + "/engbase.dat").c_str());
    EXPECT_EQ(load_ascii_font(), -1);
    EXPECT_EQ(fake_host.console, "Can't open engbase.dat\n");
    ASSERT_EQ(chdir(cwd), 0);
    ::testing::internal::GetCapturedStdout();
}

}  // namespace
