#pragma once
// The PC speaker: channel 2 of the programmable interval timer and the two
// speaker bits of port 0x61. The speaker sounds while bit 0 (timer 2 gate)
// and bit 1 (speaker data) are both set and channel 2 runs a periodic mode;
// the host hears it through host_speaker().
#include <cstdint>

constexpr uint16_t pit_channel2_port = 0x42;
constexpr uint16_t pit_control_port = 0x43;
constexpr uint16_t speaker_gate_port = 0x61;

constexpr uint8_t speaker_gate_bit = 0x01;  // port 0x61 bit 0: timer 2 gate
constexpr uint8_t speaker_data_bit = 0x02;  // port 0x61 bit 1: speaker data

void speaker_reset();
void speaker_port_write(uint16_t port, uint8_t value);
uint8_t speaker_port_read(uint16_t port);

// The divisor the speaker sounds at now, 0 when silent.
uint32_t speaker_sounding_divisor();
