#pragma once
// The two ways the desktop host puts a frame of ARGB pixels in its window:
// through an accelerated renderer (two textures, the GPU does the smooth
// step), or drawn by the CPU on the window's own surface where the renderer
// would be software.
#include <SDL.h>

#include <cstdint>

#include "pc/video.h"

struct RendererTextures {
    SDL_Texture* screen = nullptr;  // the adapter's pixels, one to one
    SDL_Texture* scaled = nullptr;  // integer prescale of it, smoothed to the window
    int screen_w = 0, screen_h = 0;
    int scaled_w = 0, scaled_h = 0;
};

// Draws w x h pixels into dest of the renderer's output and presents it.
void present_through_renderer(SDL_Renderer* renderer, RendererTextures& textures, const uint32_t* argb, int w, int h,
                              const SDL_Rect& dest);
void release_textures(RendererTextures& textures);

struct SurfacePicture {
    bool whole = true;  // the next present redraws the whole surface
    SDL_Rect drawn{0, 0, 0, 0};
    uint32_t shown[frame_max_width * frame_max_height];  // what the surface shows, to redraw only what changed
};

// Scales the rows of w x h pixels that changed since the last call onto dest
// of the surface. Answers the part of the surface to send to the window:
// all of it, a band, or an empty rectangle when nothing changed.
SDL_Rect present_on_surface(SDL_Surface* surface, SurfacePicture& picture, const uint32_t* argb, int w, int h,
                            const SDL_Rect& dest);
