#include "Files/zCMemoryTextStream.h"

#include "Kernel/zStrScan.h"

bool zCMemoryTextStream::WriteLine(const zCTStr<char>& a_sLine)
{
    m_sBuffer += a_sLine;
    m_sBuffer += '\n';
    return true;
}

bool zCMemoryTextStream::PrintF(const char* a_szPrint, ...)
{
    zASSERT_NOT_NULLPTR(a_szPrint);
    if (a_szPrint == nullptr) [[unlikely]]
        return false;
    va_list oArgs;
    va_start(oArgs, a_szPrint);
    m_sBuffer._AddPrint(a_szPrint, oArgs);
    va_end(oArgs);
    return true;
}

zCStatus zCMemoryTextStream::Print(const char* a_szPrint, va_list a_oArgs)
{
    zASSERT_NOT_NULLPTR(a_szPrint);
    if (a_szPrint != nullptr) [[likely]]
        m_sBuffer._AddPrint(a_szPrint, a_oArgs);
    return zSuccess;
}

namespace
{
bool _IsLineEnd(char a_cChar)
{
    return a_cChar == '\n' || a_cChar == '\r' || a_cChar == 0;
}
} // namespace

zUInt32 zCMemoryTextStream::ReadLine(char* a_pBuffer, zUInt32 a_uSize)
{
    zASSERT_NOT_NULLPTR(a_pBuffer);
    zASSERT_GT(a_uSize, 0u);
    if (a_pBuffer == nullptr || a_uSize == 0) [[unlikely]]
        return c_uReadLineError;
    const char* szText = m_sBuffer.GetBuffer();
    const zInt32 iLength = zInt32(m_sBuffer.GetLength());
    zUInt32 uCopied = 0;
    while (m_iReadPos < iLength && uCopied + 1 < a_uSize && !_IsLineEnd(szText[m_iReadPos]))
        a_pBuffer[uCopied++] = szText[m_iReadPos++];
    a_pBuffer[uCopied] = 0;
    while (m_iReadPos < iLength && _IsLineEnd(szText[m_iReadPos]))
        ++m_iReadPos;
    return uCopied;
}

bool zCMemoryTextStream::ReadHexValue(zInt32& a_riValue)
{
    zASSERT(m_iReadPos < (zInt)m_sBuffer.GetLength());
    if (m_iReadPos >= zInt32(m_sBuffer.GetLength()) || m_iReadPos < 0) [[unlikely]]
        return false;
    unsigned int uValue = 0;
    const bool bRead = zStrScan(m_sBuffer.GetBuffer() + m_iReadPos, "%02x", &uValue) == 1;
    m_iReadPos += 2;
    if (bRead)
        a_riValue = zInt32(uValue);
    return bRead;
}
