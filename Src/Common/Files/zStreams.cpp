// What the stream interfaces implement themselves.

#include "Files/zCMemoryBinaryStream.h"
#include "Files/zIReadBinaryStream.h"
#include "Files/zIReadTextStream.h"
#include "Files/zIWriteBinaryStream.h"
#include "Files/zIWriteTextStream.h"
#include "Kernel/zCTString.h"

namespace
{
constexpr zUInt32 c_uCopyLineLength = 65000;

bool _CopyLines(zIReadTextStream& a_rSource, zIWriteTextStream& a_rTarget)
{
    if (a_rSource.IsEof())
        return true;
    // One line buffer for the whole copy, off the stack.
    zCTString<char> sLine;
    char* pBuffer = sLine.Resize(c_uCopyLineLength);
    while (true)
    {
        const zUInt32 uLength = a_rSource.ReadLine(pBuffer, c_uCopyLineLength);
        if (uLength == zIReadTextStream::c_uReadLineError)
            return false;
        if (!a_rTarget.WriteLine(zCTStr<char>(pBuffer, uLength, 0, 1)))
            return false;
        if (a_rSource.IsEof())
            return true;
    }
}
} // namespace

zCStatus zIWriteTextStream::PrintWithStatus(const char* a_szPrint, ...)
{
    va_list oArgs;
    va_start(oArgs, a_szPrint);
    const zCStatus oStatus = Print(a_szPrint, oArgs);
    va_end(oArgs);
    return oStatus;
}

bool zIWriteTextStream::CopyFrom(zIReadTextStream& a_rStream)
{
    return _CopyLines(a_rStream, *this);
}

zCTStr<char> zIReadTextStream::GetStreamName() const
{
    return zCTStrLiteral<char>("<Unbknown Text Stream>");
}

bool zIReadTextStream::CopyTo(zIWriteTextStream& a_rStream)
{
    return _CopyLines(*this, a_rStream);
}

zUInt64 zIWriteBinaryStream::WriteMemoryStream(const zCMemoryBinaryStream& a_rStream)
{
    return Write(a_rStream.m_vContent.GetBuffer(), a_rStream.GetContentLength());
}

zCTStr<char> zIReadBinaryStream::GetStreamName() const
{
    return g_sEmptyStr<char>;
}
