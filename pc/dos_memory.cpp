#include "pc/dos_memory.h"

#include <cstdlib>
#include <cstring>

namespace {

uint32_t limit = UINT32_MAX;
uint32_t in_use = 0;

// Each block carries its size in front of it, so that freeing returns it to the count.
constexpr size_t header = 16;

}  // namespace

uint8_t* dos_alloc_zeroed(uint32_t bytes)
{
    if (bytes > limit || in_use > limit - bytes) return nullptr;
    auto* raw = static_cast<uint8_t*>(std::calloc(1, header + bytes));
    if (!raw) return nullptr;
    std::memcpy(raw, &bytes, sizeof bytes);
    in_use += bytes;
    return raw + header;
}

void dos_free(uint8_t* block)
{
    if (!block) return;
    uint8_t* raw = block - header;
    uint32_t bytes = 0;
    std::memcpy(&bytes, raw, sizeof bytes);
    in_use -= bytes;
    std::free(raw);
}

void dos_set_memory_limit(uint32_t bytes)
{
    limit = bytes;
}

uint32_t dos_memory_in_use()
{
    return in_use;
}
