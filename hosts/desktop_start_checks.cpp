#include "hosts/desktop_start_checks.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// On Linux a window needs an X or a Wayland display; without one SDL's own
// answer is an error about devices that says nothing to a user.
bool desktop_display_named()
{
#if defined(__linux__)
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
#else
    return true;
#endif
}

// Started away from its data files, the program shows screens without text:
// say so, and where to start it, before it starts.
void desktop_check_data_files(const HostSetup& setup)
{
    if (!setup.data_files) return;
    std::string missing;
    int count = 0;
    for (const char* const* file = setup.data_files; *file; ++file) {
        if (std::filesystem::exists(*file)) continue;
        if (++count <= 3) missing += std::string(count > 1 ? ", " : "") + *file;
    }
    if (count == 0) return;
    if (count > 3) missing += " and " + std::to_string(count - 3) + " more";
    std::fprintf(stderr,
                 "%s: its data files are not in %s (no %s): start it in the folder of its data "
                 "(cd build/data && ../%s), or with scripts/start-tutorial\n",
                 setup.program, std::filesystem::current_path().c_str(), missing.c_str(), setup.program);
}
