#pragma once
// Writes 8-bit RGB PNG files (used for screenshots and glyph sheets).
#include <cstdint>

#include "pc/video.h"

// rgb holds width x height pixels, three bytes each, top row first.
bool png_write_rgb(const char* path, int width, int height, const uint8_t* rgb);

// The frame one pixel to one, lit monochrome pixels white. A text-mode frame
// (width 0) is written as a 640 x 400 black image.
bool png_write_frame(const char* path, const Frame& frame);
