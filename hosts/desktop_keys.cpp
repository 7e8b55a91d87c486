// The desktop host's keyboard: SDL's physical keys to the PC's scan codes, and
// the characters a US PC keyboard types with them.
#include "hosts/desktop_keys.h"

#include "pc/keyboard.h"
#include "hosts/us_keyboard.h"

namespace {

// Physical key positions to the names of the PC keys at those places.
struct SdlKey {
    SDL_Scancode sdl;
    const char* name;
};

constexpr SdlKey sdl_keys[] = {
    {SDL_SCANCODE_ESCAPE, "Esc"}, {SDL_SCANCODE_1, "1"}, {SDL_SCANCODE_2, "2"}, {SDL_SCANCODE_3, "3"},
    {SDL_SCANCODE_4, "4"}, {SDL_SCANCODE_5, "5"}, {SDL_SCANCODE_6, "6"}, {SDL_SCANCODE_7, "7"},
    {SDL_SCANCODE_8, "8"}, {SDL_SCANCODE_9, "9"}, {SDL_SCANCODE_0, "0"}, {SDL_SCANCODE_MINUS, "-"},
    {SDL_SCANCODE_EQUALS, "="}, {SDL_SCANCODE_BACKSPACE, "Backspace"}, {SDL_SCANCODE_TAB, "Tab"},
    {SDL_SCANCODE_Q, "q"}, {SDL_SCANCODE_W, "w"}, {SDL_SCANCODE_E, "e"}, {SDL_SCANCODE_R, "r"},
    {SDL_SCANCODE_T, "t"}, {SDL_SCANCODE_Y, "y"}, {SDL_SCANCODE_U, "u"}, {SDL_SCANCODE_I, "i"},
    {SDL_SCANCODE_O, "o"}, {SDL_SCANCODE_P, "p"}, {SDL_SCANCODE_LEFTBRACKET, "["}, {SDL_SCANCODE_RIGHTBRACKET, "]"},
    {SDL_SCANCODE_RETURN, "Enter"}, {SDL_SCANCODE_KP_ENTER, "Enter"},
    {SDL_SCANCODE_A, "a"}, {SDL_SCANCODE_S, "s"}, {SDL_SCANCODE_D, "d"}, {SDL_SCANCODE_F, "f"},
    {SDL_SCANCODE_G, "g"}, {SDL_SCANCODE_H, "h"}, {SDL_SCANCODE_J, "j"}, {SDL_SCANCODE_K, "k"},
    {SDL_SCANCODE_L, "l"}, {SDL_SCANCODE_SEMICOLON, ";"}, {SDL_SCANCODE_APOSTROPHE, "'"}, {SDL_SCANCODE_GRAVE, "`"},
    {SDL_SCANCODE_BACKSLASH, "\\"}, {SDL_SCANCODE_Z, "z"}, {SDL_SCANCODE_X, "x"}, {SDL_SCANCODE_C, "c"},
    {SDL_SCANCODE_V, "v"}, {SDL_SCANCODE_B, "b"}, {SDL_SCANCODE_N, "n"}, {SDL_SCANCODE_M, "m"},
    {SDL_SCANCODE_COMMA, ","}, {SDL_SCANCODE_PERIOD, "."}, {SDL_SCANCODE_SLASH, "/"}, {SDL_SCANCODE_SPACE, "Space"},
    {SDL_SCANCODE_F1, "F1"}, {SDL_SCANCODE_F2, "F2"}, {SDL_SCANCODE_F3, "F3"}, {SDL_SCANCODE_F4, "F4"},
    {SDL_SCANCODE_F5, "F5"}, {SDL_SCANCODE_F6, "F6"}, {SDL_SCANCODE_F7, "F7"}, {SDL_SCANCODE_F8, "F8"},
    {SDL_SCANCODE_F9, "F9"}, {SDL_SCANCODE_F10, "F10"}, {SDL_SCANCODE_F11, "F11"}, {SDL_SCANCODE_F12, "F12"},
    {SDL_SCANCODE_HOME, "Home"}, {SDL_SCANCODE_UP, "Up"}, {SDL_SCANCODE_PAGEUP, "PgUp"}, {SDL_SCANCODE_LEFT, "Left"},
    {SDL_SCANCODE_RIGHT, "Right"}, {SDL_SCANCODE_END, "End"}, {SDL_SCANCODE_DOWN, "Down"}, {SDL_SCANCODE_PAGEDOWN, "PgDn"},
    {SDL_SCANCODE_INSERT, "Insert"}, {SDL_SCANCODE_DELETE, "Delete"},
};

// The keypad: the PC key it shares its place with, and the digit it types with Num Lock on.
struct KeypadKey {
    SDL_Scancode sdl;
    const char* name;
    char digit;
};

constexpr KeypadKey keypad_keys[] = {
    {SDL_SCANCODE_KP_7, "Home", '7'}, {SDL_SCANCODE_KP_8, "Up", '8'},    {SDL_SCANCODE_KP_9, "PgUp", '9'},
    {SDL_SCANCODE_KP_4, "Left", '4'}, {SDL_SCANCODE_KP_6, "Right", '6'}, {SDL_SCANCODE_KP_1, "End", '1'},
    {SDL_SCANCODE_KP_2, "Down", '2'}, {SDL_SCANCODE_KP_3, "PgDn", '3'},  {SDL_SCANCODE_KP_0, "Insert", '0'},
    {SDL_SCANCODE_KP_PERIOD, "Delete", '.'},
};
constexpr uint8_t keypad_5_scan = 76;  // the keypad's middle key has no name of its own

}  // namespace

void desktop_press_key(const SDL_KeyboardEvent& ev)
{
    const Uint16 mods = ev.keysym.mod;
    if (ev.keysym.scancode == SDL_SCANCODE_KP_5) {
        keyboard_press(keypad_5_scan, (mods & KMOD_NUM) ? '5' : 0);
        return;
    }
    for (const KeypadKey& k : keypad_keys) {
        if (k.sdl != ev.keysym.scancode) continue;
        keyboard_press(pc_key(k.name).scan, (mods & KMOD_NUM) ? static_cast<uint8_t>(k.digit) : 0);
        return;
    }
    for (const SdlKey& k : sdl_keys) {
        if (k.sdl != ev.keysym.scancode) continue;
        const uint8_t scan = pc_key(k.name).scan;
        const bool shift = (mods & KMOD_SHIFT) != 0;
        uint8_t ch = pc_key_char(scan, shift);
        if (((ch | 0x20) >= 'a' && (ch | 0x20) <= 'z') && (mods & KMOD_CAPS)) ch = pc_key_char(scan, !shift);
        if ((mods & KMOD_CTRL) && ((ch | 0x20) >= 'a' && (ch | 0x20) <= 'z')) ch = static_cast<uint8_t>((ch | 0x20) - 'a' + 1);
        if (mods & KMOD_ALT) ch = 0;
        keyboard_press(scan, ch);
        return;
    }
}
