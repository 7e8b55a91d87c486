#pragma once
// A 16-bit mono PCM WAV file written as the run goes; the sizes in its header
// are filled in when it is closed.
#include <cstdint>
#include <cstdio>

class WavFile {
public:
    bool open(const char* path, int rate_hz);
    void write(const int16_t* samples, size_t count);
    bool close();
    bool is_open() const { return file_ != nullptr; }

private:
    FILE* file_ = nullptr;
    int rate_hz_ = 0;
    uint32_t samples_ = 0;
    bool ok_ = true;
};
