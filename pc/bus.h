#pragma once
// The emulated PC's memory and I/O bus as the system's code sees it: far
// memory by segment and offset, and 8-bit I/O ports. Only what the machine
// has answers: video memory in the window of the current graphics mode, the
// EGA/VGA registers on a colour card, the timer and the speaker gate. Reads
// elsewhere answer 0xFF and writes elsewhere do nothing.
#include <cstdint>

#include "pc/host.h"

uint8_t mem_read(uint16_t segment, uint16_t offset);
void mem_write(uint16_t segment, uint16_t offset, uint8_t value);
uint8_t port_in(uint16_t port);
void port_out(uint16_t port, uint8_t value);

// Counts every access of the system to the machine (memory, ports, keyboard,
// console), so that a clock reading can tell a busy wait that does nothing
// but read the clock from one that did other work in between.
extern uint32_t pc_access_count;

// Every wait of the devices goes to the host through here, which names its
// kind: a key test after 100 in a row is spinning, a clock reading straight
// after another is clock_again.
void machine_wait(HostWait why);
void machine_wait_reset();  // at power-on
