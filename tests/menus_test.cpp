// The main menu and the topic menu, driven by keys through the fake host.
#include <gtest/gtest.h>

#include <initializer_list>

#include "display/display_profile.h"
#include "display/primitives.h"
#include "pc/ega.h"
#include "pc/hercules.h"
#include "shell/keys.h"
#include "shell/menu_screen.h"
#include "shell/menus.h"
#include "shell/screen_items.h"
#include "shell/shared_state.h"
#include "tests/fake_host.h"

namespace {

const PcKey up = pc_key("Up"), down = pc_key("Down"), left = pc_key("Left"), right = pc_key("Right"),
            enter = pc_key("Enter"), esc = pc_key("Esc"), other = pc_key("a");

class Menus : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake_power_on(display_profile.adapter);
        gfx_set_mode(display_profile.graphics_mode);
        init_screen_items();
    }
    void keys(std::initializer_list<PcKey> list) { fake_host.keys.assign(list.begin(), list.end()); }
};

TEST_F(Menus, MainMenuMovesAlongTheBarAndWraps)
{
    struct Case {
        std::initializer_list<PcKey> keys;
        int16_t entry;
    } cases[] = {
        {{enter}, 1},
        {{down}, 1},                       // Down opens the panel as Enter does
        {{left, enter}, 4},                // 学习 to 退出
        {{left, right, enter}, 1},         // and back
        {{right, right, right, right, enter}, 1},
        {{right, right, enter}, 3},
        {{up, other, enter}, 1},           // Up and other keys do nothing
        {{right, esc}, 4},                 // Esc leaves, whatever is highlighted
    };
    for (const Case& c : cases) {
        keys(c.keys);
        show_main_menu();
        EXPECT_EQ(menu_entry, c.entry);
        EXPECT_TRUE(fake_host.keys.empty());
    }
}

TEST_F(Menus, TopicMenuWrapsWithinEachPanel)
{
    struct Case {
        int16_t start_entry;
        std::initializer_list<PcKey> keys;
        int16_t entry, topic;
    } cases[] = {
        {1, {up, enter}, 1, 12},           // the first row's Up goes to the last: row 42
        {2, {up, enter}, 2, 11},           // row 54
        {3, {up, enter}, 3, 9},            // row 64
        {3, {up, down, enter}, 3, 0},      // and Down on the last row to the first
        {1, {down, down, down, enter}, 1, 3},
        {4, {up, down, down, enter}, 4, 0},  // RETURN stays highlighted
        {1, {left, enter}, 4, 0},          // 学习 to 退出; Enter on RETURN answers 4
        {4, {right, down, enter}, 1, 1},   // 退出 to 学习, the row back at 0 first
        {2, {down, down, right, enter}, 3, 0},
        {3, {down, esc}, 4, 1},            // Esc leaves with the entry 4
    };
    for (const Case& c : cases) {
        draw_menu_screen();
        menu_entry = c.start_entry;
        keys(c.keys);
        show_topic_menu();
        EXPECT_EQ(menu_entry, c.entry) << "from " << c.start_entry;
        EXPECT_EQ(topic_index, c.topic) << "from " << c.start_entry;
    }
}

// A marker pixel inside the logo box that no panel covers: it survives a move
// unless the move paints the logo box again.
int pixel(int x, int y)
{
    return display_profile.mono ? hercules_pixel(x + 40, y) : ega_pixel(x, y);
}

TEST_F(Menus, LogoBoxIsRedrawnExactlyWhenAMoveLeavesAPanelThatOverlapsIt)
{
    struct Case {
        int16_t entry;
        PcKey key;
        bool redrawn;
    } cases[] = {
        {3, left, true},  {2, left, true},  {2, right, true},  {3, right, true},
        {1, left, false}, {1, right, false}, {4, left, false}, {4, right, false},
    };
    const int marker = profile_color(1, 5);
    for (const Case& c : cases) {
        draw_menu_screen();
        menu_entry = c.entry;
        keys({c.key, esc});
        int calls = 0;
        fake_host.before_key = [&] {
            if (calls++ == 0) {  // before the move: the panel is open, mark the logo box
                set_color(static_cast<int16_t>(marker));
                draw_rect(rect_filled, 430, 270, 430, 270);
            }
        };
        show_topic_menu();
        fake_host.before_key = nullptr;
        EXPECT_EQ(pixel(430, 270) != marker, c.redrawn) << "entry " << c.entry << " key " << int(c.key.scan);
    }
}

}  // namespace
