#include "tests/fake_host.h"

#include "pc/host.h"
#include "pc/keyboard.h"
#include "pc/machine.h"

FakeHost fake_host;

void fake_power_on(AdapterKind adapter)
{
    fake_host = FakeHost{};
    pc_power_on(adapter);
}

AdapterKind host_start(int, char**, const HostSetup& setup)
{
    return setup.adapter;
}

void host_title(const char*) {}

void host_mode(int requested, int answer)
{
    fake_host.modes.emplace_back(requested, answer);
}

void host_wait(HostWait why)
{
    switch (why) {
    case HostWait::key:
        if (fake_host.before_key) fake_host.before_key();
        if (fake_host.keys.empty()) throw FakeHostEnd("waited for a key that never comes");
        keyboard_press(fake_host.keys.front().scan, fake_host.keys.front().ch);
        fake_host.keys.pop_front();
        break;
    case HostWait::key_test:
    case HostWait::spinning:
        ++fake_host.key_tests;
        if (fake_host.esc_after_clock_readings && fake_host.key_tests % (100 * fake_host.esc_after_clock_readings) == 0)
            keyboard_press(pc_key("Esc").scan, pc_key("Esc").ch);  // a program that spins on key tests gets its key too
        break;
    case HostWait::clock:
    case HostWait::clock_again:
        fake_host.time_ms = (fake_host.time_ms + fake_host.clock_step_ms) % 86400000u;
        ++fake_host.clock_readings;
        if (fake_host.esc_after_clock_readings && fake_host.clock_readings % fake_host.esc_after_clock_readings == 0)
            keyboard_press(pc_key("Esc").scan, pc_key("Esc").ch);
        break;
    }
}

uint32_t host_time_ms()
{
    return fake_host.time_ms;
}

void host_speaker(uint32_t divisor)
{
    fake_host.speaker.push_back(divisor);
}

void host_console(const char* bytes, size_t count)
{
    fake_host.console.append(bytes, count);
}

void host_stop(int status)
{
    throw FakeHostEnd("stopped", status);
}
