#include "Kernel/zCMd5Context.h"

#include "Kernel/zCTString.h"

#include <cstring>
#include <utility>

namespace
{
constexpr zUInt32 c_auSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
constexpr zUInt c_auShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

constexpr zUInt32 _Rotl(zUInt32 a_uVal, zUInt a_uBits)
{
    return (a_uVal << a_uBits) | (a_uVal >> (32 - a_uBits));
}

zUInt32 _ReadLe32(const zUInt8* a_pu8At)
{
    return zUInt32(a_pu8At[0]) | (zUInt32(a_pu8At[1]) << 8) | (zUInt32(a_pu8At[2]) << 16) | (zUInt32(a_pu8At[3]) << 24);
}
} // namespace

void zCMd5Context::Init()
{
    m_auState[0] = 0x67452301;
    m_auState[1] = 0xEFCDAB89;
    m_auState[2] = 0x98BADCFE;
    m_auState[3] = 0x10325476;
    m_auBitCount[0] = 0;
    m_auBitCount[1] = 0;
}

namespace
{
// One step: the round's function of B, C and D, the step's word, constant and
// rotation, all known at compile time.
template <zUInt t_uStep>
inline void _Step(zUInt32& a_ruA, zUInt32 a_uB, zUInt32 a_uC, zUInt32 a_uD, const zUInt32 (&a_auWords)[16])
{
    constexpr zUInt c_uRound = t_uStep / 16;
    constexpr zUInt c_uShift = c_auShift[c_uRound][t_uStep & 3];
    // Everything that does not wait for B, the result of the step before, is summed first.
    if constexpr (c_uRound == 0)
    {
        const zUInt32 uSum = a_ruA + c_auSine[t_uStep] + a_auWords[t_uStep];
        a_ruA = a_uB + _Rotl(uSum + (a_uD ^ (a_uB & (a_uC ^ a_uD))), c_uShift);
    }
    else if constexpr (c_uRound == 1)
    {
        // (D and B) or (not D and C), whose two halves never share a bit.
        const zUInt32 uSum = a_ruA + c_auSine[t_uStep] + a_auWords[(5 * t_uStep + 1) & 15] + (~a_uD & a_uC);
        a_ruA = a_uB + _Rotl(uSum + (a_uD & a_uB), c_uShift);
    }
    else if constexpr (c_uRound == 2)
    {
        const zUInt32 uSum = a_ruA + c_auSine[t_uStep] + a_auWords[(3 * t_uStep + 5) & 15];
        a_ruA = a_uB + _Rotl(uSum + (a_uB ^ a_uC ^ a_uD), c_uShift);
    }
    else
    {
        const zUInt32 uSum = a_ruA + c_auSine[t_uStep] + a_auWords[(7 * t_uStep) & 15];
        a_ruA = a_uB + _Rotl(uSum + (a_uC ^ (a_uB | ~a_uD)), c_uShift);
    }
}

// The 64 steps, four at a time: the chaining words take turns as the one written,
// so that no step moves them.
template <zUInt... t_auGroup>
inline void _Steps(zUInt32& a_ruA, zUInt32& a_ruB, zUInt32& a_ruC, zUInt32& a_ruD, const zUInt32 (&a_auWords)[16],
                   std::integer_sequence<zUInt, t_auGroup...>)
{
    (
        [&]
        {
            _Step<t_auGroup * 4 + 0>(a_ruA, a_ruB, a_ruC, a_ruD, a_auWords);
            _Step<t_auGroup * 4 + 1>(a_ruD, a_ruA, a_ruB, a_ruC, a_auWords);
            _Step<t_auGroup * 4 + 2>(a_ruC, a_ruD, a_ruA, a_ruB, a_auWords);
            _Step<t_auGroup * 4 + 3>(a_ruB, a_ruC, a_ruD, a_ruA, a_auWords);
        }(),
        ...);
}
} // namespace

void zCMd5Context::_Transform(const zUInt8* a_pu8Block)
{
    zUInt32 auWords[16];
    for (zUInt uIndex = 0; uIndex < 16; ++uIndex)
        auWords[uIndex] = _ReadLe32(a_pu8Block + uIndex * 4);

    zUInt32 uA = m_auState[0], uB = m_auState[1], uC = m_auState[2], uD = m_auState[3];
    _Steps(uA, uB, uC, uD, auWords, std::make_integer_sequence<zUInt, 16>());
    m_auState[0] += uA;
    m_auState[1] += uB;
    m_auState[2] += uC;
    m_auState[3] += uD;
}

void zCMd5Context::AddBytes(const void* a_pBuffer, zUInt32 a_uLength)
{
    const zUInt8* pu8Bytes = static_cast<const zUInt8*>(a_pBuffer);
    zUInt32 uUsed = (m_auBitCount[0] >> 3) & 63;
    const zUInt32 uBitsLow = m_auBitCount[0] + (a_uLength << 3);
    if (uBitsLow < m_auBitCount[0])
        ++m_auBitCount[1];
    m_auBitCount[0] = uBitsLow;
    m_auBitCount[1] += a_uLength >> 29;

    if (uUsed != 0)
    {
        const zUInt32 uFree = 64 - uUsed;
        if (a_uLength < uFree)
        {
            std::memcpy(m_au8Block + uUsed, pu8Bytes, a_uLength);
            return;
        }
        std::memcpy(m_au8Block + uUsed, pu8Bytes, uFree);
        _Transform(m_au8Block);
        pu8Bytes += uFree;
        a_uLength -= uFree;
        uUsed = 0;
    }
    for (; a_uLength >= 64; pu8Bytes += 64, a_uLength -= 64)
        _Transform(pu8Bytes);
    if (a_uLength > 0)
        std::memcpy(m_au8Block, pu8Bytes, a_uLength);
}

void zCMd5Context::Finish(zUInt8 (&a_au8Digest)[16])
{
    zUInt8 au8Count[8];
    for (zUInt uByte = 0; uByte < 8; ++uByte)
        au8Count[uByte] = zUInt8(m_auBitCount[uByte / 4] >> ((uByte & 3) * 8));

    // 0x80, then zeros up to 56 bytes modulo 64, then the bit count.
    static constexpr zUInt8 c_au8Padding[64] = {0x80};
    const zUInt32 uUsed = (m_auBitCount[0] >> 3) & 63;
    AddBytes(c_au8Padding, uUsed < 56 ? 56 - uUsed : 120 - uUsed);
    AddBytes(au8Count, 8);

    for (zUInt uByte = 0; uByte < 16; ++uByte)
        a_au8Digest[uByte] = zUInt8(m_auState[uByte / 4] >> ((uByte & 3) * 8));
}

void zCMd5Context::FinishHexa(char (&a_acText)[33])
{
    static constexpr char c_acDigits[] = "0123456789abcdef";
    zUInt8 au8Digest[16];
    Finish(au8Digest);
    for (zUInt uByte = 0; uByte < 16; ++uByte)
    {
        a_acText[uByte * 2] = c_acDigits[au8Digest[uByte] >> 4];
        a_acText[uByte * 2 + 1] = c_acDigits[au8Digest[uByte] & 15];
    }
    a_acText[32] = 0;
}

void zComputeMd5Hexa(const zCTStr<char>& a_sText, zCTString<char>& a_rsOut)
{
    zCMd5Context oContext;
    oContext.AddBytes(a_sText.GetBuffer(), a_sText.GetLength());
    char acBuff[33];
    oContext.FinishHexa(acBuff);
    zASSERT(zStrLen(acBuff) == 32);
    a_rsOut = zCTStr<char>(acBuff, 32);
}
