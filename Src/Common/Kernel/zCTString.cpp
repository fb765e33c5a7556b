#include "Kernel/zCTString.h"

#include "Kernel/zSUnicode.h"

template <>
void zCTString<char>::EncodeSimple16(const zCTStr<char>& a_sVal)
{
    const zUInt uCount = a_sVal.GetLength();
    if (uCount == 0)
        return;
    const zUInt uLength = m_uLength;
    const zUInt uNewLength = _Saturate(zUInt64(uLength) + 2 * zUInt64(uCount));
    char* szBuffer = _Size(uNewLength);
    if (szBuffer == nullptr) [[unlikely]]
        return;
    zSUnicode::EncodeToSimple16(a_sVal.GetBuffer(), szBuffer + uLength, 2 * uCount);
    szBuffer[uNewLength] = 0;
    m_uLength = uNewLength;
}

template <>
void zCTString<char>::DecodeSimple16(const zCTStr<char>& a_sVal)
{
    const zUInt uSimple16Length = a_sVal.GetLength();
    if ((uSimple16Length & 1) != 0) [[unlikely]]
    {
        zAssertion::_Fail("zIsEven(uSimple16Length)", "zIsEven(uSimple16Length)", zCODE_REF);
        return;
    }
    if (uSimple16Length == 0)
        return;
    const zUInt uLength = m_uLength;
    const zUInt uNewLength = uLength + uSimple16Length / 2;
    char* szBuffer = _Size(uNewLength);
    if (szBuffer == nullptr) [[unlikely]]
        return;
    zSUnicode::DecodeFromSimple16(a_sVal.GetBuffer(), szBuffer + uLength, uSimple16Length / 2);
    szBuffer[uNewLength] = 0;
    m_uLength = uNewLength;
}

template <>
void zCTString<char>::TruncateUtf8(zUInt a_uCodepointsCount)
{
    Truncate(zSUnicode::ComputeCharsCountForUtf8Codepoints(m_szBuffer, a_uCodepointsCount));
}

// Decodes the text again and appends each code point upper-cased. A code point
// beyond 16 bits has no case and is kept; a malformed sequence gives U+0003, and
// the byte that broke it starts the next sequence.
template <>
void zCTString<char>::ToUpperUtf8()
{
    constexpr zUInt32 c_u32Invalid = 0x0003;
    const zCTString<char> sSource(*this);
    Clear();
    const char* szText = sSource.GetBuffer();
    const zUInt uLength = sSource.GetLength();
    zUInt32 u32State = zSUnicode::UTF8_ACCEPT;
    zUInt32 u32Codepoint = 0;
    zUInt uSequenceStart = 0;
    for (zUInt uIndex = 0; uIndex < uLength;)
    {
        if (u32State == zSUnicode::UTF8_ACCEPT)
            uSequenceStart = uIndex;
        zSUnicode::DecodeUtf8Step(u32State, u32Codepoint, zUInt8(szText[uIndex]));
        if (u32State == zSUnicode::UTF8_REJECT)
        {
            zSUnicode::EncodeToUtf8(*this, c_u32Invalid);
            u32State = zSUnicode::UTF8_ACCEPT;
            if (uIndex == uSequenceStart)
                ++uIndex;
            continue;
        }
        if (u32State == zSUnicode::UTF8_ACCEPT)
            zSUnicode::EncodeToUtf8(*this, zSUnicode::ToUpperCodepoint(u32Codepoint));
        ++uIndex;
    }
    if (u32State != zSUnicode::UTF8_ACCEPT)
        zSUnicode::EncodeToUtf8(*this, c_u32Invalid);
}

template <>
void zCTString<wchar_t>::ToUpper()
{
    wchar_t* szBuffer = GrabBuffer();
    for (zUInt uIndex = 0; uIndex < m_uLength; ++uIndex)
    {
        const zUInt32 u32Upper = zSUnicode::ToUpperCodepoint(zUInt32(szBuffer[uIndex]));
        if (u32Upper != 0 && u32Upper <= 0xFFFF)
            szBuffer[uIndex] = wchar_t(u32Upper);
    }
}
