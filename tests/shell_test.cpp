// The tutorial's own screens end to end, in both profiles: the title pages,
// the menus, the logo box and the farewell, with pixels checked against the
// layout's tables, and golden screenshots of the main screens.
#include <functional>
#include <vector>

#include "tests/headless_run.h"

namespace {

// Colours as the PNGs show them.
constexpr uint32_t black = 0x000000, blue = 0x0000AA, green = 0x00AA00, grey = 0xAAAAAA, magenta = 0xFF55FF,
                   yellow = 0xFFFF55, white = 0xFFFFFF;

struct Profile {
    const char* name;
    const char* program;
    int x_offset;
    bool mono;
    // The colour a layout colour number shows in this profile.
    uint32_t shows(int color_number) const
    {
        if (mono) return color_number ? white : black;
        static const uint32_t palette[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                             0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                             0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
        return palette[color_number & 15];
    }
    // The colour of an element: mono number, colour number.
    uint32_t pick(int mono_number, int color_number) const { return mono ? shows(mono_number) : shows(color_number); }
};

const Profile mono_profile{"mono", "rhetoric_mono_headless", 40, true};
const Profile color_profile{"color", "rhetoric_color_headless", 0, false};

// Reaching the main menu: the key at 3 s stops the title melody; the menu waits from 11 710 ms.
const char* to_main_menu = "wait:3000 Enter";

class Shell : public Headless, public ::testing::WithParamInterface<Profile> {
protected:
    const Profile& p() const { return GetParam(); }

    RunResult play(const std::string& keys) { return run(p().program, "--keys '" + keys + "'"); }

    std::string shot(const std::string& name) const { return " shot:" + path(name) + " "; }

    uint32_t at(const RgbImage& img, int x, int y) const { return img.at(x + p().x_offset, y); }

    struct Expect {
        int x, y;
        uint32_t colour;
    };
    void expect_pixels(const RgbImage& img, const std::vector<Expect>& table, const char* screen) const
    {
        for (const Expect& e : table)
            EXPECT_EQ(at(img, e.x, e.y), e.colour) << screen << " at (" << e.x << ", " << e.y << ")";
    }

    // Rows of a band [y0, y1] of the interior that hold ink of a colour, counted.
    int ink_rows(const RgbImage& img, uint32_t ink, int y0, int y1) const
    {
        int rows = 0;
        for (int y = y0; y <= y1; ++y) {
            bool any = false;
            for (int x = 12; x < 628 && !any; ++x) any = at(img, x, y) == ink;
            rows += any;
        }
        return rows;
    }
};

TEST_P(Shell, TitleCaptionsStandAtTheirRaisedRows)
{
    ASSERT_EQ(play("snap:2900:" + path("t1.png") + " wait:3000 Enter snap:11000:" + path("t2.png")).status, 0);
    const RgbImage t1 = image("t1.png"), t2 = image("t2.png");
    // Page 1: row 0 at y 70 (16 high), row 1 at 140 (48), row 2 at 240 (16).
    const struct {
        uint32_t ink;
        int y0, y1;
    } page1[] = {{p().pick(1, 13), 70, 85}, {p().pick(1, 14), 140, 187}, {p().pick(1, 15), 240, 255}};
    for (const auto& band : page1) {
        EXPECT_GE(ink_rows(t1, band.ink, band.y0, band.y1), 8) << "band at " << band.y0;
        EXPECT_EQ(ink_rows(t1, band.ink, band.y0 - 4, band.y0 - 1), 0) << "above " << band.y0;
        EXPECT_EQ(ink_rows(t1, band.ink, band.y1 + 1, band.y1 + 3), 0) << "below " << band.y1;
    }
    // Page 2: row 10 at y 50 (32 high), row 11's three lines from 130, 54 rows apart.
    const uint32_t ink2 = p().pick(1, 14);
    for (int y0 : {50, 130, 184, 238}) EXPECT_GE(ink_rows(t2, ink2, y0, y0 + 31), 16) << "line at " << y0;
    EXPECT_EQ(ink_rows(t2, ink2, 12, 49), 0);
    EXPECT_EQ(ink_rows(t2, ink2, 82, 129), 0);
    EXPECT_EQ(ink_rows(t2, ink2, 270, 335), 0);
}

TEST_P(Shell, KeysTypedDuringTheCaptionsDoNotStopTheMelody)
{
    const RunResult r = play("wait:1000 Enter");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.trace.find("1000 key Enter\n"), std::string::npos);
    EXPECT_NE(r.trace.find("24400 tone 523 600\n"), std::string::npos) << "the melody plays to its end";
    EXPECT_NE(r.trace.find("34210 exit 0"), std::string::npos) << r.trace;  // then page 2 and the main menu
}

TEST_P(Shell, MainMenuHighlightMovesAlongTheBarAndWraps)
{
    ASSERT_EQ(play(std::string(to_main_menu) + shot("m0.png") + "Left" + shot("m4.png") + "Right" + shot("m1.png") +
                   "Up" + shot("up.png"))
                  .status,
              0);
    // The highlight box of entry k at its caption's x: mono (x-4,49)-(x+68,67), colour (x-8,47)-(x+72,69).
    auto box_corners = [&](int x) -> std::vector<Expect> {
        if (p().mono)
            return {{x - 4, 49, black}, {x + 68, 67, black}, {x - 5, 49, white}, {x - 4, 48, white},
                    {x + 69, 67, white}, {x + 68, 68, white}};
        return {{x - 8, 47, green}, {x + 72, 69, green}, {x - 9, 47, grey}, {x + 73, 69, grey}};
    };
    auto normal_corners = [&](int x) -> std::vector<Expect> {
        return {{x - 4, 49, p().pick(1, 7)}, {x - 8, 47, p().pick(1, 7)}, {x + 72, 69, p().pick(1, 7)}};
    };
    const RgbImage m0 = image("m0.png"), m4 = image("m4.png"), m1 = image("m1.png"), up = image("up.png");
    expect_pixels(m0, box_corners(30), "entry 1");
    expect_pixels(m4, box_corners(500), "Left to entry 4");
    expect_pixels(m4, normal_corners(30), "entry 1 normal again");
    expect_pixels(m1, box_corners(30), "Right back to entry 1");
    expect_pixels(m1, normal_corners(500), "entry 4 normal again");
    EXPECT_EQ(up.rgb, m1.rgb) << "Up does nothing in the main menu";
}

TEST_P(Shell, MenuScreenElementsLieWhereTheTablesSay)
{
    ASSERT_EQ(play(std::string(to_main_menu) + shot("menu.png")).status, 0);
    const RgbImage menu = image("menu.png");
    const uint32_t ring = p().pick(1, 15), dark = p().pick(0, 1), bar = p().pick(1, 7);
    expect_pixels(menu,
                  {
                      // outer frame, dark line, bevel (left: 0 1 1 0 1 1), right edge
                      {0, 200, ring}, {1, 200, ring}, {2, 200, ring}, {3, 200, dark}, {4, 200, black},
                      {5, 200, p().shows(1)}, {6, 200, p().shows(1)}, {7, 200, black}, {8, 200, p().shows(1)},
                      {9, 200, p().shows(1)}, {635, 200, ring}, {634, 200, ring}, {633, 200, p().pick(1, 1)},
                      {632, 200, ring}, {630, 200, p().pick(1, 1)}, {628, 200, ring},
                      {320, 0, ring}, {320, 3, dark}, {320, 343, ring}, {320, 341, p().pick(1, 1)},
                      // inner frame and background
                      {12, 200, p().pick(1, 14)}, {627, 200, p().pick(1, 14)}, {13, 200, dark}, {626, 300, dark},
                      // menu bar
                      {14, 47, bar}, {625, 69, bar}, {14, 69, bar}, {13, 47, dark}, {626, 69, dark}, {400, 46, dark},
                      {400, 70, dark},
                      // logo box, its border and its stand
                      {196, 150, ring}, {444, 150, ring}, {300, 100, ring}, {300, 280, ring}, {200, 104, black},
                      {440, 276, black}, {195, 150, dark}, {445, 150, dark}, {256, 285, ring}, {384, 285, ring},
                      {226, 295, ring}, {196, 305, ring}, {444, 305, ring}, {320, 310, ring}, {320, 311, dark},
                  },
                  "menu screen");
}

TEST_P(Shell, TopicPanelsOpenUnderTheirEntriesAndWrap)
{
    ASSERT_EQ(play(std::string(to_main_menu) + " Down" + shot("p1.png") + "Up" + shot("p1up.png") + "Right" +
                   shot("p2.png") + "Up" + shot("p2up.png") + "Right" + shot("p3.png") + "Up" + shot("p3up.png") +
                   "Right" + shot("p4.png") + "Down" + shot("p4down.png"))
                  .status,
              0);
    const uint32_t panel = p().pick(1, 7), dark = p().pick(0, 1);
    struct Panel {
        const char* file;
        int x1, y1, x2, y2;
        uint32_t around;  // what lies beside the panel's bottom corners: the background, or the logo box
    } panels[] = {{"p1.png", 22, 70, 102, 314, dark}, {"p2.png", 124, 70, 204, 296, dark},
                  {"p3.png", 224, 70, 304, 260, black}, {"p4.png", 492, 70, 572, 110, dark}};
    for (const Panel& q : panels) {
        const RgbImage img = image(q.file);
        expect_pixels(img, {{q.x1, q.y2, panel}, {q.x2, q.y2, panel}, {q.x1 - 1, q.y2, q.around},
                            {q.x2 + 1, q.y2, q.around}, {q.x1, q.y2 + 1, q.around}},
                      q.file);
    }
    // The highlighted row's box: mono (x-4,y-2)-(x+68,y+16), colour (x-8,y-2)-(x+72,y+18).
    struct Row {
        const char* file;
        int x, y;
    } rows[] = {{"p1.png", 30, 80},   {"p1up.png", 30, 296}, {"p2up.png", 132, 278},
                {"p4.png", 500, 80}, {"p4down.png", 500, 80}};
    for (const Row& r : rows) {
        const RgbImage img = image(r.file);
        if (p().mono)
            expect_pixels(img, {{r.x - 4, r.y - 2, black}, {r.x + 68, r.y + 16, black}, {r.x - 5, r.y - 2, white}},
                          r.file);
        else
            expect_pixels(img, {{r.x - 8, r.y - 2, green}, {r.x + 72, r.y + 18, green}, {r.x - 9, r.y - 2, dark}},
                          r.file);
    }
    // 综合练习's last row lies over the logo box.
    if (p().mono)
        expect_pixels(image("p3up.png"), {{228, 240, black}, {300, 258, black}, {227, 240, white}}, "p3up.png");
    else
        expect_pixels(image("p3up.png"), {{224, 240, green}, {304, 260, green}, {223, 240, black}}, "p3up.png");
    // Leaving 单元练习's panel for 综合练习 repainted the logo box under it.
    expect_pixels(image("p3.png"), {{196, 150, p().pick(1, 15)}, {200, 104, black}}, "logo after the move");
}

TEST_P(Shell, EscapeOrReturnLeadToTheFarewellAndOneKeyEndsIt)
{
    // Esc in the main menu, Esc in the topic menu, Enter on RETURN, Enter on 退出 in the main menu.
    const std::vector<std::string> ways = {"Esc", "Down Esc", "Down Left Enter", "Left Enter"};
    for (const std::string& way : ways) {
        const RunResult r = play(std::string(to_main_menu) + " " + way + " snap:12000:" + path("bye.png") +
                                 " wait:2000 Enter");
        ASSERT_EQ(r.status, 0) << way << r.err;
        // The farewell tune starts at 11 710 ms; the key at 13 710 ms stops it when the
        // note then sounding (re, 13 510 to 14 110 ms) ends, and the same key ends the program.
        EXPECT_NE(r.trace.find("11710 tone 330 600\n"), std::string::npos) << way << r.trace;
        const std::string tail = without_tones(r.trace);
        EXPECT_NE(tail.find("13710 key Enter\n"), std::string::npos) << way << tail;
        EXPECT_NE(tail.find("13710 key Enter\n14110 mode -1 1\n14110 exit 0\n"), std::string::npos) << way << tail;
        const RgbImage bye = image("bye.png");
        const uint32_t ring = p().pick(1, 15), back = p().pick(0, 1);
        expect_pixels(bye,
                      {{0, 200, ring}, {10, 10, back}, {629, 337, back}, {196, 100, ring}, {444, 100, ring},
                       {300, 70, ring}, {300, 250, ring}, {200, 74, black}, {195, 100, back}, {256, 255, ring},
                       {320, 280, ring}, {320, 281, back}, {300, 300, back}},
                      way.c_str());
    }
}

TEST_P(Shell, MainScreensMatchTheirGoldenScreenshots)
{
    struct Screen {
        const char* name;
        const char* token;  // where in the script the screen is taken
    };
    const std::string script =
        "snap:2900:" + path("title1.png") + " wait:3000 Enter snap:11000:" + path("title2.png") + shot("menu.png") +
        "Down" + shot("panel1.png") + "Right" + shot("panel2.png") + "Right" + shot("panel3.png") + "Right" +
        shot("panel4.png") + "Enter snap:12000:" + path("farewell.png") + " Enter";
    ASSERT_EQ(play(script).status, 0);
    const bool update = std::getenv("RHETORIC_UPDATE_GOLDEN") != nullptr;
    for (const char* screen : {"title1", "title2", "menu", "panel1", "panel2", "panel3", "panel4", "farewell"}) {
        const std::string golden = std::string(GOLDEN_DIR) + "/" + p().name + "_" + screen + ".png";
        if (update) {
            std::ofstream(golden, std::ios::binary) << slurp(path(std::string(screen) + ".png"));
            continue;
        }
        RgbImage want;
        ASSERT_TRUE(png_read(golden, want)) << golden << " is missing: run with RHETORIC_UPDATE_GOLDEN=1";
        const RgbImage got = image(std::string(screen) + ".png");
        EXPECT_EQ(got.width, want.width) << screen;
        EXPECT_TRUE(got.rgb == want.rgb) << screen << " differs from " << golden;
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, Shell, ::testing::Values(mono_profile, color_profile),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
