// Full screen and back. With a window manager, SDL asks it for full screen.
// On an X display without one (a kiosk, a bare X server) that request goes
// unanswered while SDL draws as if it had been granted, so the window would
// show a corner of a screen-sized picture: there the window is made
// borderless and moved over the whole display instead. Either way the way
// back restores the window's own size and place.
#include "hosts/desktop_full_screen.h"

#include <SDL_syswm.h>

#if defined(RHETORIC_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace {

bool covering = false;  // full screen by hand, without a window manager
int saved_w = 0, saved_h = 0, saved_x = 0, saved_y = 0;

// Whether someone answers a request for full screen: on X, a window manager
// that says so on the root window (_NET_SUPPORTING_WM_CHECK).
bool window_manager_present(SDL_Window* window)
{
#if defined(RHETORIC_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    const int got = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                       &format, &count, &left, &data);
    if (data) XFree(data);
    return got == Success && count == 1;
#else
    (void)window;
    return true;
#endif
}

}  // namespace

void desktop_toggle_full_screen(SDL_Window* window)
{
    const bool full = covering || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!full) {
        SDL_GetWindowSize(window, &saved_w, &saved_h);
        SDL_GetWindowPosition(window, &saved_x, &saved_y);
        SDL_Rect bounds;
        if (!window_manager_present(window) && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) == 0) {
            covering = true;
            SDL_SetWindowBordered(window, SDL_FALSE);
            SDL_SetWindowPosition(window, bounds.x, bounds.y);
            SDL_SetWindowSize(window, bounds.w, bounds.h);
        } else {
            SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
        return;
    }
    if (covering) SDL_SetWindowBordered(window, SDL_TRUE);
    else SDL_SetWindowFullscreen(window, 0);
    covering = false;
    SDL_SetWindowSize(window, saved_w, saved_h);
    SDL_SetWindowPosition(window, saved_x, saved_y);
}
