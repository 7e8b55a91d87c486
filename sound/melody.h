#pragma once
// Melodies in the system's notation, played on the PC speaker.
//   a-g low octave, 1-7 middle, A-N the two high octaves (do re mi fa sol la ti
//   each); 0 a rest. A note lasts 600 ms; after "(" 300, "[" 150, "{" 75; any
//   closing bracket restores 600 (brackets do not nest). Brackets, blanks, "|",
//   CR and LF clear the sounding state; any other byte changes nothing, so after
//   a note it sounds that note again. "*" ends the melody.
#include <cstdint>

constexpr int melody_starts_capacity = 64;
constexpr uint32_t melody_file_max_bytes = 32767;

// The bytes of the last melody file loaded; nullptr when none is. A new load
// gives back the buffer of the one before.
extern uint8_t* melody_buffer;
// Entry 0 is 0; entry k the offset just after the k-th "*" (stars beyond the
// capacity are not recorded).
extern uint16_t melody_starts[melody_starts_capacity];
extern int16_t melody_start_count;

// Loads a melody file whole; its length goes to length. Answers 0 loaded, -2 no
// buffer, -1 a file that cannot be opened or read, is empty, or is longer
// than 32 767 bytes (with a line on standard output). A failed load leaves no
// melody loaded.
int16_t load_melody_file(const char* name, uint16_t* length);

// Plays text from its first character until "*" or a waiting key (tested before
// every character; the key stays in the buffer). A wrap other than 0 takes the
// index back to 0 when it reaches wrap.
void play_melody(const char* text, uint16_t wrap);

// Sounds frequency (Hz, 0 for silence) for duration ms on the timer and speaker gate.
void play_tone(int16_t frequency, int32_t duration);
