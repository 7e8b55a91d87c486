#pragma once
// The program's command tail, as DOS keeps it in the program segment prefix
// (at most 126 characters): the host sets what of its command line is the
// program's own at the start, and the program reads it.

// Sets the tail (cut at 126 characters); nullptr or "" for none.
void dos_set_command_tail(const char* tail);

// The tail, NUL-ended; "" when the program was started with none.
const char* dos_command_tail();
