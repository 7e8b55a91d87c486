#include "pc/dos_command_line.h"

namespace {

char tail[127];

}  // namespace

void dos_set_command_tail(const char* text)
{
    int n = 0;
    for (; text && text[n] && n < 126; ++n) tail[n] = text[n];
    tail[n] = 0;
}

const char* dos_command_tail()
{
    return tail;
}
