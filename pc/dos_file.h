#pragma once
// DOS file services as the system uses them: open for reading, file length,
// read into memory (at most 65 535 bytes a call, as a DOS read), close.
#include <cstdint>

constexpr uint32_t dos_read_max_bytes = 0xFFFF;

// A handle of 0 or more, or -1 when the file cannot be opened.
int dos_open(const char* name);
// The file's length in bytes, or -1 for a bad handle.
int32_t dos_file_length(int handle);
// Reads up to bytes (at most dos_read_max_bytes); answers the count read, or -1.
int32_t dos_read(int handle, void* buffer, uint32_t bytes);
void dos_close(int handle);

// The sizes of the last reads, newest last, for tests that check how a file was read.
struct DosReadLog {
    static constexpr int capacity = 32;
    uint32_t sizes[capacity];
    int count;  // reads recorded, at most capacity (older ones drop out)
};
extern DosReadLog dos_read_log;
void dos_read_log_clear();
