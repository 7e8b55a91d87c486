#pragma once
// The three font loaders. Until the fonts are built they load nothing.
#include <cstdint>

int16_t load_ascii_font();
int16_t load_hz24_font(const char* path);
int16_t load_hz16_font(const char* path);
