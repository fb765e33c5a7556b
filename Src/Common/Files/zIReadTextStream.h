#pragma once

// Where text comes from: a file, a block of memory. The loaders and the
// preprocessor read through it without knowing which.

#include "Kernel/zCTStr.h"

class zIWriteTextStream;

class zIReadTextStream
{
public:
    static constexpr zUInt32 c_uReadLineError = 0xFFFFFFFFu;

    zIReadTextStream() = default;
    virtual ~zIReadTextStream() = default;

    // The next line without its line end into the buffer of a_uSize characters:
    // its length, or c_uReadLineError.
    virtual zUInt32 ReadLine(char* a_pBuffer, zUInt32 a_uSize) = 0;
    // Two hexadecimal digits; true when a value was read.
    virtual bool ReadHexValue(zInt32& a_riValue) = 0;
    virtual bool IsEof() const = 0;
    // The name the loaders report: "<Unbknown Text Stream>".
    virtual zCTStr<char> GetStreamName() const;

    // Every line into the target, each rewritten with the target's line end.
    bool CopyTo(zIWriteTextStream& a_rStream);
};
