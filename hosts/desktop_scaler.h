#pragma once
// The desktop host's picture on the CPU, where the renderer is software: the
// screen widened by whole pixels (ceil(out / size) in each direction), then
// one linear step down to the window's size, as the accelerated path does
// with two textures, but in one pass over precomputed row and column weights.
#include <cstdint>

// src: w x h ARGB pixels; dst: out_w x out_h ARGB pixels, rows dst_pitch_pixels apart.
void scale_frame(const uint32_t* src, int w, int h, uint32_t* dst, int out_w, int out_h, int dst_pitch_pixels);
