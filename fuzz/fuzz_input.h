#pragma once
// Takes the fields a fuzz target needs from the front of its input.
#include <cstddef>
#include <cstdint>
#include <string>

struct FuzzInput {
    const uint8_t* data;
    size_t size;

    uint8_t byte()
    {
        if (size == 0) return 0;
        --size;
        return *data++;
    }
    int16_t word() { return static_cast<int16_t>(byte() | (byte() << 8)); }
    std::string rest() { return std::string(reinterpret_cast<const char*>(data), size); }
};

// A scratch directory of this process for the files a target writes.
std::string fuzz_dir();
void fuzz_write(const std::string& name, const std::string& bytes);
