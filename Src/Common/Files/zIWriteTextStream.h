#pragma once

// Where text goes: a file, a block of memory. The savers, the preprocessor and the
// whole-file writers write through it without knowing which.

#include "Kernel/zCTStr.h"
#include "Kernel/zStatus.h"

#include <cstdarg>

class zIReadTextStream;

class zIWriteTextStream
{
public:
    zIWriteTextStream() = default;
    virtual ~zIWriteTextStream() = default;

    // The text and a line feed; true when both were written whole.
    virtual bool WriteLine(const zCTStr<char>& a_sLine) = 0;
    // True when at least one character was written.
    virtual bool PrintF(const char* a_szPrint, ...) __attribute__((format(printf, 2, 3))) = 0;
    virtual zCStatus Print(const char* a_szPrint, va_list a_oArgs) = 0;

    zCStatus PrintWithStatus(const char* a_szPrint, ...) __attribute__((format(printf, 2, 3)));
    // Every line of the source, each rewritten with this stream's line end.
    bool CopyFrom(zIReadTextStream& a_rStream);
};
