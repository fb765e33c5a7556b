#pragma once

// SHA-256 digests (FIPS 180-4), computed in one call over one buffer.

#include "Kernel/zTypes.h"

// Clears the output, then writes the digest: the eight hash words, big-endian.
// A negative length is refused and leaves the output cleared.
void zComputeSha256(const void* a_pBuffer, zInt32 a_iLength, zUInt8 (&a_au8Digest)[32]);

// The block compression in two forms that give the same hash words: the portable
// one runs anywhere; the other uses the processor's SHA extensions and is only
// called when HasShaExtensions() says the processor has them. zComputeSha256 picks
// the faster one.
namespace _zSha256
{
using zTCompress = void (*)(zUInt32 (&a_auHash)[8], const zUInt8* a_pu8Blocks, zSizeT a_stBlocksCount);
void CompressPortable(zUInt32 (&a_auHash)[8], const zUInt8* a_pu8Blocks, zSizeT a_stBlocksCount);
bool HasShaExtensions();
void CompressShaExtensions(zUInt32 (&a_auHash)[8], const zUInt8* a_pu8Blocks, zSizeT a_stBlocksCount);
// zComputeSha256 through the given compression.
void Compute(const void* a_pBuffer, zInt32 a_iLength, zUInt8 (&a_au8Digest)[32], zTCompress a_pfCompress);
} // namespace _zSha256
