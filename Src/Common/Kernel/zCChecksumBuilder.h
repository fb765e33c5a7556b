#pragma once

// Checksums. The CRC-32 is the standard one of IEEE 802.3 (as in zlib and PNG):
// reflected polynomial 0xEDB88320, register started at all bits set and inverted
// at the end. Its tables are computed once, on first need, whatever thread needs
// them first. A checksum builder folds the CRC-32 of every added buffer into one
// 32-bit state, so that several buffers (or a name) give one id.

#include "Kernel/zCTStr.h"

// The plain CRC-32 of the bytes.
zUInt32 zComputeCrc32(const void* a_pBuffer, zUInt32 a_uLength);

// The CRC-32 of the eight bytes that alternate between the state and the value,
// each taken from its least significant byte up: state byte 0, value byte 0,
// state byte 1, ...
zUInt32 zChecksumCombine(zUInt32 a_uChecksum, zUInt32 a_uVal);

// CRC-64 with the shared strings' parameters: reflected polynomial
// 0x95AC9329AC4BC9B5, initial value 0, no final inversion.
zUInt64 zComputeCrc64(const void* a_pBuffer, zUInt32 a_uLength);

// Byte i becomes its exclusive-or with the low byte of a_iKey + i; applying it
// twice restores the buffer. Returns the count.
zUInt32 zScrambleBuffer(void* a_pBuffer, zUInt32 a_uCount, zInt32 a_iKey);

class zCChecksumBuilder
{
public:
    // Makes sure the CRC tables exist, so that adding never has to.
    zCChecksumBuilder();

    // Folds the CRC-32 of the bytes into the state; a length of 0 is refused.
    void AddBuffer(const void* a_pBuffer, zUInt32 a_uLength);
    // An empty view adds nothing.
    void AddString(const zCTStr<char>& a_sVal);
    // Folds the value itself, without a CRC of its own.
    void AddUInt(zUInt32 a_uVal);

    zUInt32 m_uChecksum;
};

// The CRC-32 register update without the initial and final inversions. The
// sliced form runs anywhere; the folded form uses carry-less multiplication
// and is only called when HasFolding() says the processor has it. Both give the
// same register; zComputeCrc32 picks the faster one.
namespace _zCrc32
{
zUInt32 UpdateSliced(zUInt32 a_uCrc, const zUInt8* a_pu8Bytes, zSizeT a_stLength);
bool HasFolding();
zUInt32 UpdateFolded(zUInt32 a_uCrc, const zUInt8* a_pu8Bytes, zSizeT a_stLength);
zUInt32 Update(zUInt32 a_uCrc, const zUInt8* a_pu8Bytes, zSizeT a_stLength);
} // namespace _zCrc32
