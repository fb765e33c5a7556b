#pragma once

// Text streams over a file: read with line ends cut, written through the C run
// time's formatted output.

#include "Files/zCFileStreamBase.h"
#include "Files/zIReadTextStream.h"
#include "Files/zIWriteTextStream.h"

class zCFileTextStream : public zIWriteTextStream, public zIReadTextStream, public zCFileStreamBase
{
public:
    zCFileTextStream() = default;
    ~zCFileTextStream() override = default;

    // An existing file, from its start.
    zCStatus OpenAsRead(const char* a_szFileName);
    // Creates the file or empties an existing one.
    zCStatus OpenAsWriteCreate(const char* a_szFileName);
    // The same; the pointer is set to this stream when the open succeeds.
    zCStatus OpenAsRead(const char* a_szFileName, zCFileTextStream*& a_rpStream);
    zCStatus OpenAsWriteCreate(const char* a_szFileName, zCFileTextStream*& a_rpStream);

    bool WriteLine(const zCTStr<char>& a_sLine) override;
    bool PrintF(const char* a_szPrint, ...) override __attribute__((format(printf, 2, 3)));
    zCStatus Print(const char* a_szPrint, va_list a_oArgs) override;

    // c_uReadLineError for a line that does not fit the buffer (its start is then
    // consumed) or a read error; 0 with an empty buffer at the end.
    zUInt32 ReadLine(char* a_pBuffer, zUInt32 a_uSize) override;
    // The next line of any length without its line end, replacing the string's
    // content: its length, or c_uReadLineError.
    zUInt32 ReadLine(zCTString<char>& a_rsLine);
    bool ReadHexValue(zInt32& a_riValue) override;
    bool IsEof() const override;
};
