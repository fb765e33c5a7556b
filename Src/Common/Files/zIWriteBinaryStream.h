#pragma once

// Where bytes go: a file, a block of memory.

#include "Kernel/zTypes.h"

class zCMemoryBinaryStream;

class zIWriteBinaryStream
{
public:
    static constexpr zUInt64 c_u64WriteError = 0xFFFFFFFFFFFFFFFFull;

    zIWriteBinaryStream() = default;
    virtual ~zIWriteBinaryStream() = default;

    // The count written, or c_u64WriteError.
    virtual zUInt64 Write(const void* a_pData, zUInt64 a_u64Size) = 0;

    // The whole content of the memory stream, from its first byte.
    zUInt64 WriteMemoryStream(const zCMemoryBinaryStream& a_rStream);
};
