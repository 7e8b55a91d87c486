#pragma once
// The emulated PC's memory and I/O bus as the system's code sees it: far
// memory by segment and offset, and 8-bit I/O ports. Only what the machine
// has answers: video memory in the window of the current graphics mode, the
// EGA/VGA registers on a colour card, the timer and the speaker gate. Reads
// elsewhere answer 0xFF and writes elsewhere do nothing.
#include <cstdint>

uint8_t mem_read(uint16_t segment, uint16_t offset);
void mem_write(uint16_t segment, uint16_t offset, uint8_t value);
uint8_t port_in(uint16_t port);
void port_out(uint16_t port, uint8_t value);

// Counts every access of the system to the machine (memory, ports, keyboard,
// console). The headless host's clock uses it to tell a busy wait that does
// nothing but read the clock from one that did other work in between.
extern uint32_t pc_access_count;
