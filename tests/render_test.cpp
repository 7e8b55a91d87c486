// The markup renderer on the emulated screen, through the headless host, with
// small fixture fonts: one solid and one half glyph at 16 dots, one solid at
// 24 dots, a solid 'A'.
#include <vector>

#include "tests/headless_run.h"

namespace {

// Fixture code bytes: B0A1 is a solid 16 x 16 (and 24 x 24) block; B0A2 has
// its left 8 columns inked and its right 8 blank.
const std::string solid = "\xB0\xA1";
const std::string half = "\xB0\xA2";

struct Profile {
    const char* name;
    int x_offset;
    int fill;                 // background drawing colour
    int attr;                 // text attribute on it
    uint32_t ink, paper;      // what attr shows
    uint32_t after_jump_ink;  // the attribute after '~'
};

const Profile mono{"mono", 40, 0, 1, 0xFFFFFF, 0x000000, 0xFFFFFF};
const Profile color{"color", 0, 1, 0x1E, 0xFFFF55, 0x0000AA, 0xFF55FF};

std::string fixture_fonts_dir_files(const std::string& dir)
{
    std::string hz16 = {2, 0};  // the record count: two records
    hz16 += solid + std::string(32, '\xFF');
    hz16 += half;
    for (int r = 0; r < 16; ++r) hz16 += std::string("\xFF\x00", 2);
    std::string hz24 = std::string("\x01\x00", 2) + solid + std::string(72, '\xFF');
    std::string ascii(2048, '\0');
    for (int r = 0; r < 16; ++r) ascii[16 * 'A' + r] = '\xFF';
    for (auto [name, bytes] : {std::pair{"hz16.dat", hz16}, {"hz24.dat", hz24}, {"engbase.dat", ascii}}) {
        std::ofstream out(dir + "/" + name, std::ios::binary);
        out << bytes;
    }
    return dir;
}

class Render : public Headless, public ::testing::WithParamInterface<Profile> {
protected:
    const Profile& p() const { return GetParam(); }

    // A draw_text line: size, repeat, slant, layout x and y, menu entry, jump y.
    std::string text(int size, int repeat, int slant, int x, int y, int entry, int jump, const std::string& t,
                     int attr = -1) const
    {
        return "text " + std::to_string(size) + " " + std::to_string(repeat) + " " +
               std::to_string(attr < 0 ? p().attr : attr) + " " + std::to_string(slant) + " " + std::to_string(x) +
               " " + std::to_string(y) + " " + std::to_string(entry) + " " + std::to_string(jump) + " 0 " + t + "\n";
    }

    RunResult draw(const std::string& commands, const std::string& keys = "")
    {
        fixture_fonts_dir_files(dir);
        write("render.txt", "fill " + std::to_string(p().fill) + "\n" + commands);
        return run(std::string("tests/render_probe_") + p().name + "_headless",
                   "--data '" + dir + "' --keys '" + keys + " shot:" + path("shot.png") + "'");
    }

    // A layout pixel of the last shot.
    uint32_t at(int x, int y) { return shot.at(x + p().x_offset, y); }

    void take_shot() { shot = image("shot.png"); }

    RgbImage shot;
};

TEST_P(Render, LineStepsJumpRightAndJumpToTheJumpLine)
{
    ASSERT_EQ(draw(text(16, 1, 0, 100, 50, 2, 200, solid + "$$" + solid + "^" + solid + "~" + half)).status, 0);
    take_shot();
    EXPECT_EQ(at(100, 50), p().ink);
    EXPECT_EQ(at(115, 65), p().ink);
    EXPECT_EQ(at(100, 67), p().paper == 0 ? 0u : (p().fill ? 0x0000AAu : 0u));  // between the two lines
    EXPECT_EQ(at(100, 68), p().ink);      // two steps of 9 rows, back to x
    EXPECT_EQ(at(116, 68), p().paper == 0x0000AA ? 0x0000AAu : 0u);
    EXPECT_EQ(at(216, 68), p().ink);      // 100 to the right of the pen
    EXPECT_NE(at(215, 68), p().ink);
    EXPECT_EQ(at(232, 200), p().after_jump_ink);  // '~': pen y to jump_line_y, x kept
    EXPECT_EQ(at(240, 200), 0x000000u);           // the after-jump attribute's background is black
    EXPECT_NE(at(232, 199), p().after_jump_ink);
}

TEST_P(Render, RegionsAreHighlightedByTheMenuEntry)
{
    const struct {
        int entry;
        uint32_t mono_left, mono_right, color_left, color_right;
    } cases[] = {
        {1, 0x000000, 0xFFFFFF, 0xFF55FF, 0x0000AA},  // lessons: inverse; light magenta
        {2, 0xFFFFFF, 0x000000, 0xAA0000, 0x0000AA},  // exercises: normal; red
        {3, 0xFFFFFF, 0x000000, 0xAA0000, 0x0000AA},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(draw(text(16, 1, 0, 100, 100, c.entry, 0, "#" + half + "#" + half)).status, 0);
        take_shot();
        const bool is_mono = p().x_offset != 0;
        EXPECT_EQ(at(100, 100), is_mono ? c.mono_left : c.color_left) << "entry " << c.entry;
        EXPECT_EQ(at(108, 100), is_mono ? c.mono_right : c.color_right) << "entry " << c.entry;
        EXPECT_EQ(at(116, 100), p().ink) << "entry " << c.entry;  // after the region: the text's own attribute
    }
}

TEST_P(Render, AFlashBlanksItsRegionsTwiceWithABeepEach)
{
    const RunResult r = draw(text(16, 1, 0, 100, 100, 2, 0, "@#" + half + "#@" + half),
                             "snap:500:" + path("erased.png") + " snap:600:" + path("back.png"));
    ASSERT_EQ(r.status, 0) << r.err;
    // 400 ms, erase, 150 ms, redraw, beep 150 ms, 400 ms; twice.
    EXPECT_NE(r.trace.find("550 tone 220 150\n1250 tone 220 150\n"), std::string::npos) << r.trace;
    const std::string last = "1250 tone 220 150\n";
    EXPECT_EQ(r.trace.find(" tone ", r.trace.find(last) + last.size()), std::string::npos) << r.trace;
    const RgbImage erased = image("erased.png");
    EXPECT_EQ(erased.at(100 + p().x_offset, 100), p().fill ? 0x0000AAu : 0u);  // the region vanished
    const RgbImage back = image("back.png");
    const bool is_mono = p().x_offset != 0;
    EXPECT_EQ(back.at(100 + p().x_offset, 100), is_mono ? 0xFFFFFFu : 0xAA0000u);  // redrawn highlighted
    take_shot();
    EXPECT_EQ(at(116, 100), p().ink);  // the text after the flash
}

TEST_P(Render, NothingAfterTheEndMarkIsDrawn)
{
    ASSERT_EQ(draw(text(16, 1, 0, 100, 100, 2, 0, "#" + solid + "#*" + solid) +
                   text(16, 1, 0, 100, 150, 2, 0, solid + "#"))
                  .status,
              0);
    take_shot();
    EXPECT_NE(at(100, 100), at(116, 100));
    EXPECT_NE(at(116, 100), p().ink);
    EXPECT_EQ(at(100, 150), p().ink);
    EXPECT_NE(at(116, 150), p().ink);
}

TEST_P(Render, LargerSizesStepByTheirOwnWidths)
{
    ASSERT_EQ(draw(text(24, 1, 0, 100, 20, 2, 0, "A" + solid) + text(32, 1, 0, 100, 60, 2, 0, "A" + solid) +
                   text(96, 1, 0, 100, 100, 2, 0, " " + solid) + text(16, 1, 0, 100, 200, 2, 0, "\xB0" "A" + solid))
                  .status,
              0);
    take_shot();
    // 24: the ASCII letter is not drawn but moves the pen 8.
    EXPECT_NE(at(100, 20), p().ink);
    EXPECT_EQ(at(108, 20), p().ink);
    EXPECT_EQ(at(131, 43), p().ink);
    EXPECT_NE(at(132, 20), p().ink);
    // 32: the letter is drawn 16 wide, the glyph 32 wide and 16 high.
    EXPECT_EQ(at(100, 60), p().ink);
    EXPECT_EQ(at(115, 75), p().ink);
    EXPECT_EQ(at(116, 60), p().ink);
    EXPECT_EQ(at(147, 75), p().ink);
    EXPECT_NE(at(148, 60), p().ink);
    EXPECT_NE(at(116, 76), p().ink);
    // 96: a space moves the pen 48.
    EXPECT_NE(at(147, 100), p().ink);
    EXPECT_EQ(at(148, 100), p().ink);
    EXPECT_EQ(at(243, 123), p().ink);
    EXPECT_NE(at(244, 100), p().ink);
    // 16: a lead byte without its second byte is dropped and the pen stays.
    EXPECT_EQ(at(100, 200), p().ink);   // 'A'
    EXPECT_EQ(at(108, 200), p().ink);   // the glyph right after it
    EXPECT_EQ(at(123, 215), p().ink);
    EXPECT_NE(at(124, 200), p().ink);
}

TEST_P(Render, SlantShiftsTheLowerRowsOfTwoByteCharactersOnly)
{
    ASSERT_EQ(draw(text(64, 2, -8, 300, 20, 2, 0, solid) + text(32, 1, -8, 300, 100, 2, 0, "A")).status, 0);
    take_shot();
    for (int j = 0; j < 32; ++j) {
        EXPECT_EQ(at(300 - j / 4, 20 + j), p().ink) << j;
        EXPECT_NE(at(299 - j / 4, 20 + j), p().ink) << j;
    }
    EXPECT_EQ(at(300, 115), p().ink);  // ASCII is never slanted
    EXPECT_NE(at(299, 115), p().ink);
}

TEST_P(Render, PlainTextStopsAtAMarkAndDrawsMarkupAsLetters)
{
    ASSERT_EQ(draw("plain 16 1 " + std::to_string(p().attr) + " 100 100 " + solid + "$" + solid + "#" + solid + "\n")
                  .status,
              0);
    take_shot();
    EXPECT_EQ(at(100, 100), p().ink);
    EXPECT_EQ(at(100, 109), p().ink);  // '$' steps 9 rows
    EXPECT_NE(at(116, 109), p().ink);  // stopped at '#'
}

INSTANTIATE_TEST_SUITE_P(Profiles, Render, ::testing::Values(mono, color),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
