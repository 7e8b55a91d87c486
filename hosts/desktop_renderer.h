#pragma once
// The desktop host's renderer for its window.
#include <SDL.h>

// A renderer for the window: the accelerated one, unless that is OpenGL drawn
// by a software rasteriser (a PC without a working GPU driver, a virtual
// machine, a remote desktop): then SDL's software renderer, which tells the
// host to draw on the window's surface itself. SDL_RENDER_DRIVER, when set,
// is SDL's to honour. nullptr when none can be made.
SDL_Renderer* desktop_create_renderer(SDL_Window* window);
