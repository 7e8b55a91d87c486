// Program entry of the probe: the host decides the adapter; no window opens.
#include "pc/machine.h"
#include "probe/vidprobe.h"

int main(int argc, char** argv)
{
    const HostSetup setup = {"vidprobe", "vidprobe", true, AdapterKind::vga, false};
    pc_run(argc, argv, setup, run_vidprobe);
}
