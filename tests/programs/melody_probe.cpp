// A test program for the headless host: loads "tune.dat" from the current
// directory, says what it loaded, plays it with the file length as its wrap,
// says whether a key is still waiting, then reads a key and ends.
#include "display/display_profile.h"
#include "pc/console.h"
#include "pc/keyboard.h"
#include "pc/machine.h"
#include "shell/keys.h"
#include "sound/melody.h"

namespace {

int run_probe()
{
    uint16_t length = 0;
    const int16_t result = load_melody_file("tune.dat", &length);
    console_print("load %d length %u starts", result, length);
    for (int k = 0; result == 0 && k < melody_start_count; ++k) console_print(" %u", melody_starts[k]);
    console_print("\n");
    if (result == 0) play_melody(reinterpret_cast<const char*>(melody_buffer + melody_starts[0]), length);
    console_print("waiting %d\n", bios_key_waiting(nullptr) ? 1 : 0);
    read_key();
    console_print("read %u\n", last_scan_code);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const HostSetup setup = {"melody_probe", "melody probe", false, display_profile.adapter, true};
    pc_run(argc, argv, setup, run_probe);
}
