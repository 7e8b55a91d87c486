#pragma once
// Melody files and the speaker player. Until the player is built the title
// and farewell screens run silent.
#include <cstdint>

// Loads a melody file; answers 0 when loaded.
int16_t load_melody_file(const char* name, uint16_t* length);
// Plays text until its end mark or a waiting key.
void play_melody(const char* text, uint16_t wrap);

extern const char* melody_buffer;
