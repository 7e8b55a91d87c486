#include "pc/us_keyboard.h"

#include <cstring>

namespace {

// Character keys of the main block: scan code, plain character, shifted character.
struct CharKey {
    uint8_t scan;
    char plain;
    char shifted;
};

constexpr CharKey char_keys[] = {
    {2, '1', '!'},  {3, '2', '@'},  {4, '3', '#'},   {5, '4', '$'},  {6, '5', '%'},  {7, '6', '^'},
    {8, '7', '&'},  {9, '8', '*'},  {10, '9', '('},  {11, '0', ')'}, {12, '-', '_'}, {13, '=', '+'},
    {16, 'q', 'Q'}, {17, 'w', 'W'}, {18, 'e', 'E'},  {19, 'r', 'R'}, {20, 't', 'T'}, {21, 'y', 'Y'},
    {22, 'u', 'U'}, {23, 'i', 'I'}, {24, 'o', 'O'},  {25, 'p', 'P'}, {26, '[', '{'}, {27, ']', '}'},
    {30, 'a', 'A'}, {31, 's', 'S'}, {32, 'd', 'D'},  {33, 'f', 'F'}, {34, 'g', 'G'}, {35, 'h', 'H'},
    {36, 'j', 'J'}, {37, 'k', 'K'}, {38, 'l', 'L'},  {39, ';', ':'}, {40, '\'', '"'}, {41, '`', '~'},
    {43, '\\', '|'}, {44, 'z', 'Z'}, {45, 'x', 'X'}, {46, 'c', 'C'}, {47, 'v', 'V'}, {48, 'b', 'B'},
    {49, 'n', 'N'}, {50, 'm', 'M'}, {51, ',', '<'},  {52, '.', '>'}, {53, '/', '?'}, {57, ' ', ' '},
};

struct NamedKey {
    const char* name;
    PcKey key;
};

constexpr NamedKey named_keys[] = {
    {"Esc", {scan_esc, 27}},      {"Enter", {scan_enter, 13}}, {"Space", {scan_space, ' '}},
    {"Tab", {scan_tab, 9}},       {"Backspace", {scan_backspace, 8}},
    {"Up", {scan_up, 0}},         {"Down", {scan_down, 0}},    {"Left", {scan_left, 0}},
    {"Right", {scan_right, 0}},   {"PgUp", {scan_pgup, 0}},    {"PgDn", {scan_pgdn, 0}},
    {"Home", {scan_home, 0}},     {"End", {scan_end, 0}},
};

}  // namespace

bool pc_key_for_char(char c, PcKey& key)
{
    for (const CharKey& k : char_keys) {
        if (k.plain == c || k.shifted == c) {
            key = {k.scan, static_cast<uint8_t>(c)};
            return true;
        }
    }
    return false;
}

bool pc_key_for_name(const char* name, PcKey& key)
{
    for (const NamedKey& k : named_keys) {
        if (std::strcmp(k.name, name) == 0) {
            key = k.key;
            return true;
        }
    }
    if (name[0] == 'F' && name[1] >= '1' && name[1] <= '9') {
        int n = name[1] - '0';
        if (name[2] == '0' && name[3] == 0 && n == 1) n = 10;
        else if (name[2] != 0) return false;
        key = {static_cast<uint8_t>(scan_f1 + n - 1), 0};
        return true;
    }
    if (name[0] != 0 && name[1] == 0 && name[0] > ' ' && name[0] < 127) return pc_key_for_char(name[0], key);
    return false;
}

uint8_t pc_key_char(uint8_t scan, bool shift)
{
    for (const CharKey& k : char_keys)
        if (k.scan == scan) return static_cast<uint8_t>(shift ? k.shifted : k.plain);
    for (const NamedKey& k : named_keys)
        if (k.key.scan == scan) return k.key.ch;
    return 0;
}
