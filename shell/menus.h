#pragma once
// The main menu, the topic menu and the farewell screen. The choice is left
// in menu_entry (1 to 4) and topic_index (shell/shared_state.h).

// Draws the menu screen and lets the user move along the bar; returns on
// Enter, Down or Esc (Esc leaves menu_entry at 4).
void show_main_menu();
// Opens the panel of menu_entry under the bar and lets the user move in it
// and along the bar; returns on Enter or Esc (Esc leaves menu_entry at 4).
void show_topic_menu();
// The menu screen as the menus leave it when entry (1 to 3) and its panel's
// row (from 0) are chosen the shortest way: → along the bar, Enter, ↓ down
// the panel. Leaves the choice in menu_entry and topic_index.
void draw_menus_as_chosen(int entry, int row);
// The farewell screen over the menu screen, the closing melody, a key.
void show_farewell();
