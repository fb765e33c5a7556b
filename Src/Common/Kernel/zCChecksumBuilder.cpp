#include "Kernel/zCChecksumBuilder.h"

#include <cstring>
#include <immintrin.h>

namespace
{
zUInt32 _Reflect(zUInt32 a_uVal, zUInt a_uBitsCount)
{
    zUInt32 uResult = 0;
    for (zUInt uBit = 0; uBit < a_uBitsCount; ++uBit)
        if (a_uVal & (zUInt32(1) << uBit))
            uResult |= zUInt32(1) << (a_uBitsCount - 1 - uBit);
    return uResult;
}

// Table 0 is the classic byte table; table k advances a byte by k more zero
// bytes, so that eight bytes are folded with eight look-ups.
struct zSCrc32Tables
{
    zSCrc32Tables()
    {
        for (zUInt32 uIndex = 0; uIndex < 256; ++uIndex)
        {
            zUInt32 uReg = _Reflect(uIndex, 8) << 24;
            for (zUInt uBit = 0; uBit < 8; ++uBit)
                uReg = (uReg & 0x80000000u) ? (uReg << 1) ^ 0x04C11DB7u : (uReg << 1);
            m_aauEntries[0][uIndex] = _Reflect(uReg, 32);
        }
        for (zUInt uTable = 1; uTable < 8; ++uTable)
            for (zUInt uIndex = 0; uIndex < 256; ++uIndex)
            {
                const zUInt32 uPrev = m_aauEntries[uTable - 1][uIndex];
                m_aauEntries[uTable][uIndex] = (uPrev >> 8) ^ m_aauEntries[0][uPrev & 0xFF];
            }
        __builtin_cpu_init();
        m_bFolding = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    }

    zUInt32 m_aauEntries[8][256];
    bool m_bFolding;
};

// Built once; concurrent first callers wait for the one construction.
const zSCrc32Tables& _GetTables()
{
    static const zSCrc32Tables s_oTables;
    return s_oTables;
}

#define _zCLMUL_TARGET __attribute__((target("pclmul,sse4.1")))

_zCLMUL_TARGET inline __m128i _Load(const zUInt8* a_pu8At)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(a_pu8At));
}

// The accumulator multiplied by the distance constants, plus the next block.
_zCLMUL_TARGET inline __m128i _Fold(__m128i a_oAcc, __m128i a_oK, __m128i a_oNext)
{
    const __m128i oLow = _mm_clmulepi64_si128(a_oAcc, a_oK, 0x00);
    const __m128i oHigh = _mm_clmulepi64_si128(a_oAcc, a_oK, 0x11);
    return _mm_xor_si128(_mm_xor_si128(oHigh, oLow), a_oNext);
}

// Folds 64-byte blocks four lanes at a time, then reduces to 32 bits with a
// Barrett reduction (the reflected constants of x^n mod P for the standard
// polynomial). a_stLength is a multiple of 16, at least 64.
_zCLMUL_TARGET zUInt32 _FoldBlocks(zUInt32 a_uCrc, const zUInt8* a_pu8Bytes, zSizeT a_stLength)
{
    const __m128i oK1K2 = _mm_set_epi64x(0x01c6e41596ll, 0x0154442bd4ll);
    const __m128i oK3K4 = _mm_set_epi64x(0x00ccaa009ell, 0x01751997d0ll);
    const __m128i oK5 = _mm_set_epi64x(0, 0x0163cd6124ll);
    const __m128i oPoly = _mm_set_epi64x(0x01f7011641ll, 0x01db710641ll);
    const __m128i oMask32 = _mm_setr_epi32(~0, 0, ~0, 0);

    __m128i oX1 = _mm_xor_si128(_Load(a_pu8Bytes), _mm_cvtsi32_si128(zInt32(a_uCrc)));
    __m128i oX2 = _Load(a_pu8Bytes + 16);
    __m128i oX3 = _Load(a_pu8Bytes + 32);
    __m128i oX4 = _Load(a_pu8Bytes + 48);
    a_pu8Bytes += 64;
    a_stLength -= 64;

    while (a_stLength >= 64)
    {
        oX1 = _Fold(oX1, oK1K2, _Load(a_pu8Bytes));
        oX2 = _Fold(oX2, oK1K2, _Load(a_pu8Bytes + 16));
        oX3 = _Fold(oX3, oK1K2, _Load(a_pu8Bytes + 32));
        oX4 = _Fold(oX4, oK1K2, _Load(a_pu8Bytes + 48));
        a_pu8Bytes += 64;
        a_stLength -= 64;
    }

    oX1 = _Fold(oX1, oK3K4, oX2);
    oX1 = _Fold(oX1, oK3K4, oX3);
    oX1 = _Fold(oX1, oK3K4, oX4);
    while (a_stLength >= 16)
    {
        oX1 = _Fold(oX1, oK3K4, _Load(a_pu8Bytes));
        a_pu8Bytes += 16;
        a_stLength -= 16;
    }

    // 128 bits to 64.
    __m128i oX2b = _mm_clmulepi64_si128(oX1, oK3K4, 0x10);
    oX1 = _mm_xor_si128(_mm_srli_si128(oX1, 8), oX2b);
    oX2b = _mm_srli_si128(oX1, 4);
    oX1 = _mm_and_si128(oX1, oMask32);
    oX1 = _mm_xor_si128(_mm_clmulepi64_si128(oX1, oK5, 0x00), oX2b);

    // Barrett reduction to 32 bits.
    __m128i oX3b = _mm_and_si128(oX1, oMask32);
    oX3b = _mm_clmulepi64_si128(oX3b, oPoly, 0x10);
    oX3b = _mm_and_si128(oX3b, oMask32);
    oX3b = _mm_clmulepi64_si128(oX3b, oPoly, 0x00);
    oX1 = _mm_xor_si128(oX1, oX3b);
    return zUInt32(_mm_extract_epi32(oX1, 1));
}
} // namespace

namespace
{
zUInt32 _UpdateSliced(const zSCrc32Tables& a_rTables, zUInt32 a_uCrc, const zUInt8* a_pu8Bytes, zSizeT a_stLength)
{
    const auto& aauTable = a_rTables.m_aauEntries;
    while (a_stLength >= 8)
    {
        zUInt64 u64Word;
        std::memcpy(&u64Word, a_pu8Bytes, 8);
        const zUInt32 uLow = zUInt32(u64Word) ^ a_uCrc;
        const zUInt32 uHigh = zUInt32(u64Word >> 32);
        a_uCrc = aauTable[7][uLow & 0xFF] ^ aauTable[6][(uLow >> 8) & 0xFF] ^ aauTable[5][(uLow >> 16) & 0xFF] ^
                 aauTable[4][uLow >> 24] ^ aauTable[3][uHigh & 0xFF] ^ aauTable[2][(uHigh >> 8) & 0xFF] ^
                 aauTable[1][(uHigh >> 16) & 0xFF] ^ aauTable[0][uHigh >> 24];
        a_pu8Bytes += 8;
        a_stLength -= 8;
    }
    while (a_stLength-- > 0)
        a_uCrc = (a_uCrc >> 8) ^ aauTable[0][(a_uCrc ^ *a_pu8Bytes++) & 0xFF];
    return a_uCrc;
}

zUInt32 _UpdateFolded(const zSCrc32Tables& a_rTables, zUInt32 a_uCrc, const zUInt8* a_pu8Bytes, zSizeT a_stLength)
{
    if (a_stLength >= 64)
    {
        const zSizeT stFolded = a_stLength & ~zSizeT(15);
        a_uCrc = _FoldBlocks(a_uCrc, a_pu8Bytes, stFolded);
        a_pu8Bytes += stFolded;
        a_stLength -= stFolded;
    }
    return _UpdateSliced(a_rTables, a_uCrc, a_pu8Bytes, a_stLength);
}
} // namespace

namespace _zCrc32
{
zUInt32 UpdateSliced(zUInt32 a_uCrc, const zUInt8* a_pu8Bytes, zSizeT a_stLength)
{
    return _UpdateSliced(_GetTables(), a_uCrc, a_pu8Bytes, a_stLength);
}

bool HasFolding()
{
    return _GetTables().m_bFolding;
}

zUInt32 UpdateFolded(zUInt32 a_uCrc, const zUInt8* a_pu8Bytes, zSizeT a_stLength)
{
    return _UpdateFolded(_GetTables(), a_uCrc, a_pu8Bytes, a_stLength);
}

zUInt32 Update(zUInt32 a_uCrc, const zUInt8* a_pu8Bytes, zSizeT a_stLength)
{
    const zSCrc32Tables& rTables = _GetTables();
    return rTables.m_bFolding ? _UpdateFolded(rTables, a_uCrc, a_pu8Bytes, a_stLength)
                              : _UpdateSliced(rTables, a_uCrc, a_pu8Bytes, a_stLength);
}
} // namespace _zCrc32

zUInt32 zComputeCrc32(const void* a_pBuffer, zUInt32 a_uLength)
{
    return ~_zCrc32::Update(0xFFFFFFFFu, static_cast<const zUInt8*>(a_pBuffer), a_uLength);
}

zUInt32 zChecksumCombine(zUInt32 a_uChecksum, zUInt32 a_uVal)
{
    zUInt8 au8Bytes[8];
    for (zUInt uByte = 0; uByte < 4; ++uByte)
    {
        au8Bytes[uByte * 2] = zUInt8(a_uChecksum >> (uByte * 8));
        au8Bytes[uByte * 2 + 1] = zUInt8(a_uVal >> (uByte * 8));
    }
    return zComputeCrc32(au8Bytes, 8);
}

zUInt64 zComputeCrc64(const void* a_pBuffer, zUInt32 a_uLength)
{
    const zUInt8* pu8Bytes = static_cast<const zUInt8*>(a_pBuffer);
    zUInt64 u64Crc = 0;
    for (zUInt32 uIndex = 0; uIndex < a_uLength; ++uIndex)
        u64Crc = _zCTStr::AddCrc64Byte(u64Crc, pu8Bytes[uIndex]);
    return u64Crc;
}

zUInt32 zScrambleBuffer(void* a_pBuffer, zUInt32 a_uCount, zInt32 a_iKey)
{
    zUInt8* pu8Bytes = static_cast<zUInt8*>(a_pBuffer);
    for (zUInt32 uIndex = 0; uIndex < a_uCount; ++uIndex)
        pu8Bytes[uIndex] ^= zUInt8(zUInt32(a_iKey) + uIndex);
    return a_uCount;
}

zCChecksumBuilder::zCChecksumBuilder() : m_uChecksum(0)
{
    _GetTables();
}

void zCChecksumBuilder::AddBuffer(const void* a_pBuffer, zUInt32 a_uLength)
{
    zASSERT(a_uLength > 0);
    m_uChecksum = zChecksumCombine(m_uChecksum, zComputeCrc32(a_pBuffer, a_uLength));
}

void zCChecksumBuilder::AddString(const zCTStr<char>& a_sVal)
{
    if (a_sVal.GetBuffer()[0] != 0)
        AddBuffer(a_sVal.GetBuffer(), a_sVal.GetLength());
}

void zCChecksumBuilder::AddUInt(zUInt32 a_uVal)
{
    m_uChecksum = zChecksumCombine(m_uChecksum, a_uVal);
}
