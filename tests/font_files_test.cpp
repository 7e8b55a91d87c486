// The font files the build generates, read back, and drawn by the preview program.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/png_read.h"

namespace {

std::vector<uint8_t> read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void expect_all_gb2312_in_code_order(const std::string& name, size_t record_bytes)
{
    const std::vector<uint8_t> f = read_file(std::string(DATA_DIR) + "/" + name);
    ASSERT_GE(f.size(), 2u) << name;
    const size_t count = f[0] | (f[1] << 8);
    EXPECT_EQ(count, 7445u) << name;
    ASSERT_EQ(f.size(), 2 + record_bytes * count) << name;
    int symbols = 0, hanzi = 0, blank = 0;
    int previous = 0;
    for (size_t k = 0; k < count; ++k) {
        const uint8_t* r = &f[2 + k * record_bytes];
        const int code = (r[0] << 8) | r[1];
        ASSERT_GT(code, previous) << name << " record " << k;
        ASSERT_TRUE(r[0] >= 0xA1 && r[0] <= 0xF7 && r[1] >= 0xA1 && r[1] <= 0xFE) << std::hex << code;
        previous = code;
        (r[0] < 0xB0 ? symbols : hanzi)++;
        bool ink = false;
        for (size_t i = 2; i < record_bytes; ++i) ink = ink || r[i];
        if (!ink) ++blank;
    }
    EXPECT_EQ(symbols, 682) << name;
    EXPECT_EQ(hanzi, 6763) << name;
    EXPECT_EQ(blank, 1) << name;  // the ideographic space A1A1
    // Spot checks: the first hanzi and the last code of the set.
    EXPECT_EQ(f[2 + 682 * record_bytes], 0xB0);
    EXPECT_EQ(f[2 + 682 * record_bytes + 1], 0xA1);
    EXPECT_EQ(f[2 + 7444 * record_bytes], 0xF7);
    EXPECT_EQ(f[2 + 7444 * record_bytes + 1], 0xFE);
}

TEST(FontFiles, BothChineseFontsHoldEveryGb2312CharacterInCodeOrder)
{
    expect_all_gb2312_in_code_order("hz16.dat", 34);
    expect_all_gb2312_in_code_order("hz24.dat", 74);
}

TEST(FontFiles, AsciiFontIs128GlyphsOf16Bytes)
{
    const std::vector<uint8_t> f = read_file(std::string(DATA_DIR) + "/engbase.dat");
    ASSERT_EQ(f.size(), 2048u);
    int ink_rows = 0;
    for (int r = 0; r < 16; ++r) ink_rows += f[16 * 'A' + r] != 0;
    EXPECT_GE(ink_rows, 7);
    for (int r = 0; r < 16; ++r) EXPECT_EQ(f[16 * ' ' + r], 0);
}

struct Preview {
    const char* program;
    int x_offset;
    uint32_t ink;
};

class FontPreview : public ::testing::TestWithParam<Preview> {};

TEST_P(FontPreview, ShowsTheWordAtTheSixSizes)
{
    const std::string shot = "/tmp/rhetoric-font-preview-" + std::to_string(GetParam().x_offset) + ".png";
    const std::string cmd = std::string(BUILD_DIR) + "/" + GetParam().program + " --data '" DATA_DIR "' --keys 'shot:" +
                            shot + "' >/dev/null 2>&1";
    ASSERT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 0);
    RgbImage img;
    ASSERT_TRUE(png_read(shot, img));
    std::remove(shot.c_str());
    // Size, repeat and position of each line of the preview.
    struct Row {
        int size, repeat, x, y;
    } rows[] = {{16, 1, 60, 16}, {24, 1, 60, 44}, {32, 2, 60, 80}, {48, 2, 60, 124}, {64, 4, 330, 16}, {96, 4, 330, 100}};
    for (const Row& r : rows) {
        const int h = (r.size % 24 == 0 ? 24 : 16) * r.repeat;
        int ink_in_each_glyph[2] = {0, 0};
        int ink_after = 0;
        for (int y = r.y; y < r.y + h; ++y) {
            for (int x = r.x; x < r.x + 2 * r.size; ++x)
                ink_in_each_glyph[(x - r.x) / r.size] += img.at(x + GetParam().x_offset, y) == GetParam().ink;
            for (int x = r.x + 2 * r.size; x < r.x + 2 * r.size + 16; ++x)
                ink_after += img.at(x + GetParam().x_offset, y) == GetParam().ink;
        }
        const int cell = r.size * h;
        EXPECT_GT(ink_in_each_glyph[0], cell / 12) << "修 at size " << r.size;
        EXPECT_GT(ink_in_each_glyph[1], cell / 12) << "辞 at size " << r.size;
        EXPECT_LT(ink_in_each_glyph[0], cell / 2) << "修 at size " << r.size;
        EXPECT_EQ(ink_after, 0) << "size " << r.size;
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, FontPreview,
                         ::testing::Values(Preview{"font_preview_mono_headless", 40, 0xFFFFFF},
                                           Preview{"font_preview_color_headless", 0, 0xFFFF55}),
                         [](const auto& param_info) { return std::string(param_info.param.x_offset ? "mono" : "color"); });

}  // namespace
