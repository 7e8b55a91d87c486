#pragma once
// The main menu, the topic menu and the farewell screen. The choice is left
// in menu_entry (1 to 4) and topic_index (shell/shared_state.h).

// Draws the menu screen and lets the user move along the bar; returns on
// Enter, Down or Esc (Esc leaves menu_entry at 4).
void show_main_menu();
// Opens the panel of menu_entry under the bar and lets the user move in it
// and along the bar; returns on Enter or Esc (Esc leaves menu_entry at 4).
void show_topic_menu();
// The farewell screen over the menu screen, the closing melody, a key.
void show_farewell();
