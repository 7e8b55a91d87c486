#pragma once
// The desktop host's sound: the speaker at the timer's frequency and the BIOS
// beep, kept a few milliseconds ahead in SDL's audio queue.
#include <SDL.h>

#include <cstdint>

// Opens the sound card; without one the tutorial runs silent (program names it in the message).
void desktop_sound_open(const char* program);
// Lets the last notes finish and closes the card.
void desktop_sound_close();
// Keeps the queue filled; call it at every wait.
void desktop_sound_pump();
void desktop_sound_speaker(uint32_t divisor);
void desktop_sound_bell();
// True while sound is being queued (the key wait then wakes often).
bool desktop_sound_streaming();
// F12: answers whether the sound is now muted.
bool desktop_sound_toggle_mute();
