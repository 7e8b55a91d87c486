#pragma once
// What the menus draw: the bevelled frame with its menu bar, the highlight
// boxes of the bar and the topic panels, the logo box and the key hints.
#include <cstdint>

// The whole menu screen with entry 1 highlighted.
void draw_menu_screen();
void draw_logo_box();
// The ten lines of the stand under the logo box, raised by raise pixels.
void draw_logo_stand(int raise);

// Bar entry (1 to 4) highlighted, or normal again; the normal box of the main
// menu covers the bar's full height in the monochrome profile, the one of the
// topic menu does not.
void draw_bar_entry_highlighted(int entry);
void draw_bar_entry_normal(int entry, bool topic_menu_open);

// A panel row (a screen item row) highlighted, or normal again.
void draw_panel_row_highlighted(int row);
void draw_panel_row_normal(int row);

// The panel of entry 1 to 4 filled in the panel colour, or in the erase colour.
void fill_topic_panel(int entry, bool erase);
// The panel's rows: the first highlighted, the others as plain captions.
void draw_topic_panel_rows(int entry);
