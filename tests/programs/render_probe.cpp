// A test program for the headless host: draws the commands of "render.txt"
// from the current directory, one a line, then waits for a key.
//   fill COLOR                         the whole layout in a drawing colour
//   text SIZE REPEAT ATTR SLANT X Y MENU_ENTRY JUMP_Y DELAY TEXT
//                                      draw_text; TEXT is the rest of the line, raw bytes
//   plain SIZE REPEAT ATTR X Y TEXT    draw_text_plain
//   key                                wait for a key (a moment for a shot)
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "display/display_profile.h"
#include "display/primitives.h"
#include "pc/machine.h"
#include "shell/keys.h"
#include "shell/shared_state.h"
#include "text/fonts.h"
#include "text/markup.h"

namespace {

// The text after the first count blanks of line.
const char* after_fields(const char* line, int count)
{
    for (; *line && count > 0; ++line)
        if (*line == ' ') --count;
    return line;
}

int run_probe()
{
    load_ascii_font();
    load_hz24_font("hz24.dat");
    load_hz16_font("hz16.dat");
    gfx_set_mode(display_profile.graphics_mode);
    FILE* f = std::fopen("render.txt", "rb");
    if (!f) return 1;
    char line[4096];
    while (std::fgets(line, sizeof line, f)) {
        line[std::strcspn(line, "\n")] = 0;
        int a[10] = {};
        if (std::sscanf(line, "fill %d", &a[0]) == 1) {
            set_color(static_cast<int16_t>(a[0]));
            draw_rect(rect_filled, 0, 0, 639, 347);
        } else if (std::sscanf(line, "text %d %d %d %d %d %d %d %d %d", &a[0], &a[1], &a[2], &a[3], &a[4], &a[5],
                               &a[6], &a[7], &a[8]) == 9) {
            menu_entry = static_cast<int16_t>(a[6]);
            jump_line_y = static_cast<int16_t>(a[7]);
            draw_text(static_cast<int16_t>(a[4]), static_cast<int16_t>(a[5]), static_cast<int16_t>(a[0]),
                      static_cast<int16_t>(a[1]), static_cast<uint8_t>(a[2]), after_fields(line, 10),
                      static_cast<int16_t>(a[3]), a[8]);
        } else if (std::sscanf(line, "plain %d %d %d %d %d", &a[0], &a[1], &a[2], &a[3], &a[4]) == 5) {
            draw_text_plain(static_cast<int16_t>(a[3]), static_cast<int16_t>(a[4]), static_cast<int16_t>(a[0]),
                            static_cast<int16_t>(a[1]), static_cast<uint8_t>(a[2]), after_fields(line, 6), 0, 0);
        } else if (std::strcmp(line, "key") == 0) {
            read_key();
        }
    }
    std::fclose(f);
    read_key();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const HostSetup setup = {"render_probe", "render probe", false, display_profile.adapter, true};
    pc_run(argc, argv, setup, run_probe);
}
