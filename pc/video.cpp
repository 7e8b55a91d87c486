#include "pc/video.h"

#include "pc/ega.h"
#include "pc/hercules.h"
#include "pc/host.h"

const uint32_t ega_palette_rgb[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

namespace {
AdapterKind installed = AdapterKind::vga;
int current_mode = mode_text;
uint32_t changes = 0;

void clear_memory()
{
    hercules_reset();
    ega_reset();
    ++changes;
}
}  // namespace

void video_install(AdapterKind adapter)
{
    installed = adapter;
    current_mode = mode_text;
    clear_memory();
}

AdapterKind video_adapter()
{
    return installed;
}

int video_set_mode(int mode)
{
    const int wanted = mode == mode_restore ? mode_text : mode;
    const int answer = adapter_has_mode(installed, wanted) ? 1 : 0;
    if (answer) {
        current_mode = wanted;
        clear_memory();
    }
    host_mode(mode, answer);
    return answer;
}

int video_mode()
{
    return current_mode;
}

bool video_in_graphics()
{
    return current_mode != mode_text;
}

int video_width()
{
    return mode_width(current_mode);
}

int video_height()
{
    return mode_height(current_mode);
}

uint32_t video_changes()
{
    return changes;
}

void video_touch()
{
    ++changes;
}

bool video_render(Frame& frame)
{
    frame.width = video_width();
    frame.height = video_height();
    frame.mono = current_mode == mode_hercules;
    if (frame.width == 0) return false;
    uint8_t* out = frame.pixels;
    if (frame.mono) {
        for (int y = 0; y < frame.height; ++y, out += frame.width) hercules_unpack_row(y, out);
        return true;
    }
    const uint32_t bytes = static_cast<uint32_t>(frame.width / 8) * static_cast<uint32_t>(frame.height);
    for (uint32_t offset = 0; offset < bytes; ++offset, out += 8) ega_unpack_byte(offset, out);
    return true;
}
