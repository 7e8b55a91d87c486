#pragma once
// Power-on of the emulated PC: the host starts, the machine gets its card, the
// program runs on it, and its status ends the host.
#include "pc/host.h"

// Runs program on a machine built as setup says. Does not return.
[[noreturn]] void pc_run(int argc, char** argv, const HostSetup& setup, int (*program)());

// Puts every device in its power-on state with the given card (tests use this too).
void pc_power_on(AdapterKind adapter);
