#include "probe/vidprobe.h"

#include "pc/adapter.h"
#include "pc/graphics.h"

int run_vidprobe()
{
    int code = 2;
    if (gfx_set_mode(mode_vga_hi)) code = 4;
    else if (gfx_set_mode(mode_ega_hi)) code = 3;
    gfx_set_mode(mode_restore);
    return code;
}
