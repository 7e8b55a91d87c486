#pragma once
// An RGB picture for the build's tools (glyph sheets, icons), inked pixel by
// pixel from the expanded glyphs of the tutorial's own fonts.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "text/glyphs.h"

struct Canvas {
    int width, height;
    std::vector<uint8_t> rgb;

    Canvas(int w, int h, uint32_t paper = 0xFFFFFF) : width(w), height(h), rgb(static_cast<size_t>(w) * h * 3)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) ink(x, y, paper);
    }

    void fill(int x, int y, int w, int h, uint32_t colour)
    {
        for (int r = y; r < y + h; ++r)
            for (int c = x; c < x + w; ++c) ink(c, r, colour);
    }

    void ink(int x, int y, uint32_t colour)
    {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        p[0] = static_cast<uint8_t>(colour >> 16);
        p[1] = static_cast<uint8_t>(colour >> 8);
        p[2] = static_cast<uint8_t>(colour);
    }

    // The expanded glyph in glyph_work_buffer, w pixels wide and h rows high,
    // each of its pixels drawn as a zoom x zoom square.
    void put_expanded(int x, int y, int w, int h, uint32_t colour, int zoom = 1)
    {
        const int row_bytes = w / 8;
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                if (glyph_work_buffer[r * row_bytes + c / 8] & (0x80 >> (c % 8)))
                    fill(x + c * zoom, y + r * zoom, zoom, zoom, colour);
    }
};
