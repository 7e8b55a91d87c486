#include "shell/keys.h"

#include "pc/keyboard.h"

uint8_t last_scan_code = 0;
uint8_t last_key_char = 0;

void read_key()
{
    const uint16_t key = bios_read_key();
    last_scan_code = static_cast<uint8_t>(key >> 8);
    last_key_char = static_cast<uint8_t>(key & 0xFF);
}

void flush_keys()
{
    while (bios_key_waiting(nullptr)) read_key();
}
