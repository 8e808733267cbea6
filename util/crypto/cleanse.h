#pragma once
// Wiping secrets (keys, key schedules, digest states) from memory once they are no longer needed.

#include <cstddef>

// Overwrites the bytes with zeros, in writes the compiler keeps.
void TlCryptoCleanse(void* data, std::size_t size);
