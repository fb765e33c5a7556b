#pragma once

// A text stream over a string: appended to by the writes, read from a position.

#include "Files/zIReadTextStream.h"
#include "Files/zIWriteTextStream.h"
#include "Kernel/zCTString.h"

class zCMemoryTextStream : public zIWriteTextStream, public zIReadTextStream
{
public:
    zCMemoryTextStream() = default;
    ~zCMemoryTextStream() override = default;

    bool WriteLine(const zCTStr<char>& a_sLine) override;
    bool PrintF(const char* a_szPrint, ...) override __attribute__((format(printf, 2, 3)));
    zCStatus Print(const char* a_szPrint, va_list a_oArgs) override;

    // The next non-empty line: runs of line ends are skipped whole, and a 0 byte
    // counts as a line end. A line longer than the buffer is cut; its rest is the
    // next line read.
    zUInt32 ReadLine(char* a_pBuffer, zUInt32 a_uSize) override;
    // Exactly two hexadecimal digits; the position moves by 2 whatever is read.
    bool ReadHexValue(zInt32& a_riValue) override;
    bool IsEof() const override { return m_iReadPos >= zInt32(m_sBuffer.GetLength()); }

    // The length of the line at a_pcLine, up to its first line end or 0 byte and
    // at most a_uMax characters; reads nothing past a_uMax.
    static zUInt32 FindLineEnd(const char* a_pcLine, zUInt32 a_uMax);

    zCTString<char> m_sBuffer;
    zInt32 m_iReadPos = 0;
};
