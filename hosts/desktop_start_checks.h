#pragma once
// What the desktop host checks before the program starts, so that a user
// hears in plain words why nothing would show.
#include "pc/host.h"

// Whether a display is named to open a window on (on Linux, DISPLAY or WAYLAND_DISPLAY).
bool desktop_display_named();

// Says on standard error which of the program's data files are missing here, and how to start it.
void desktop_check_data_files(const HostSetup& setup);
