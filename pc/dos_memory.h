#pragma once
// DOS memory blocks: zero-filled, possibly larger than 64 KiB, addressed by
// 32-bit offsets. Tests can cap the memory to reach the out-of-memory paths.
#include <cstdint>

// nullptr when the block cannot be had.
uint8_t* dos_alloc_zeroed(uint32_t bytes);
void dos_free(uint8_t* block);

// For tests: caps the bytes all live blocks may hold together (UINT32_MAX for
// no cap), and tells how many they hold.
void dos_set_memory_limit(uint32_t bytes);
uint32_t dos_memory_in_use();
