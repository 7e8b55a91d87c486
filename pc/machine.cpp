#include "pc/machine.h"

#include "pc/bus.h"
#include "pc/keyboard.h"
#include "pc/speaker.h"
#include "pc/video.h"

void pc_power_on(AdapterKind adapter)
{
    video_install(adapter);
    speaker_reset();
    keyboard_reset();
    machine_wait_reset();
}

void pc_run(int argc, char** argv, const HostSetup& setup, int (*program)())
{
    pc_power_on(host_start(argc, argv, setup));
    host_title(setup.title);
    host_stop(program());
}
