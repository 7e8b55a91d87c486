#pragma once
// The desktop host's keyboard: one SDL key event to the emulated PC's keyboard.
#include <SDL.h>

// Presses the PC key at the event's physical position, with the character the
// modifiers give it; keys the PC keyboard lacks are ignored.
void desktop_press_key(const SDL_KeyboardEvent& ev);
