#pragma once
// Full screen for the desktop host's window, and back to the window as it was.
#include <SDL.h>

// Alt+Enter: the window covers the display, or goes back to its size and place.
void desktop_toggle_full_screen(SDL_Window* window);
