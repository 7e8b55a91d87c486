#pragma once
// The display adapters the emulated PC can carry, and what each one shows.
#include <cstdint>

enum class AdapterKind : uint8_t {
    mda,       // monochrome text only
    cga,       // colour text; its 320/640x200 modes are not used here
    hercules,  // monochrome graphics, mode 8: 720 x 348
    ega,       // mode 16: 640 x 350 x 16
    vga,       // modes 16 and 18: 640 x 480 x 16
};

// The video modes the system asks for.
constexpr int mode_restore = -1;     // back to the mode the program started in
constexpr int mode_text = 3;         // the text mode at start
constexpr int mode_hercules = 8;     // 720 x 348, two colours
constexpr int mode_ega_hi = 16;      // 640 x 350, sixteen colours
constexpr int mode_vga_hi = 18;      // 640 x 480, sixteen colours

// The size of each graphics mode's screen in pixels (0 for a text mode): the
// one table of them.
constexpr int mode_width(int mode)
{
    return mode == mode_hercules ? 720 : (mode == mode_ega_hi || mode == mode_vga_hi) ? 640 : 0;
}
constexpr int mode_height(int mode)
{
    return mode == mode_hercules ? 348 : mode == mode_ega_hi ? 350 : mode == mode_vga_hi ? 480 : 0;
}

// True when the adapter can show that graphics mode.
bool adapter_has_mode(AdapterKind adapter, int mode);
const char* adapter_name(AdapterKind adapter);
// Parses "vga", "ega", "hercules", "cga", "mda"; false for anything else.
bool adapter_from_name(const char* name, AdapterKind& adapter);
