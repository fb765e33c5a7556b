#pragma once

// Where bytes come from: a file, a block of memory.

#include "Kernel/zCTStr.h"
#include "Kernel/zStatus.h"

class zIReadBinaryStream
{
public:
    zIReadBinaryStream() = default;
    virtual ~zIReadBinaryStream() = default;

    // All bytes or failure.
    virtual zCStatus Read(void* a_pBuffer, zUInt64 a_u64Size) = 0;
    virtual bool Eof() const = 0;
    virtual void SeekToBeginning() = 0;
    // The empty string.
    virtual zCTStr<char> GetStreamName() const;
};
