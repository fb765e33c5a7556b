#include "Files/zCMemoryTextStream.h"

#include "Kernel/zStrScan.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

zUInt32 zCMemoryTextStream::FindLineEnd(const char* a_pcLine, zUInt32 a_uMax)
{
    zUInt32 uLength = 0;
#if defined(__SSE2__)
    const __m128i oNewLine = _mm_set1_epi8('\n');
    const __m128i oReturn = _mm_set1_epi8('\r');
    const __m128i oZero = _mm_setzero_si128();
    for (; a_uMax - uLength >= 16; uLength += 16)
    {
        const __m128i oBytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a_pcLine + uLength));
        const __m128i oEnds =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(oBytes, oNewLine), _mm_cmpeq_epi8(oBytes, oReturn)),
                         _mm_cmpeq_epi8(oBytes, oZero));
        const int iMask = _mm_movemask_epi8(oEnds);
        if (iMask != 0)
            return uLength + zUInt32(__builtin_ctz(unsigned(iMask)));
    }
#endif
    while (uLength < a_uMax && !_IsLineEnd(a_pcLine[uLength]))
        ++uLength;
    return uLength;
}

zUInt32 zCMemoryTextStream::ReadLine(char* a_pBuffer, zUInt32 a_uSize)
{
    zASSERT_NOT_NULLPTR(a_pBuffer);
    zASSERT_GT(a_uSize, 0u);
    if (a_pBuffer == nullptr || a_uSize == 0) [[unlikely]]
        return c_uReadLineError;
    const char* szText = m_sBuffer.GetBuffer();
    const zInt32 iLength = zInt32(m_sBuffer.GetLength());
    zUInt32 uCopied = 0;
    if (m_iReadPos < iLength)
    {
        const char* pBegin = szText + m_iReadPos;
        const zUInt32 uLeft = zUInt32(iLength - m_iReadPos);
        uCopied = FindLineEnd(pBegin, uLeft < a_uSize - 1 ? uLeft : a_uSize - 1);
        std::memcpy(a_pBuffer, pBegin, uCopied);
        m_iReadPos += zInt32(uCopied);
    }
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
