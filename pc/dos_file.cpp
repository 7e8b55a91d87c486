#include "pc/dos_file.h"

#include <cstdio>
#include <cstring>

#include "pc/bus.h"

DosReadLog dos_read_log;

namespace {

constexpr int max_handles = 8;
FILE* handles[max_handles];

FILE* file_of(int handle)
{
    return (handle >= 0 && handle < max_handles) ? handles[handle] : nullptr;
}

void log_read(uint32_t bytes)
{
    if (dos_read_log.count == DosReadLog::capacity) {
        std::memmove(dos_read_log.sizes, dos_read_log.sizes + 1, sizeof(uint32_t) * (DosReadLog::capacity - 1));
        --dos_read_log.count;
    }
    dos_read_log.sizes[dos_read_log.count++] = bytes;
}

}  // namespace

int dos_open(const char* name)
{
    ++pc_access_count;
    for (int h = 0; h < max_handles; ++h) {
        if (handles[h]) continue;
        handles[h] = std::fopen(name, "rb");
        return handles[h] ? h : -1;
    }
    return -1;  // no free handle
}

int32_t dos_file_length(int handle)
{
    FILE* f = file_of(handle);
    if (!f) return -1;
    const long at = std::ftell(f);
    if (at < 0 || std::fseek(f, 0, SEEK_END) != 0) return -1;
    const long length = std::ftell(f);
    std::fseek(f, at, SEEK_SET);
    return length < 0 || length > INT32_MAX ? -1 : static_cast<int32_t>(length);
}

int32_t dos_read(int handle, void* buffer, uint32_t bytes)
{
    ++pc_access_count;
    FILE* f = file_of(handle);
    if (!f) return -1;
    if (bytes > dos_read_max_bytes) bytes = dos_read_max_bytes;
    log_read(bytes);
    return static_cast<int32_t>(std::fread(buffer, 1, bytes, f));
}

void dos_close(int handle)
{
    FILE* f = file_of(handle);
    if (!f) return;
    std::fclose(f);
    handles[handle] = nullptr;
}

void dos_read_log_clear()
{
    dos_read_log.count = 0;
}
