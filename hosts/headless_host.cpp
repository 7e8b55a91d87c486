// The headless host: runs the program on a virtual clock from a key script,
// and writes what happened as a trace, screenshots and a WAV file. The same
// command gives the same files on any machine, as fast as the machine runs.
//
//   PROGRAM [--data DIR] [--keys "TOKENS"] [--trace FILE] [--wav FILE]
//           [--clock HH:MM:SS.hh] [--max-ms N]
//   vidprobe_headless --adapter vga|ega|hercules|cga|mda [--trace FILE]
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "hosts/key_script.h"
#include "hosts/png_file.h"
#include "hosts/speaker_synth.h"
#include "hosts/wav_file.h"
#include "pc/console.h"
#include "pc/host.h"
#include "pc/keyboard.h"
#include "pc/pit.h"
#include "pc/video.h"

namespace {

constexpr uint32_t day_ms = 86400000;

const char* program_name = "headless";
KeyScript script;
size_t next_step = 0;
size_t next_snap = 0;

uint32_t start_tod_ms = 8 * 3600 * 1000;  // 08:00:00.00
uint64_t elapsed_ms = 0;                  // virtual time since the start
uint64_t max_ms = 3600000;
uint64_t last_press_ms = 0;               // timed keys count from here

FILE* trace = nullptr;
WavFile wav;
SpeakerSynth synth;
uint64_t wav_samples = 0;
uint32_t tone_divisor = 0;
uint64_t tone_start_ms = 0;
std::string out_line;
Frame frame;

[[noreturn]] void refuse(const char* format, ...)
{
    std::fprintf(stderr, "%s: ", program_name);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fprintf(stderr, "\n");
    std::exit(2);
}

void trace_line_at(uint64_t ms, const char* format, va_list args)
{
    if (!trace) return;
    std::fprintf(trace, "%llu ", static_cast<unsigned long long>(ms));
    std::vfprintf(trace, format, args);
    std::fputc('\n', trace);
}

void trace_event(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    trace_line_at(elapsed_ms, format, args);
    va_end(args);
}

// A tone is written when it stops, stamped with the time it started.
void trace_tone_end()
{
    if (!tone_divisor || !trace) return;
    std::fprintf(trace, "%llu tone %u %llu\n", static_cast<unsigned long long>(tone_start_ms),
                 pit_freq_hz(tone_divisor), static_cast<unsigned long long>(elapsed_ms - tone_start_ms));
}

void render_wav_to_now()
{
    if (!wav.is_open()) return;
    const uint64_t target = elapsed_ms * synth_rate_hz / 1000;
    int16_t block[4096];
    while (wav_samples < target) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(target - wav_samples, 4096));
        synth.render(block, n);
        wav.write(block, n);
        wav_samples += n;
    }
}

void write_screen(const std::string& file)
{
    video_render(frame);
    if (!png_write_frame(file.c_str(), frame))
        std::fprintf(stderr, "%s: cannot write the screenshot %s\n", program_name, file.c_str());
}

void take_due_snaps()
{
    while (next_snap < script.snaps.size() && script.snaps[next_snap].at_ms <= elapsed_ms)
        write_screen(script.snaps[next_snap++].file);
}

void flush_out_line()
{
    if (!out_line.empty()) trace_event("out %s", out_line.c_str());
    out_line.clear();
}

[[noreturn]] void finish(int status)
{
    trace_tone_end();
    flush_out_line();
    for (; next_step < script.steps.size(); ++next_step)
        if (script.steps[next_step].kind == ScriptStep::shot) write_screen(script.steps[next_step].file);
    for (; next_snap < script.snaps.size(); ++next_snap)
        std::fprintf(stderr, "%s: snap at %llu ms not taken: the run ended at %llu ms\n", program_name,
                     static_cast<unsigned long long>(script.snaps[next_snap].at_ms),
                     static_cast<unsigned long long>(elapsed_ms));
    render_wav_to_now();
    if (wav.is_open() && !wav.close()) std::fprintf(stderr, "%s: cannot write the WAV file\n", program_name);
    trace_event("exit %d", status);
    if (trace && trace != stderr) std::fclose(trace);
    std::fflush(stdout);
    std::exit(status);
}

// Moves the virtual clock forward; past --max-ms the run ends.
void advance_to(uint64_t ms)
{
    if (ms <= elapsed_ms) return;
    if (ms > max_ms) {
        elapsed_ms = max_ms;
        std::fprintf(stderr, "%s: stopped after %llu virtual ms (--max-ms)\n", program_name,
                     static_cast<unsigned long long>(max_ms));
        finish(3);
    }
    elapsed_ms = ms;
}

void press(const ScriptStep& step)
{
    if (keyboard_press(step.key.scan, step.key.ch)) trace_event("key %s", step.name.c_str());
    else trace_event("drop %s", step.name.c_str());
}

// The first step from next_step that is not a shot.
size_t next_key_step()
{
    size_t j = next_step;
    while (j < script.steps.size() && script.steps[j].kind == ScriptStep::shot) ++j;
    return j;
}

void take_shots_before(size_t j)
{
    for (; next_step < j; ++next_step) write_screen(script.steps[next_step].file);
}

// Timed steps whose time has come; shots before them are taken first.
void press_due_keys()
{
    for (;;) {
        const size_t j = next_key_step();
        if (j == script.steps.size() || !script.steps[j].timed) return;
        const uint64_t due = last_press_ms + script.steps[j].delay_ms;
        if (elapsed_ms < due) return;
        take_shots_before(j);
        if (script.steps[j].kind == ScriptStep::press) press(script.steps[j]);
        last_press_ms = due;
        next_step = j + 1;
    }
}

// The program waits for a key and the buffer is empty: take the shots, then
// press the next key, moving the clock to it when it is timed; or end the run.
void serve_key_wait()
{
    for (;;) {
        const size_t j = next_key_step();
        take_shots_before(j);
        if (j == script.steps.size()) {
            while (next_snap < script.snaps.size()) {
                advance_to(script.snaps[next_snap].at_ms);
                take_due_snaps();
            }
            finish(0);
        }
        const ScriptStep& step = script.steps[j];
        if (step.timed) {
            const uint64_t due = last_press_ms + step.delay_ms;
            advance_to(due);
            take_due_snaps();
            last_press_ms = due;
        } else {
            last_press_ms = elapsed_ms;
        }
        next_step = j + 1;
        if (step.kind == ScriptStep::press) {
            press(step);
            return;
        }
    }
}

uint32_t parse_clock(const char* text)
{
    unsigned h = 0, m = 0, s = 0, hs = 0;
    char tail = 0;
    if (std::sscanf(text, "%2u:%2u:%2u.%2u%c", &h, &m, &s, &hs, &tail) != 4 || h > 23 || m > 59 || s > 59 ||
        hs > 99 || std::strlen(text) < 10)
        refuse("bad --clock \"%s\" (HH:MM:SS.hh)", text);
    return ((h * 60 + m) * 60 + s) * 1000 + hs * 10;
}

uint64_t parse_count(const char* option, const char* text)
{
    char* end = nullptr;
    const unsigned long long n = std::strtoull(text, &end, 10);
    if (!*text || *end || text[0] == '-' || n == 0 || n > 100000000000ull) refuse("bad %s \"%s\"", option, text);
    return n;
}

void open_trace(const char* path)
{
    trace = std::strcmp(path, "-") == 0 ? stderr : std::fopen(path, "w");
    if (!trace) refuse("cannot write the trace %s", path);
}

void usage(const HostSetup& setup)
{
    if (setup.adapter_from_host)
        std::fprintf(stderr, "usage: %s --adapter vga|ega|hercules|cga|mda [--trace FILE]\n", program_name);
    else
        std::fprintf(stderr,
                     "usage: %s [--data DIR] [--keys \"TOKENS\"] [--trace FILE] [--wav FILE]\n"
                     "          [--clock HH:MM:SS.hh] [--max-ms N]\n",
                     program_name);
}

}  // namespace

AdapterKind host_start(int argc, char** argv, const HostSetup& setup)
{
    program_name = argc > 0 && argv[0] ? std::strrchr(argv[0], '/') ? std::strrchr(argv[0], '/') + 1 : argv[0]
                                       : setup.program;
    AdapterKind adapter = setup.adapter;
    bool adapter_given = false;
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        if (opt == "--help") {
            usage(setup);
            std::exit(0);
        }
        if (i + 1 >= argc) {
            usage(setup);
            refuse("bad option %s (unknown, or without its value)", opt.c_str());
        }
        const char* value = argv[++i];
        if (opt == "--trace") {
            open_trace(value);
        } else if (setup.adapter_from_host && opt == "--adapter") {
            if (!adapter_from_name(value, adapter)) refuse("unknown adapter \"%s\"", value);
            adapter_given = true;
        } else if (!setup.adapter_from_host && opt == "--data") {
            if (chdir(value) != 0) refuse("cannot change into the data directory %s", value);
        } else if (!setup.adapter_from_host && opt == "--keys") {
            std::string error;
            if (!parse_key_script(value, script, error)) refuse("%s", error.c_str());
        } else if (!setup.adapter_from_host && opt == "--wav") {
            if (!wav.open(value, synth_rate_hz)) refuse("cannot write the WAV file %s", value);
        } else if (!setup.adapter_from_host && opt == "--clock") {
            start_tod_ms = parse_clock(value);
        } else if (!setup.adapter_from_host && opt == "--max-ms") {
            max_ms = parse_count("--max-ms", value);
        } else {
            usage(setup);
            refuse("unknown option %s", opt.c_str());
        }
    }
    if (setup.adapter_from_host && !adapter_given) {
        usage(setup);
        refuse("--adapter is required");
    }
    return adapter;
}

void host_title(const char*) {}

void host_mode(int requested, int answer)
{
    trace_event("mode %d %d", requested, answer);
}

void host_wait(HostWait why)
{
    // A spinning program's time goes on, so timed keys and --max-ms still come; a
    // busy wait's next reading finds the clock one hundredth on.
    if (why == HostWait::spinning || why == HostWait::clock_again) advance_to((elapsed_ms / 10 + 1) * 10);
    take_due_snaps();
    press_due_keys();
    if (why == HostWait::key && keyboard_pending() == 0) serve_key_wait();
}

uint32_t host_time_ms()
{
    return static_cast<uint32_t>((start_tod_ms + elapsed_ms) % day_ms);
}

void host_speaker(uint32_t divisor)
{
    render_wav_to_now();
    synth.set_divisor(divisor);
    trace_tone_end();
    tone_divisor = divisor;
    tone_start_ms = elapsed_ms;
}

void host_console(const char* bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const char c = bytes[i];
        if (c == console_bell) {
            trace_event("bell");
        } else if (c == '\n') {
            if (!out_line.empty() && out_line.back() == '\r') out_line.pop_back();
            trace_event("out %s", out_line.c_str());
            out_line.clear();
        } else {
            out_line += c;
        }
    }
}

void host_stop(int status)
{
    finish(status);
}
