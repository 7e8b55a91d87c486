#include "pc/keyboard.h"

#include "pc/bus.h"
#include "pc/host.h"

namespace {
uint16_t ring[keyboard_capacity];
int head = 0;   // next key to read
int count = 0;
}  // namespace

bool keyboard_press(uint8_t scan_code, uint8_t char_code)
{
    if (count == keyboard_capacity) return false;
    ring[(head + count) % keyboard_capacity] = static_cast<uint16_t>((scan_code << 8) | char_code);
    ++count;
    return true;
}

uint16_t bios_read_key()
{
    ++pc_access_count;
    while (count == 0) machine_wait(HostWait::key);
    const uint16_t key = ring[head];
    head = (head + 1) % keyboard_capacity;
    --count;
    return key;
}

bool bios_key_waiting(uint16_t* key)
{
    ++pc_access_count;
    machine_wait(HostWait::key_test);
    if (count == 0) return false;
    if (key) *key = ring[head];
    return true;
}

int keyboard_pending()
{
    return count;
}

void keyboard_reset()
{
    head = 0;
    count = 0;
}
