#include "hosts/us_keyboard.h"

#include <cstring>

namespace {

// Every key of the US PC keyboard that a host can press, once: its name, the
// BIOS scan code, and the character codes without and with Shift (0 for keys
// without a character). A character key is named by its plain character.
struct KeyEntry {
    const char* name;
    uint8_t scan;
    uint8_t plain;
    uint8_t shifted;
};

constexpr KeyEntry keys[] = {
    {"Esc", 1, 27, 27},     {"1", 2, '1', '!'},     {"2", 3, '2', '@'},      {"3", 4, '3', '#'},
    {"4", 5, '4', '$'},     {"5", 6, '5', '%'},     {"6", 7, '6', '^'},      {"7", 8, '7', '&'},
    {"8", 9, '8', '*'},     {"9", 10, '9', '('},    {"0", 11, '0', ')'},     {"-", 12, '-', '_'},
    {"=", 13, '=', '+'},    {"Backspace", 14, 8, 8}, {"Tab", 15, 9, 0},      {"q", 16, 'q', 'Q'},
    {"w", 17, 'w', 'W'},    {"e", 18, 'e', 'E'},    {"r", 19, 'r', 'R'},     {"t", 20, 't', 'T'},
    {"y", 21, 'y', 'Y'},    {"u", 22, 'u', 'U'},    {"i", 23, 'i', 'I'},     {"o", 24, 'o', 'O'},
    {"p", 25, 'p', 'P'},    {"[", 26, '[', '{'},    {"]", 27, ']', '}'},     {"Enter", 28, 13, 13},
    {"a", 30, 'a', 'A'},    {"s", 31, 's', 'S'},    {"d", 32, 'd', 'D'},     {"f", 33, 'f', 'F'},
    {"g", 34, 'g', 'G'},    {"h", 35, 'h', 'H'},    {"j", 36, 'j', 'J'},     {"k", 37, 'k', 'K'},
    {"l", 38, 'l', 'L'},    {";", 39, ';', ':'},    {"'", 40, '\'', '"'},    {"`", 41, '`', '~'},
    {"\\", 43, '\\', '|'},  {"z", 44, 'z', 'Z'},    {"x", 45, 'x', 'X'},     {"c", 46, 'c', 'C'},
    {"v", 47, 'v', 'V'},    {"b", 48, 'b', 'B'},    {"n", 49, 'n', 'N'},     {"m", 50, 'm', 'M'},
    {",", 51, ',', '<'},    {".", 52, '.', '>'},    {"/", 53, '/', '?'},     {"Space", 57, ' ', ' '},
    {"F1", 59, 0, 0},       {"F2", 60, 0, 0},       {"F3", 61, 0, 0},        {"F4", 62, 0, 0},
    {"F5", 63, 0, 0},       {"F6", 64, 0, 0},       {"F7", 65, 0, 0},        {"F8", 66, 0, 0},
    {"F9", 67, 0, 0},       {"F10", 68, 0, 0},      {"Home", 71, 0, 0},      {"Up", 72, 0, 0},
    {"PgUp", 73, 0, 0},     {"Left", 75, 0, 0},     {"Right", 77, 0, 0},     {"End", 79, 0, 0},
    {"Down", 80, 0, 0},     {"PgDn", 81, 0, 0},     {"Insert", 82, 0, 0},    {"Delete", 83, 0, 0},
    {"F11", 133, 0, 0},     {"F12", 134, 0, 0},
};

}  // namespace

bool pc_key_for_char(char c, PcKey& key)
{
    for (const KeyEntry& k : keys) {
        if (k.plain >= ' ' && (k.plain == static_cast<uint8_t>(c) || k.shifted == static_cast<uint8_t>(c))) {
            key = {k.scan, static_cast<uint8_t>(c)};
            return true;
        }
    }
    return false;
}

bool pc_key_for_name(const char* name, PcKey& key)
{
    for (const KeyEntry& k : keys) {
        if (std::strcmp(k.name, name) == 0) {
            key = {k.scan, k.plain};
            return true;
        }
    }
    if (name[0] > ' ' && name[0] < 127 && name[1] == 0) return pc_key_for_char(name[0], key);
    return false;
}

PcKey pc_key(const char* name)
{
    PcKey key{0, 0};
    pc_key_for_name(name, key);
    return key;
}

uint8_t pc_key_char(uint8_t scan, bool shift)
{
    for (const KeyEntry& k : keys)
        if (k.scan == scan) return shift ? k.shifted : k.plain;
    return 0;
}
