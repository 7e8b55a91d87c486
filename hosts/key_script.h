#pragma once
// The key script of the headless host: the --keys tokens read into the keys to
// press, with their timing, and the screenshots to take.
#include <cstdint>
#include <string>
#include <vector>

#include "hosts/us_keyboard.h"

struct ScriptStep {
    enum Kind { press, shot, hold } kind = press;
    PcKey key{};            // press: the key
    std::string name;       // press: the key's name, as the trace writes it
    bool timed = false;     // press, hold: delay_ms after the previous key was pressed
    uint32_t delay_ms = 0;
    std::string file;       // shot: the PNG to write
};

struct ScriptSnap {
    uint64_t at_ms = 0;     // virtual time since the start
    std::string file;
};

struct KeyScript {
    std::vector<ScriptStep> steps;   // in token order; waits are folded into the key after them
    std::vector<ScriptSnap> snaps;   // by time, in token order for equal times
};

// Reads the tokens. On a bad token answers false with a message naming it.
bool parse_key_script(const std::string& text, KeyScript& script, std::string& error);
