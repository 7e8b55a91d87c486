#include "hosts/desktop_scaler.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Where an output pixel samples the prescaled picture: the two source pixels
// (rows or columns) on either side and the weight of the second, 0 to 256.
struct Tap {
    int first, second, weight;
};

// A linear step from size * k (the whole-pixel prescale) down to out samples,
// expressed in source pixels.
void make_taps(int size, int out, std::vector<Tap>& taps)
{
    const int k = std::max(1, (out + size - 1) / size);
    const double step = static_cast<double>(size) * k / out;
    taps.resize(static_cast<size_t>(out));
    for (int i = 0; i < out; ++i) {
        double u = (i + 0.5) * step - 0.5;
        if (u < 0) u = 0;
        const int p = static_cast<int>(u);
        const int weight = static_cast<int>((u - p) * 256.0 + 0.5);
        const int first = std::min(p / k, size - 1), second = std::min((p + 1) / k, size - 1);
        taps[static_cast<size_t>(i)] = {first, second, first == second ? 0 : weight};
    }
}

// a * (256 - w) + b * w, per byte of two ARGB pixels.
inline uint32_t blend(uint32_t a, uint32_t b, int w)
{
    if (w == 0 || a == b) return a;
    const uint32_t rb = (((a & 0xFF00FF) * (256 - w) + (b & 0xFF00FF) * w) >> 8) & 0xFF00FF;
    const uint32_t g = (((a & 0x00FF00) * (256 - w) + (b & 0x00FF00) * w) >> 8) & 0x00FF00;
    return 0xFF000000u | rb | g;
}

std::vector<Tap> column_taps, row_taps;
std::vector<uint32_t> wide_rows;  // every source row, scaled across: h rows of out_w pixels
int taps_for[4] = {0, 0, 0, 0};   // the sizes the taps were made for

}  // namespace

void scale_frame_rows(const uint32_t* src, int w, int h, uint32_t* dst, int out_w, int out_h, int dst_pitch_pixels,
                      int first_row, int last_row, int& out_first, int& out_last)
{
    out_first = 0;
    out_last = -1;
    if (w <= 0 || h <= 0 || out_w <= 0 || out_h <= 0) return;
    first_row = std::max(first_row, 0);
    last_row = std::min(last_row, h - 1);
    if (first_row > last_row) return;
    if (taps_for[0] != w || taps_for[1] != h || taps_for[2] != out_w || taps_for[3] != out_h) {
        make_taps(w, out_w, column_taps);
        make_taps(h, out_h, row_taps);
        wide_rows.assign(static_cast<size_t>(h) * out_w, 0);
        taps_for[0] = w, taps_for[1] = h, taps_for[2] = out_w, taps_for[3] = out_h;
        first_row = 0;  // the rows scaled across must all be made once
        last_row = h - 1;
    }
    for (int y = first_row; y <= last_row; ++y) {
        const uint32_t* row = src + static_cast<size_t>(y) * w;
        uint32_t* wide = &wide_rows[static_cast<size_t>(y) * out_w];
        for (int x = 0; x < out_w; ++x) {
            const Tap& t = column_taps[static_cast<size_t>(x)];
            wide[x] = blend(row[t.first], row[t.second], t.weight);
        }
    }
    out_first = out_h;
    for (int y = 0; y < out_h; ++y) {
        const Tap& t = row_taps[static_cast<size_t>(y)];
        if (t.second < first_row || t.first > last_row) continue;
        out_first = std::min(out_first, y);
        out_last = y;
        const uint32_t* a = &wide_rows[static_cast<size_t>(t.first) * out_w];
        const uint32_t* b = &wide_rows[static_cast<size_t>(t.second) * out_w];
        uint32_t* out = dst + static_cast<size_t>(y) * dst_pitch_pixels;
        if (t.weight == 0) {
            std::memcpy(out, a, sizeof(uint32_t) * static_cast<size_t>(out_w));
            continue;
        }
        for (int x = 0; x < out_w; ++x) out[x] = blend(a[x], b[x], t.weight);
    }
}

void scale_frame(const uint32_t* src, int w, int h, uint32_t* dst, int out_w, int out_h, int dst_pitch_pixels)
{
    int first = 0, last = 0;
    scale_frame_rows(src, w, h, dst, out_w, out_h, dst_pitch_pixels, 0, h - 1, first, last);
}
