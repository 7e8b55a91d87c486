// Timer channel 2 and the speaker gate, as the tone routine drives them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "pc/bus.h"
#include "pc/pit.h"
#include "pc/speaker.h"
#include "hosts/speaker_synth.h"
#include "tests/fake_host.h"

namespace {

void program_divisor(uint16_t divisor)
{
    port_out(pit_control_port, 0xB6);
    port_out(pit_channel2_port, static_cast<uint8_t>(divisor & 0xFF));
    port_out(pit_channel2_port, static_cast<uint8_t>(divisor >> 8));
}

TEST(Speaker, SoundsOnlyWhileGateAndDataBitsAreSet)
{
    fake_power_on(AdapterKind::vga);
    program_divisor(5423);  // 220 Hz
    EXPECT_TRUE(fake_host.speaker.empty());
    const uint8_t kept = port_in(speaker_gate_port);
    port_out(speaker_gate_port, kept | 0x01);  // gate alone: silent
    EXPECT_TRUE(fake_host.speaker.empty());
    port_out(speaker_gate_port, kept | 0x03);
    port_out(speaker_gate_port, kept);
    EXPECT_EQ(fake_host.speaker, (std::vector<uint32_t>{5423, 0}));
    EXPECT_EQ(port_in(speaker_gate_port), kept);
}

TEST(Speaker, ANewDivisorWhileSoundingIsReportedAndTheHighByteCompletesIt)
{
    fake_power_on(AdapterKind::vga);
    program_divisor(1140);
    port_out(speaker_gate_port, 0x03);
    port_out(pit_control_port, 0xB6);
    port_out(pit_channel2_port, 0x10);  // low byte alone changes nothing yet
    EXPECT_EQ(fake_host.speaker, (std::vector<uint32_t>{1140}));
    port_out(pit_channel2_port, 0x05);
    EXPECT_EQ(fake_host.speaker, (std::vector<uint32_t>{1140, 0x0510}));
    EXPECT_EQ(speaker_sounding_divisor(), 0x0510u);
}

TEST(Speaker, ControlWordsForOtherChannelsAreIgnored)
{
    fake_power_on(AdapterKind::vga);
    program_divisor(2000);
    port_out(pit_control_port, 0x36);  // channel 0
    port_out(pit_channel2_port, 0x00);
    port_out(pit_channel2_port, 0x10);
    port_out(speaker_gate_port, 0x03);
    EXPECT_EQ(fake_host.speaker, (std::vector<uint32_t>{0x1000}));
}

TEST(Pit, FrequencyIsTheInputClockOverTheDivisorRounded)
{
    EXPECT_EQ(pit_freq_hz(5423), 220u);
    EXPECT_EQ(pit_freq_hz(1193180 / 1047), 1048u);  // divisor 1139: 1047.57 Hz
    EXPECT_EQ(pit_freq_hz(1193180 / 296), 296u);
    EXPECT_EQ(pit_freq_hz(0), 18u);  // a count of 0 is 65 536
}

// Zero crossings per second of a rendered tone.
double measured_hz(const std::vector<int16_t>& s)
{
    int crossings = 0;
    for (size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
    return crossings / 2.0 / (static_cast<double>(s.size()) / synth_rate_hz);
}

TEST(SpeakerSynth, RendersTheTimerFrequencyAndRampsWithoutClicks)
{
    SpeakerSynth synth;
    std::vector<int16_t> s(synth_rate_hz);
    synth.set_divisor(1193180 / 440);
    synth.render(s.data(), s.size());
    EXPECT_NEAR(measured_hz(s), 440.0, 440.0 * 0.01);
    // The first samples ramp up instead of jumping to full volume.
    EXPECT_LT(std::abs(s[0]), 200);
    // Switching off ramps down to silence, then stays silent.
    synth.set_divisor(0);
    std::vector<int16_t> tail(500);
    synth.render(tail.data(), tail.size());
    EXPECT_LT(std::abs(tail[0]) - std::abs(s.back()), 400);
    EXPECT_EQ(tail.back(), 0);
    EXPECT_TRUE(synth.silent());
}

}  // namespace
