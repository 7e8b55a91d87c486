#pragma once
// The desktop host's picture on the CPU, where the renderer is software: the
// screen widened by whole pixels (ceil(out / size) in each direction), then
// one linear step down to the window's size, as the accelerated path does
// with two textures, but in one pass over precomputed row and column weights.
#include <cstdint>

// src: w x h ARGB pixels; dst: out_w x out_h ARGB pixels, rows dst_pitch_pixels apart.
void scale_frame(const uint32_t* src, int w, int h, uint32_t* dst, int out_w, int out_h, int dst_pitch_pixels);

// The same for source rows first_row to last_row only, when the rest of dst
// already holds the picture at this size: only the output rows that those
// source rows reach are written. Answers them as [first, last] in out_first,
// out_last (out_last < out_first when none).
void scale_frame_rows(const uint32_t* src, int w, int h, uint32_t* dst, int out_w, int out_h, int dst_pitch_pixels,
                      int first_row, int last_row, int& out_first, int& out_last);
