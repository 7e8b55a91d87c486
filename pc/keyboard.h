#pragma once
// The BIOS keyboard: a buffer of 16 keys filled by the host and read by the
// system through interrupt 16h functions 0 (read) and 1 (test). A key is one
// word: the scan code in the high byte, the character code in the low byte.
#include <cstdint>

constexpr int keyboard_capacity = 16;

// A key arrives from the host. False when the buffer is full and the key is dropped.
bool keyboard_press(uint8_t scan_code, uint8_t char_code);

// Function 0: waits for a key and takes it out of the buffer.
uint16_t bios_read_key();
// Function 1: true when a key is waiting; its word goes to key. The key stays in the buffer.
bool bios_key_waiting(uint16_t* key);

int keyboard_pending();
void keyboard_reset();
