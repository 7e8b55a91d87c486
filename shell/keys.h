#pragma once
// The two keyboard operations every interactive screen uses.
#include <cstdint>

constexpr uint8_t key_esc = 1;
constexpr uint8_t key_enter = 28;
constexpr uint8_t key_f1 = 59;
constexpr uint8_t key_up = 72;
constexpr uint8_t key_page_up = 73;
constexpr uint8_t key_left = 75;
constexpr uint8_t key_right = 77;
constexpr uint8_t key_down = 80;
constexpr uint8_t key_page_down = 81;

// The scan code and character code of the key read last.
extern uint8_t last_scan_code;
extern uint8_t last_key_char;

// Waits for the next key (BIOS function 0) and records its codes.
void read_key();
// Drops every waiting key (BIOS function 1, then 0, until the buffer is empty).
void flush_keys();
