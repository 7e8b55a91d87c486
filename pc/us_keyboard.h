#pragma once
// The keys of a US PC keyboard as the BIOS reports them: scan code and
// character code. Shared by the hosts, so that every host presses the same key
// the same way.
#include <cstdint>

struct PcKey {
    uint8_t scan;  // BIOS scan code (high byte of the key word)
    uint8_t ch;    // character code (low byte), 0 for function and cursor keys
};

// Scan codes of the keys the hosts name.
enum PcScan : uint8_t {
    scan_esc = 1, scan_backspace = 14, scan_tab = 15, scan_enter = 28, scan_space = 57,
    scan_f1 = 59, scan_f10 = 68, scan_home = 71, scan_up = 72, scan_pgup = 73, scan_left = 75,
    scan_right = 77, scan_end = 79, scan_down = 80, scan_pgdn = 81, scan_insert = 82,
    scan_delete = 83, scan_f11 = 133, scan_f12 = 134,
};

// A printable ASCII character (32 to 126) typed on the US layout: its key,
// with Shift where the character needs it.
bool pc_key_for_char(char c, PcKey& key);

// A key by name: "Esc", "Enter", "Space", "Tab", "Backspace", "F1" to "F10",
// "Up", "Down", "Left", "Right", "PgUp", "PgDn", "Home", "End", or one
// printable character.
bool pc_key_for_name(const char* name, PcKey& key);

// The character code that the key with this scan code gives, plain or with
// Shift; 0 for keys without a character.
uint8_t pc_key_char(uint8_t scan, bool shift);
