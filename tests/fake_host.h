#pragma once
// A host for unit tests: the clock moves by a fixed step at every reading, keys
// come from a queue, and everything the machine tells the host is recorded.
#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "pc/adapter.h"
#include "hosts/us_keyboard.h"

struct FakeHost {
    uint32_t time_ms = 8 * 3600 * 1000;
    uint32_t clock_step_ms = 10;              // added before every clock reading
    uint32_t clock_readings = 0;
    std::deque<PcKey> keys;                   // pressed one by one when the program waits for a key
    std::vector<std::pair<int, int>> modes;   // (requested, answer) of every Set video mode
    std::vector<uint32_t> speaker;            // every divisor reported, 0 for silence
    std::string console;
    int key_tests = 0;
    std::function<void()> before_key;         // called each time the program waits for a key
    uint32_t esc_after_clock_readings = 0;    // > 0: Esc is pressed after this many readings (bounds endless melodies)
};

extern FakeHost fake_host;

// Thrown when the program waits for a key and the queue is empty, or stops.
struct FakeHostEnd : std::runtime_error {
    explicit FakeHostEnd(const char* why, int code = 0) : std::runtime_error(why), status(code) {}
    int status;
};

// Fresh devices with this card and a fresh fake host.
void fake_power_on(AdapterKind adapter);
