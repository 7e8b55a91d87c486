#pragma once
// Standard output of the emulated PC. The bytes go to the process's standard
// output; the host also hears them (a BEL is a beep, the headless host traces lines).
#include <cstddef>

constexpr char console_bell = '\a';

void console_write(const char* bytes, size_t count);
void console_print(const char* format, ...) __attribute__((format(printf, 1, 2)));
