// The BIOS keyboard buffer and the US keyboard's key codes.
#include <gtest/gtest.h>

#include "pc/keyboard.h"
#include "hosts/us_keyboard.h"
#include "tests/fake_host.h"

namespace {

TEST(Keyboard, HoldsSixteenKeysAndDropsTheSeventeenth)
{
    fake_power_on(AdapterKind::vga);
    for (int i = 0; i < keyboard_capacity; ++i) EXPECT_TRUE(keyboard_press(static_cast<uint8_t>(i + 1), 'a'));
    EXPECT_FALSE(keyboard_press(99, 'z'));
    for (int i = 0; i < keyboard_capacity; ++i) EXPECT_EQ(bios_read_key() >> 8, i + 1);
    EXPECT_EQ(keyboard_pending(), 0);
}

TEST(Keyboard, TestLeavesTheKeyAndReadTakesIt)
{
    fake_power_on(AdapterKind::vga);
    uint16_t key = 0;
    EXPECT_FALSE(bios_key_waiting(&key));
    keyboard_press(28, 13);
    EXPECT_TRUE(bios_key_waiting(&key));
    EXPECT_EQ(key, 0x1C0D);
    EXPECT_TRUE(bios_key_waiting(&key));
    EXPECT_EQ(bios_read_key(), 0x1C0D);
    EXPECT_FALSE(bios_key_waiting(&key));
}

TEST(Keyboard, ReadWaitsThroughTheHostUntilAKeyComes)
{
    fake_power_on(AdapterKind::vga);
    fake_host.keys.push_back(pc_key("Esc"));
    EXPECT_EQ(bios_read_key(), 0x011B);
    EXPECT_THROW(bios_read_key(), FakeHostEnd);
}

TEST(Keyboard, WrapsAroundTheRing)
{
    fake_power_on(AdapterKind::vga);
    for (int round = 0; round < 40; ++round) {
        keyboard_press(static_cast<uint8_t>(round), 0);
        keyboard_press(static_cast<uint8_t>(round + 100), 0);
        EXPECT_EQ(bios_read_key() >> 8, round);
        EXPECT_EQ(bios_read_key() >> 8, round + 100);
    }
}

TEST(UsKeyboard, NamesAndCharactersGiveTheirBiosCodes)
{
    struct Case {
        const char* name;
        uint8_t scan;
        uint8_t ch;
    } cases[] = {
        {"Esc", 1, 27},   {"Enter", 28, 13}, {"Space", 57, 32}, {"Backspace", 14, 8}, {"Tab", 15, 9},
        {"F1", 59, 0},    {"F10", 68, 0},    {"Up", 72, 0},     {"Down", 80, 0},      {"Left", 75, 0},
        {"Right", 77, 0}, {"PgUp", 73, 0},   {"PgDn", 81, 0},   {"Home", 71, 0},      {"End", 79, 0},
        {"a", 30, 'a'},   {"A", 30, 'A'},    {"j", 36, 'j'},    {"7", 8, '7'},        {";", 39, ';'},
        {":", 39, ':'},   {"?", 53, '?'},    {"~", 41, '~'},    {"0", 11, '0'},        {"F11", 133, 0},
        {"F12", 134, 0},  {"Insert", 82, 0}, {"Delete", 83, 0},
    };
    for (const Case& c : cases) {
        PcKey key{};
        ASSERT_TRUE(pc_key_for_name(c.name, key)) << c.name;
        EXPECT_EQ(key.scan, c.scan) << c.name;
        EXPECT_EQ(key.ch, c.ch) << c.name;
    }
    PcKey key{};
    for (const char* bad : {"", "F0", "F13", "F1x", "esc", "ab", "Ctrl"}) EXPECT_FALSE(pc_key_for_name(bad, key)) << bad;
}

TEST(UsKeyboard, ShiftGivesTheUpperCharacterOfTheSameKey)
{
    EXPECT_EQ(pc_key_char(30, false), 'a');
    EXPECT_EQ(pc_key_char(30, true), 'A');
    EXPECT_EQ(pc_key_char(3, true), '@');
    EXPECT_EQ(pc_key_char(28, false), 13);
    EXPECT_EQ(pc_key_char(59, false), 0);
}

}  // namespace
