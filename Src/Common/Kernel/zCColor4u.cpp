#include "Kernel/zCColor4u.h"

#include "Kernel/zClampTo255.h"

#include <cmath>

namespace
{
// floor(255 (i / 255)^(1 / 2.2)) and floor(255 (i / 255)^2.2).
constexpr zUInt8 c_au8ToGamma[256] = {
    0,   20,  28,  33,  38,  42,  46,  49,  52,  55,  58,  61,  63,  65,  68,  70,  72,  74,  76,  78,  80,  81,
    83,  85,  87,  88,  90,  91,  93,  94,  96,  97,  99,  100, 102, 103, 104, 106, 107, 108, 109, 111, 112, 113,
    114, 115, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 128, 129, 130, 131, 132, 133, 134, 135, 136, 136,
    137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 147, 148, 149, 150, 151, 152, 153, 153, 154, 155, 156,
    157, 158, 158, 159, 160, 161, 162, 162, 163, 164, 165, 165, 166, 167, 168, 168, 169, 170, 171, 171, 172, 173,
    174, 174, 175, 176, 176, 177, 178, 178, 179, 180, 181, 181, 182, 183, 183, 184, 185, 185, 186, 187, 187, 188,
    189, 189, 190, 190, 191, 192, 192, 193, 194, 194, 195, 196, 196, 197, 197, 198, 199, 199, 200, 200, 201, 202,
    202, 203, 203, 204, 205, 205, 206, 206, 207, 208, 208, 209, 209, 210, 210, 211, 212, 212, 213, 213, 214, 214,
    215, 216, 216, 217, 217, 218, 218, 219, 219, 220, 220, 221, 222, 222, 223, 223, 224, 224, 225, 225, 226, 226,
    227, 227, 228, 228, 229, 229, 230, 230, 231, 231, 232, 232, 233, 233, 234, 234, 235, 235, 236, 236, 237, 237,
    238, 238, 239, 239, 240, 240, 241, 241, 242, 242, 243, 243, 244, 244, 245, 245, 246, 246, 247, 247, 248, 248,
    249, 249, 249, 250, 250, 251, 251, 252, 252, 253, 253, 254, 254, 255,
};
constexpr zUInt8 c_au8ToLinear[256] = {
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,
    1,   1,   1,   1,   1,   1,   1,   2,   2,   2,   2,   2,   3,   3,   3,   3,   3,   4,   4,   4,   4,   5,
    5,   5,   5,   6,   6,   6,   7,   7,   7,   8,   8,   8,   9,   9,   9,   10,  10,  10,  11,  11,  12,  12,
    13,  13,  13,  14,  14,  15,  15,  16,  16,  17,  17,  18,  18,  19,  19,  20,  21,  21,  22,  22,  23,  23,
    24,  25,  25,  26,  27,  27,  28,  29,  29,  30,  31,  31,  32,  33,  33,  34,  35,  36,  36,  37,  38,  39,
    40,  40,  41,  42,  43,  44,  45,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54,  55,  55,  56,  57,  58,
    59,  60,  61,  62,  63,  65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,  77,  78,  79,  80,  81,  82,
    84,  85,  86,  87,  88,  90,  91,  92,  93,  95,  96,  97,  99,  100, 101, 103, 104, 105, 107, 108, 109, 111,
    112, 114, 115, 117, 118, 119, 121, 122, 124, 125, 127, 128, 130, 131, 133, 135, 136, 138, 139, 141, 142, 144,
    146, 147, 149, 151, 152, 154, 156, 157, 159, 161, 162, 164, 166, 168, 169, 171, 173, 175, 176, 178, 180, 182,
    184, 186, 187, 189, 191, 193, 195, 197, 199, 201, 203, 205, 207, 209, 211, 213, 215, 217, 219, 221, 223, 225,
    227, 229, 231, 233, 235, 237, 239, 241, 244, 246, 248, 250, 252, 255,
};

constexpr float c_fByteToFloat = 1.0f / 255.0f;

// A 2 x 2 block of Y samples and one chroma pair into four pixels.
template <class t_Pixel>
void _WalkYuv420(zUInt8* a_pu8Out, const zUInt8* a_pu8Y, const zUInt8* a_pu8Cb, const zUInt8* a_pu8Cr, zUInt32 a_uWidth,
                 zUInt32 a_uHeight, zUInt32 a_uOutStride, zUInt32 a_uYStride, zUInt32 a_uChromaStride, t_Pixel a_tPixel)
{
    if (a_uHeight <= 1)
        return;
    for (zUInt32 uPass = 0; uPass < a_uHeight / 2; ++uPass)
    {
        zUInt8* pu8Row0 = a_pu8Out;
        zUInt8* pu8Row1 = a_pu8Out + a_uOutStride;
        const zUInt8* pu8Y0 = a_pu8Y;
        const zUInt8* pu8Y1 = a_pu8Y + a_uYStride;
        for (zUInt32 uStep = 0; uStep < a_uWidth / 2; ++uStep)
        {
            const zUInt8 uCb = a_pu8Cb[uStep];
            const zUInt8 uCr = a_pu8Cr[uStep];
            a_tPixel(pu8Row0 + uStep * 8, pu8Y0[uStep * 2], uCb, uCr);
            a_tPixel(pu8Row0 + uStep * 8 + 4, pu8Y0[uStep * 2 + 1], uCb, uCr);
            a_tPixel(pu8Row1 + uStep * 8, pu8Y1[uStep * 2], uCb, uCr);
            a_tPixel(pu8Row1 + uStep * 8 + 4, pu8Y1[uStep * 2 + 1], uCb, uCr);
        }
        a_pu8Y += zSizeT(a_uYStride) * 2;
        a_pu8Cb += a_uChromaStride;
        a_pu8Cr += a_uChromaStride;
        a_pu8Out += zSizeT(a_uOutStride) * 2;
    }
}

void _SetPixel(zUInt8* a_pu8Pixel, zUInt8 a_uR, zUInt8 a_uG, zUInt8 a_uB)
{
    a_pu8Pixel[0] = a_uR;
    a_pu8Pixel[1] = a_uG;
    a_pu8Pixel[2] = a_uB;
    a_pu8Pixel[3] = 255;
}
} // namespace

zUInt8 zFloatToByteTruncated(float a_fVal)
{
    // Out of range the conversion is undefined; the processor would give 0x80000000.
    if (!(std::fabs(a_fVal) < 2147483648.0f))
        return 0;
    return zUInt8(zUInt32(zInt32(a_fVal)));
}

void zCColor4u::ToGamma(const zCColor4u& a_rVal)
{
    *this = zCColor4u(c_au8ToGamma[a_rVal.m_uR], c_au8ToGamma[a_rVal.m_uG], c_au8ToGamma[a_rVal.m_uB], a_rVal.m_uA);
}

void zCColor4u::ToLinear(const zCColor4u& a_rVal)
{
    *this = zCColor4u(c_au8ToLinear[a_rVal.m_uR], c_au8ToLinear[a_rVal.m_uG], c_au8ToLinear[a_rVal.m_uB], a_rVal.m_uA);
}

void zCColor4u::ApplyPower(const zCColor4u& a_rVal, float a_fExponent)
{
    auto Power = [a_fExponent](zUInt8 a_uVal)
    { return zFloatToByteTruncated(std::pow(float(a_uVal) / 255.0f, a_fExponent) * 255.0f); };
    *this = zCColor4u(Power(a_rVal.m_uR), Power(a_rVal.m_uG), Power(a_rVal.m_uB), a_rVal.m_uA);
}

void zCColor4u::Lerp(const zCColor4u& a_rVal1, const zCColor4u& a_rVal2, float a_fT)
{
    const float fS = 1.0f - a_fT;
    auto Mix = [=](zUInt8 a_u1, zUInt8 a_u2) { return zFloatToByteTruncated(float(a_u1) * fS + float(a_u2) * a_fT); };
    *this = zCColor4u(Mix(a_rVal1.m_uR, a_rVal2.m_uR), Mix(a_rVal1.m_uG, a_rVal2.m_uG), Mix(a_rVal1.m_uB, a_rVal2.m_uB),
                      Mix(a_rVal1.m_uA, a_rVal2.m_uA));
}

void zCColor4u::BilinearLerp(const zCColor4u& a_rVal00, const zCColor4u& a_rVal10, const zCColor4u& a_rVal01,
                             const zCColor4u& a_rVal11, float a_fX, float a_fY)
{
    const float fX1 = 1.0f - a_fX;
    const float fY1 = 1.0f - a_fY;
    auto Mix = [&](zUInt8 a_u00, zUInt8 a_u10, zUInt8 a_u01, zUInt8 a_u11)
    {
        const float f00 = float(a_u00) * c_fByteToFloat, f10 = float(a_u10) * c_fByteToFloat;
        const float f01 = float(a_u01) * c_fByteToFloat, f11 = float(a_u11) * c_fByteToFloat;
        return zFloatToByteTruncated(((f00 * fX1 + f10 * a_fX) * fY1 + (f01 * fX1 + f11 * a_fX) * a_fY) * 255.0f);
    };
    *this = zCColor4u(Mix(a_rVal00.m_uR, a_rVal10.m_uR, a_rVal01.m_uR, a_rVal11.m_uR),
                      Mix(a_rVal00.m_uG, a_rVal10.m_uG, a_rVal01.m_uG, a_rVal11.m_uG),
                      Mix(a_rVal00.m_uB, a_rVal10.m_uB, a_rVal01.m_uB, a_rVal11.m_uB),
                      Mix(a_rVal00.m_uA, a_rVal10.m_uA, a_rVal01.m_uA, a_rVal11.m_uA));
}

zUInt8 zCColor4u::GetMin() const
{
    zUInt8 uMin = m_uR < m_uG ? m_uR : m_uG;
    uMin = uMin < m_uB ? uMin : m_uB;
    return uMin < m_uA ? uMin : m_uA;
}

zUInt8 zCColor4u::GetMax() const
{
    zUInt8 uMax = m_uR > m_uG ? m_uR : m_uG;
    uMax = uMax > m_uB ? uMax : m_uB;
    return uMax > m_uA ? uMax : m_uA;
}

void zCColor4u::SetGrey()
{
    const zUInt8 uGrey = zUInt8((61u * m_uG + 18u * m_uR + 6u * m_uB) / 85u);
    m_uR = m_uG = m_uB = uGrey;
}

void zConvertYuv420ToRgba(zUInt8* a_pu8Out, const zUInt8* a_pu8Y, const zUInt8* a_pu8Cb, const zUInt8* a_pu8Cr,
                          zUInt32 a_uWidth, zUInt32 a_uHeight, zUInt32 a_uOutStride, zUInt32 a_uYStride,
                          zUInt32 a_uChromaStride)
{
    _WalkYuv420(a_pu8Out, a_pu8Y, a_pu8Cb, a_pu8Cr, a_uWidth, a_uHeight, a_uOutStride, a_uYStride, a_uChromaStride,
                [](zUInt8* a_pu8Pixel, zUInt8 a_uY, zUInt8 a_uCb, zUInt8 a_uCr)
                {
                    const zInt32 iCb = zInt32(a_uCb) - 128;
                    const zInt32 iCr = zInt32(a_uCr) - 128;
                    const zInt32 iY = 76309 * (zInt32(a_uY) - 16);
                    _SetPixel(a_pu8Pixel, g_pClampTo255[(iY + 104597 * iCr + 32768) >> 16],
                              g_pClampTo255[(iY - 25675 * iCb - 53279 * iCr + 32768) >> 16],
                              g_pClampTo255[(iY + 132201 * iCb + 32768) >> 16]);
                });
}

void zCopyYuv420ToRgba(zUInt8* a_pu8Out, const zUInt8* a_pu8Y, const zUInt8* a_pu8Cb, const zUInt8* a_pu8Cr,
                       zUInt32 a_uWidth, zUInt32 a_uHeight, zUInt32 a_uOutStride, zUInt32 a_uYStride,
                       zUInt32 a_uChromaStride)
{
    _WalkYuv420(a_pu8Out, a_pu8Y, a_pu8Cb, a_pu8Cr, a_uWidth, a_uHeight, a_uOutStride, a_uYStride, a_uChromaStride,
                [](zUInt8* a_pu8Pixel, zUInt8 a_uY, zUInt8 a_uCb, zUInt8 a_uCr)
                { _SetPixel(a_pu8Pixel, a_uY, a_uCb, a_uCr); });
}

void zCopyYuv420TwoPlanesToRgba(zUInt8* a_pu8Out, const zUInt8* a_pu8Y, const zUInt8* a_pu8Chroma, zUInt32 a_uRowLength,
                                zUInt32 a_uRowCount)
{
    // One pair per two pixels, the last one whole for an odd row length.
    const zSizeT stChromaStride = (zSizeT(a_uRowLength) + 1) / 2 * 2;
    for (zUInt32 uRow = 0; uRow < a_uRowCount; ++uRow)
    {
        const zUInt8* pu8Pairs = a_pu8Chroma + zSizeT(uRow / 2) * stChromaStride;
        for (zUInt32 uColumn = 0; uColumn < a_uRowLength; ++uColumn)
        {
            const zUInt8* pu8Pair = pu8Pairs + (uColumn / 2) * 2;
            _SetPixel(a_pu8Out, a_pu8Y[uColumn], pu8Pair[0], pu8Pair[1]);
            a_pu8Out += 4;
        }
        a_pu8Y += a_uRowLength;
    }
}
