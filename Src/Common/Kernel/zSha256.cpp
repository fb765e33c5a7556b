#include "Kernel/zSha256.h"

#include "Kernel/zAssert.h"
#include "Kernel/zMemory.h"

#include <cpuid.h>
#include <cstring>
#include <immintrin.h>

namespace
{
constexpr zUInt32 c_auRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr zUInt32 _Rotr(zUInt32 a_uVal, zUInt a_uBits)
{
    return (a_uVal >> a_uBits) | (a_uVal << (32 - a_uBits));
}

zUInt32 _ReadBe32(const zUInt8* a_pu8At)
{
    return (zUInt32(a_pu8At[0]) << 24) | (zUInt32(a_pu8At[1]) << 16) | (zUInt32(a_pu8At[2]) << 8) | zUInt32(a_pu8At[3]);
}

void _WriteBe32(zUInt8* a_pu8At, zUInt32 a_uVal)
{
    a_pu8At[0] = zUInt8(a_uVal >> 24);
    a_pu8At[1] = zUInt8(a_uVal >> 16);
    a_pu8At[2] = zUInt8(a_uVal >> 8);
    a_pu8At[3] = zUInt8(a_uVal);
}

struct zSSha256Context
{
    zUInt32 m_auHash[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                           0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    zUInt64 m_u64CompressedBytes = 0;
    zUInt32 m_uWaitingBytes = 0;
    // Two blocks, so that the final padding may spill into the second.
    zUInt8 m_au8Buffer[128] = {};
};

// The processor's SHA extensions, with the SSSE3 and SSE4.1 shuffles their
// sequence needs (CPUID leaf 7 EBX bit 29; leaf 1 ECX bits 9 and 19).
bool _DetectShaExtensions()
{
    zUInt32 uEax = 0, uEbx = 0, uEcx = 0, uEdx = 0;
    if (__get_cpuid_count(7, 0, &uEax, &uEbx, &uEcx, &uEdx) == 0 || (uEbx & (1u << 29)) == 0)
        return false;
    if (__get_cpuid(1, &uEax, &uEbx, &uEcx, &uEdx) == 0)
        return false;
    return (uEcx & (1u << 9)) != 0 && (uEcx & (1u << 19)) != 0;
}

#define _zSHA_TARGET __attribute__((target("sha,ssse3,sse4.1")))
} // namespace

namespace _zSha256
{
void CompressPortable(zUInt32 (&a_auHash)[8], const zUInt8* a_pu8Blocks, zSizeT a_stBlocksCount)
{
    for (; a_stBlocksCount > 0; --a_stBlocksCount, a_pu8Blocks += 64)
    {
        zUInt32 auSchedule[64];
        for (zUInt uIndex = 0; uIndex < 16; ++uIndex)
            auSchedule[uIndex] = _ReadBe32(a_pu8Blocks + uIndex * 4);
        for (zUInt uIndex = 16; uIndex < 64; ++uIndex)
        {
            const zUInt32 uW15 = auSchedule[uIndex - 15];
            const zUInt32 uW2 = auSchedule[uIndex - 2];
            const zUInt32 uS0 = _Rotr(uW15, 7) ^ _Rotr(uW15, 18) ^ (uW15 >> 3);
            const zUInt32 uS1 = _Rotr(uW2, 17) ^ _Rotr(uW2, 19) ^ (uW2 >> 10);
            auSchedule[uIndex] = auSchedule[uIndex - 16] + uS0 + auSchedule[uIndex - 7] + uS1;
        }

        zUInt32 uA = a_auHash[0], uB = a_auHash[1], uC = a_auHash[2], uD = a_auHash[3];
        zUInt32 uE = a_auHash[4], uF = a_auHash[5], uG = a_auHash[6], uH = a_auHash[7];
        for (zUInt uIndex = 0; uIndex < 64; ++uIndex)
        {
            const zUInt32 uS1 = _Rotr(uE, 6) ^ _Rotr(uE, 11) ^ _Rotr(uE, 25);
            const zUInt32 uChoice = (uE & uF) ^ (~uE & uG);
            const zUInt32 uT1 = uH + uS1 + uChoice + c_auRoundConstants[uIndex] + auSchedule[uIndex];
            const zUInt32 uS0 = _Rotr(uA, 2) ^ _Rotr(uA, 13) ^ _Rotr(uA, 22);
            const zUInt32 uMajority = (uA & uB) ^ (uA & uC) ^ (uB & uC);
            uH = uG;
            uG = uF;
            uF = uE;
            uE = uD + uT1;
            uD = uC;
            uC = uB;
            uB = uA;
            uA = uT1 + uS0 + uMajority;
        }
        a_auHash[0] += uA;
        a_auHash[1] += uB;
        a_auHash[2] += uC;
        a_auHash[3] += uD;
        a_auHash[4] += uE;
        a_auHash[5] += uF;
        a_auHash[6] += uG;
        a_auHash[7] += uH;
    }
}

bool HasShaExtensions()
{
    static const bool s_bHas = _DetectShaExtensions();
    return s_bHas;
}

// The extensions work on the state as two vectors, ABEF and CDGH; each round
// instruction runs two rounds, and the message schedule advances four words at
// a time: W[g] = msg2(msg1(W[g-4], W[g-3]) + (W[g-2]:W[g-1] shifted by a word), W[g-1]).
_zSHA_TARGET void CompressShaExtensions(zUInt32 (&a_auHash)[8], const zUInt8* a_pu8Blocks, zSizeT a_stBlocksCount)
{
    const __m128i oByteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);
    const __m128i oDcba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&a_auHash[0]));
    const __m128i oHgfe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&a_auHash[4]));
    const __m128i oCdab = _mm_shuffle_epi32(oDcba, 0xB1);
    const __m128i oEfgh = _mm_shuffle_epi32(oHgfe, 0x1B);
    __m128i oAbef = _mm_alignr_epi8(oCdab, oEfgh, 8);
    __m128i oCdgh = _mm_blend_epi16(oEfgh, oCdab, 0xF0);

    for (; a_stBlocksCount > 0; --a_stBlocksCount, a_pu8Blocks += 64)
    {
        const __m128i oAbefStart = oAbef;
        const __m128i oCdghStart = oCdgh;
        __m128i aoWords[4];
#pragma GCC unroll 16
        for (zUInt uGroup = 0; uGroup < 16; ++uGroup)
        {
            __m128i& roWords = aoWords[uGroup & 3];
            if (uGroup < 4)
            {
                const __m128i oRaw = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a_pu8Blocks + uGroup * 16));
                roWords = _mm_shuffle_epi8(oRaw, oByteSwap);
            }
            else
            {
                const __m128i& roPrev = aoWords[(uGroup - 1) & 3];
                const __m128i oShifted = _mm_alignr_epi8(roPrev, aoWords[(uGroup - 2) & 3], 4);
                const __m128i oSum = _mm_add_epi32(_mm_sha256msg1_epu32(roWords, aoWords[(uGroup - 3) & 3]), oShifted);
                roWords = _mm_sha256msg2_epu32(oSum, roPrev);
            }
            __m128i oMessage = _mm_add_epi32(
                roWords, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&c_auRoundConstants[uGroup * 4])));
            oCdgh = _mm_sha256rnds2_epu32(oCdgh, oAbef, oMessage);
            oMessage = _mm_shuffle_epi32(oMessage, 0x0E);
            oAbef = _mm_sha256rnds2_epu32(oAbef, oCdgh, oMessage);
        }
        oAbef = _mm_add_epi32(oAbef, oAbefStart);
        oCdgh = _mm_add_epi32(oCdgh, oCdghStart);
    }

    const __m128i oFeba = _mm_shuffle_epi32(oAbef, 0x1B);
    const __m128i oDchg = _mm_shuffle_epi32(oCdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&a_auHash[0]), _mm_blend_epi16(oFeba, oDchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&a_auHash[4]), _mm_alignr_epi8(oDchg, oFeba, 8));
}

void Compute(const void* a_pBuffer, zInt32 a_iLength, zUInt8 (&a_au8Digest)[32], zTCompress a_pfCompress)
{
    zMemZero(a_au8Digest, sizeof(a_au8Digest));
    zASSERT(a_iLength >= 0);
    if (a_iLength < 0) [[unlikely]]
        return;

    zSSha256Context oContext;
    const zUInt8* pu8Bytes = static_cast<const zUInt8*>(a_pBuffer);
    const zSizeT stWhole = zSizeT(a_iLength) / 64;
    a_pfCompress(oContext.m_auHash, pu8Bytes, stWhole);
    oContext.m_u64CompressedBytes = stWhole * 64;
    oContext.m_uWaitingBytes = zUInt32(zSizeT(a_iLength) - stWhole * 64);
    if (oContext.m_uWaitingBytes > 0)
        std::memcpy(oContext.m_au8Buffer, pu8Bytes + stWhole * 64, oContext.m_uWaitingBytes);

    // 0x80, zeros up to 56 bytes modulo 64, then the bit count big-endian.
    const zUInt32 uWaiting = oContext.m_uWaitingBytes;
    const zUInt32 uBlocks = uWaiting < 56 ? 1 : 2;
    oContext.m_au8Buffer[uWaiting] = 0x80;
    const zUInt64 u64Bits = (oContext.m_u64CompressedBytes + uWaiting) * 8;
    zUInt8* pu8Count = oContext.m_au8Buffer + uBlocks * 64 - 8;
    _WriteBe32(pu8Count, zUInt32(u64Bits >> 32));
    _WriteBe32(pu8Count + 4, zUInt32(u64Bits));
    a_pfCompress(oContext.m_auHash, oContext.m_au8Buffer, uBlocks);

    for (zUInt uWord = 0; uWord < 8; ++uWord)
        _WriteBe32(a_au8Digest + uWord * 4, oContext.m_auHash[uWord]);
}
} // namespace _zSha256

void zComputeSha256(const void* a_pBuffer, zInt32 a_iLength, zUInt8 (&a_au8Digest)[32])
{
    _zSha256::Compute(a_pBuffer, a_iLength, a_au8Digest,
                      _zSha256::HasShaExtensions() ? &_zSha256::CompressShaExtensions : &_zSha256::CompressPortable);
}
