// Program entry of both tutorial programs; the command line belongs to the host.
#include "display/display_profile.h"
#include "pc/machine.h"
#include "shell/data_files.h"
#include "shell/tutorial.h"

int main(int argc, char** argv)
{
    const HostSetup setup = {
        display_profile.mono ? "rhetoric_mono" : "rhetoric_color",
        "修辞 · 初中语文教学软件",
        false,
        display_profile.adapter,
        true,
        tutorial_data_files(),
        tutorial_files_read_before_a_key,
    };
    pc_run(argc, argv, setup, run_tutorial);
}
