#include "pc/console.h"

#include <cstdarg>
#include <cstdio>

#include "pc/bus.h"
#include "pc/host.h"

void console_write(const char* bytes, size_t count)
{
    ++pc_access_count;
    std::fwrite(bytes, 1, count, stdout);
    std::fflush(stdout);
    host_console(bytes, count);
}

void console_print(const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (n <= 0) return;
    console_write(text, n < static_cast<int>(sizeof text) ? static_cast<size_t>(n) : sizeof text - 1);
}
