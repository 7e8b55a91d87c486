// The colour profile: EGA graphics on a VGA-class card, the layout covering
// the whole width.
#include "display/display_profile.h"

const DisplayProfile display_profile = {
    mode_ega_hi,  // graphics_mode: 640 x 350, sixteen colours
    0,            // x_offset
    15,           // highest_color
    false,        // mono
    AdapterKind::vga,
};
