#include "hosts/speaker_synth.h"

#include "pc/pit.h"

namespace {

constexpr double ramp_step = 1.0 / (0.002 * synth_rate_hz);  // 2 ms from silence to full

// Correction that rounds off a square wave's step at phase t, dt wide.
double poly_blep(double t, double dt)
{
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

void SpeakerSynth::set_divisor(uint32_t divisor)
{
    on_ = divisor != 0;
    if (on_) freq_hz_ = static_cast<double>(pit_clock_hz) / divisor;
}

void SpeakerSynth::render(int16_t* out, size_t count)
{
    const double dt = freq_hz_ / synth_rate_hz;
    const double target = on_ ? 1.0 : 0.0;
    for (size_t i = 0; i < count; ++i) {
        if (gain_ < target) gain_ = gain_ + ramp_step > target ? target : gain_ + ramp_step;
        else if (gain_ > target) gain_ = gain_ - ramp_step < target ? target : gain_ - ramp_step;
        if (gain_ == 0.0 || dt <= 0.0 || dt >= 0.5) {
            out[i] = 0;
            continue;
        }
        double value = phase_ < 0.5 ? 1.0 : -1.0;
        value += poly_blep(phase_, dt);
        double half = phase_ + 0.5;
        if (half >= 1.0) half -= 1.0;
        value -= poly_blep(half, dt);
        out[i] = static_cast<int16_t>(value * gain_ * amplitude_);
        phase_ += dt;
        if (phase_ >= 1.0) phase_ -= 1.0;
    }
}
