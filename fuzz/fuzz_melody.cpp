// Any bytes as a melody file, played with its wrap, and as a text without one.
#include <string>

#include "fuzz/fuzz_input.h"
#include "pc/keyboard.h"
#include "sound/melody.h"
#include "tests/fake_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in{data, size};
    fake_power_on(AdapterKind::vga);
    fake_host.esc_after_clock_readings = 300;  // a melody without '*' repeats until a key
    const std::string bytes = in.rest();
    fuzz_dir();
    fuzz_write("tune.dat", bytes);
    uint16_t length = 0;
    if (load_melody_file("tune.dat", &length) == 0)
        play_melody(reinterpret_cast<const char*>(melody_buffer + melody_starts[0]), length);
    // As a text with wrap 0 the player runs to its '*': give it one, as every caller's text has.
    const std::string text = bytes.substr(0, 200) + "*";
    keyboard_reset();
    play_melody(text.c_str(), 0);
    return 0;
}
