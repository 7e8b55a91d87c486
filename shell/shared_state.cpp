#include "shell/shared_state.h"

int16_t menu_entry = 1;
int16_t topic_index = 0;
int16_t jump_line_y = 0;
