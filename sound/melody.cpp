#include "sound/melody.h"

const char* melody_buffer = nullptr;

int16_t load_melody_file(const char*, uint16_t*)
{
    return -1;  // no player yet: nothing is loaded
}

void play_melody(const char*, uint16_t) {}
