// The desktop host's sound: the speaker and the BIOS beep, rendered by the
// speaker synth and fed to SDL's audio queue from the main thread.
#include "hosts/desktop_sound.h"

#include <algorithm>
#include <cstdio>

#include "hosts/speaker_synth.h"

namespace {

constexpr int audio_lead_ms = 20;  // sound is queued this far ahead; with the period below, heard within 32 ms
constexpr uint32_t bell_divisor = 1331;  // 896 Hz, the BIOS beep
constexpr int bell_ms = 150;

SDL_AudioDeviceID audio = 0;
SpeakerSynth speaker_synth;
SpeakerSynth bell_synth;
bool audio_streaming = false;
int bell_samples_left = 0;
bool muted = false;
bool device_paused = false;

// SDL's audio thread goes on waking at every period of the device even while
// paused (it plays silence). Holding the device's lock stops it at its next
// turn, so a silent tutorial wakes no one; the lock is SDL's recursive mutex,
// and this thread's own queue calls still take it.
void sleep_device()
{
    SDL_PauseAudioDevice(audio, 1);
    SDL_LockAudioDevice(audio);
    device_paused = true;
}

void wake_device()
{
    SDL_PauseAudioDevice(audio, 0);
    SDL_UnlockAudioDevice(audio);
    device_paused = false;
}

void queue_samples(size_t count)
{
    int16_t block[1024];
    int16_t bell[1024];
    while (count > 0) {
        const size_t n = std::min<size_t>(count, 1024);
        speaker_synth.render(block, n);
        if (bell_samples_left > 0 || !bell_synth.silent()) {
            bell_synth.render(bell, n);
            for (size_t i = 0; i < n; ++i) block[i] = static_cast<int16_t>(std::clamp(block[i] + bell[i], -32767, 32767));
            bell_samples_left -= static_cast<int>(n);
            if (bell_samples_left <= 0) bell_synth.set_divisor(0);
        }
        if (muted) std::fill(block, block + n, int16_t{0});
        SDL_QueueAudio(audio, block, static_cast<Uint32>(n * sizeof(int16_t)));
        count -= n;
    }
}

bool sound_idle()
{
    return speaker_synth.silent() && bell_synth.silent() && bell_samples_left <= 0;
}

}  // namespace

// Keeps the device's queue about audio_lead_ms deep with the speaker's present
// state. Filling by the queue's depth, not by the clock, follows the sound
// card's own pace, so the queue neither runs dry nor grows; a change of the
// speaker is heard after what is queued, within the lead. Nothing is queued
// while everything is silent.
void desktop_sound_pump()
{
    if (!audio) return;
    const size_t queued = SDL_GetQueuedAudioSize(audio) / sizeof(int16_t);
    if (!audio_streaming) {
        // Silent and played out: the device sleeps, so its thread wakes no one.
        if (sound_idle()) {
            if (queued == 0 && !device_paused) sleep_device();
            return;
        }
        audio_streaming = true;
    }
    const size_t lead = synth_rate_hz * audio_lead_ms / 1000;
    if (queued < lead) queue_samples(lead - queued);
    if (device_paused) wake_device();  // the lead is queued: the tone starts at once, from its first sample
    if (sound_idle()) audio_streaming = false;
}

void desktop_sound_open(const char* program)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "%s: no sound (%s)\n", program, SDL_GetError());
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = synth_rate_hz;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;  // 11.6 ms: the audio thread wakes 86 times a second while sound plays
    audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!audio) {
        std::fprintf(stderr, "%s: no sound (%s)\n", program, SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(audio, 0);
}

void desktop_sound_close()
{
    if (!audio) return;
    if (device_paused) wake_device();
    // Let the last notes finish before the device closes.
    for (int i = 0; i < 40 && SDL_GetQueuedAudioSize(audio) > 0; ++i) SDL_Delay(5);
    SDL_CloseAudioDevice(audio);
    audio = 0;
}

void desktop_sound_speaker(uint32_t divisor)
{
    desktop_sound_pump();
    speaker_synth.set_divisor(divisor);
    desktop_sound_pump();
}

void desktop_sound_bell()
{
    desktop_sound_pump();
    bell_synth.set_divisor(bell_divisor);
    bell_samples_left = synth_rate_hz * bell_ms / 1000;
    desktop_sound_pump();
}

bool desktop_sound_streaming()
{
    return audio_streaming;
}

bool desktop_sound_toggle_mute()
{
    muted = !muted;
    return muted;
}
