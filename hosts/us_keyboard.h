#pragma once
// The keys of a US PC keyboard as the BIOS reports them: scan code and
// character code, in one table that every host presses its keys through, so
// that every host presses the same key the same way.
#include <cstdint>

struct PcKey {
    uint8_t scan;  // BIOS scan code (high byte of the key word)
    uint8_t ch;    // character code (low byte), 0 for function and cursor keys
};

// A printable ASCII character (32 to 126) typed on the US layout: its key,
// with Shift where the character needs it.
bool pc_key_for_char(char c, PcKey& key);

// A key by name: "Esc", "Enter", "Space", "Tab", "Backspace", "F1" to "F12",
// "Up", "Down", "Left", "Right", "PgUp", "PgDn", "Home", "End", "Insert",
// "Delete", or one printable character ("a", "A", "7", ";").
bool pc_key_for_name(const char* name, PcKey& key);

// The key of a name that the table surely holds (tests, the hosts' own maps); {0, 0} for none.
PcKey pc_key(const char* name);

// The character code that the key with this scan code gives, plain or with
// Shift; 0 for keys without a character.
uint8_t pc_key_char(uint8_t scan, bool shift);
