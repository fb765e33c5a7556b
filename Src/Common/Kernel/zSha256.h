#pragma once

// SHA-256 digests (FIPS 180-4), computed in one call over one buffer.

#include "Kernel/zTypes.h"

// Clears the output, then writes the digest: the eight hash words, big-endian.
// A negative length is refused and leaves the output cleared.
void zComputeSha256(const void* a_pBuffer, zInt32 a_iLength, zUInt8 (&a_au8Digest)[32]);
