// The monochrome profile: Hercules graphics, the 640-pixel layout centred on
// the 720-pixel screen.
#include "display/display_profile.h"

const DisplayProfile display_profile = {
    mode_hercules,  // graphics_mode: 720 x 348, two colours
    40,             // x_offset
    1,              // highest_color
    true,           // mono
    AdapterKind::hercules,
};
