#include "hosts/wav_file.h"

#include <cstring>

namespace {

void put_u32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

void put_u16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void fill_header(uint8_t h[44], int rate_hz, uint32_t samples)
{
    const uint32_t data_bytes = samples * 2;
    std::memcpy(h, "RIFF", 4);
    put_u32(h + 4, 36 + data_bytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    put_u32(h + 16, 16);
    put_u16(h + 20, 1);   // PCM
    put_u16(h + 22, 1);   // mono
    put_u32(h + 24, static_cast<uint32_t>(rate_hz));
    put_u32(h + 28, static_cast<uint32_t>(rate_hz) * 2);
    put_u16(h + 32, 2);   // block align
    put_u16(h + 34, 16);  // bits per sample
    std::memcpy(h + 36, "data", 4);
    put_u32(h + 40, data_bytes);
}

}  // namespace

bool WavFile::open(const char* path, int rate_hz)
{
    file_ = std::fopen(path, "wb");
    if (!file_) return false;
    rate_hz_ = rate_hz;
    samples_ = 0;
    uint8_t header[44];
    fill_header(header, rate_hz, 0);
    ok_ = std::fwrite(header, 1, sizeof header, file_) == sizeof header;
    return ok_;
}

void WavFile::write(const int16_t* samples, size_t count)
{
    if (!file_) return;
    uint8_t bytes[2 * 4096];
    while (count > 0) {
        const size_t n = count < 4096 ? count : 4096;
        for (size_t i = 0; i < n; ++i) put_u16(bytes + 2 * i, static_cast<uint16_t>(samples[i]));
        ok_ = ok_ && std::fwrite(bytes, 2, n, file_) == n;
        samples_ += static_cast<uint32_t>(n);
        samples += n;
        count -= n;
    }
}

bool WavFile::close()
{
    if (!file_) return false;
    uint8_t header[44];
    fill_header(header, rate_hz_, samples_);
    ok_ = ok_ && std::fseek(file_, 0, SEEK_SET) == 0 && std::fwrite(header, 1, sizeof header, file_) == sizeof header;
    ok_ = std::fclose(file_) == 0 && ok_;
    file_ = nullptr;
    return ok_;
}
