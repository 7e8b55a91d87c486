#pragma once
// Turns the speaker's state into sound: a band-limited square wave at the
// timer's frequency, with a 2 ms gain ramp when the speaker switches on or off
// and a continuous phase across notes, so that note boundaries do not click.
// The headless host renders the WAV file with it and the desktop host its audio.
#include <cstddef>
#include <cstdint>

constexpr int synth_rate_hz = 44100;

class SpeakerSynth {
public:
    explicit SpeakerSynth(double volume = 0.2) : amplitude_(volume * 32767.0) {}

    // The PIT divisor the speaker sounds at, 0 for silence.
    void set_divisor(uint32_t divisor);
    // Appends count samples of the current state.
    void render(int16_t* out, size_t count);
    // True when render() would give only zeros.
    bool silent() const { return gain_ == 0.0 && !on_; }

private:
    double amplitude_;
    double freq_hz_ = 0.0;
    double phase_ = 0.0;  // in cycles, 0 to 1
    double gain_ = 0.0;
    bool on_ = false;
};
