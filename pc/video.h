#pragma once
// The display adapter of the emulated PC: which card it is, its current mode,
// and the screen as palette indices for the hosts.
#include <cstdint>

#include "pc/adapter.h"

constexpr int frame_max_width = 720;
constexpr int frame_max_height = 480;

// The screen as a host shows it.
struct Frame {
    int width = 0;    // 0 in text mode
    int height = 0;
    bool mono = false;  // pixels are 0 dark / 1 lit; otherwise EGA palette indices
    uint8_t pixels[frame_max_width * frame_max_height];
};

// EGA default palette, 0xRRGGBB.
extern const uint32_t ega_palette_rgb[16];

// The lit colour of the monochrome screen as the hosts show it: a green phosphor.
constexpr uint32_t phosphor_rgb = 0x33FF66;

// Puts the card in the machine, in text mode with its memory cleared.
void video_install(AdapterKind adapter);
AdapterKind video_adapter();

// BIOS set video mode. mode_restore goes back to the text mode of the start.
// Answers 1 when the mode was set and 0 when the card cannot show it; a
// refused mode changes nothing. Setting a mode clears the screen.
int video_set_mode(int mode);
int video_mode();
bool video_in_graphics();
int video_width();   // 0 in text mode
int video_height();

// Grows whenever the screen may have changed.
uint32_t video_changes();
void video_touch();

// Copies the screen into a frame. False in text mode (the frame is then empty).
bool video_render(Frame& frame);

// The colour of one frame pixel, 0xRRGGBB; a lit monochrome pixel takes lit_rgb.
inline uint32_t frame_pixel_rgb(const Frame& frame, int index, uint32_t lit_rgb)
{
    const uint8_t v = frame.pixels[index];
    if (frame.mono) return v ? lit_rgb : 0x000000;
    return ega_palette_rgb[v & 15];
}
