#pragma once
// Which colour graphics the adapter shows, as an exit code:
// 4 mode 18 (VGA), 3 mode 16 (EGA), 2 neither.
int run_vidprobe();
