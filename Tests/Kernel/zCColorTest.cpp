#include "Kernel/zCColor.h"
#include "Kernel/zCTString.h"
#include "Support/zTestAssert.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace
{
constexpr float c_fRoundTripTolerance = 1e-6f;

float _MaxDifference(const zCColor& a_rVal1, const zCColor& a_rVal2)
{
    return std::fmax(std::fmax(std::fabs(a_rVal1.m_fR - a_rVal2.m_fR), std::fabs(a_rVal1.m_fG - a_rVal2.m_fG)),
                     std::fmax(std::fabs(a_rVal1.m_fB - a_rVal2.m_fB), std::fabs(a_rVal1.m_fA - a_rVal2.m_fA)));
}

std::string _Hexa(const zCColor& a_rVal)
{
    zCTString<char> sOut;
    a_rVal.GetToHexa(sOut);
    return std::string(sOut.GetBuffer(), sOut.GetLength());
}
} // namespace

TEST(Color, HsvAndHslEdgeValues)
{
    float fH, fS, fV;
    zCColor(0, 0, 1, 1).GetToHSV(fH, fS, fV);
    EXPECT_FLOAT_EQ(fH, 0.6666667f);
    EXPECT_EQ(fS, 1.0f);
    EXPECT_EQ(fV, 1.0f);
    zCColor oBlue(0.5f, 0.5f, 0.5f, 0.25f);
    oBlue.SetFromHSV(fH, fS, fV);
    EXPECT_NEAR(oBlue.m_fR, 0.0f, 1e-6f);
    EXPECT_NEAR(oBlue.m_fG, 0.0f, 1e-6f);
    EXPECT_EQ(oBlue.m_fB, 1.0f);
    EXPECT_EQ(oBlue.m_fA, 0.25f); // alpha untouched

    zCColor(1, 0, 0.5f, 1).GetToHSV(fH, fS, fV);
    EXPECT_FLOAT_EQ(fH, 0.9166667f); // the wrapped sector 5.5
    zCColor(0.3f, 0.3f, 0.3f, 1).GetToHSV(fH, fS, fV);
    EXPECT_EQ(fH, 0.0f);
    EXPECT_EQ(fS, 0.0f);
    EXPECT_FLOAT_EQ(fV, 0.3f);

    zCColor oColor;
    oColor.SetFromHSV(1.0f, 1.0f, 1.0f); // a full turn is red
    EXPECT_EQ(oColor, zCColor(1, 0, 0, 1));
    oColor.SetFromHSV(0.5f, 0.0f, 0.4f);
    EXPECT_EQ(oColor, zCColor(0.4f, 0.4f, 0.4f, 1));

    float fL;
    zCColor(0.5f, 0.5f, 0.5f, 1).GetToHSL(fH, fS, fL);
    EXPECT_EQ(fH, 0.0f);
    EXPECT_EQ(fS, 0.0f);
    EXPECT_EQ(fL, 0.5f);
    zCColor(1, 0, 0, 1).GetToHSL(fH, fS, fL);
    EXPECT_EQ(fH, 0.0f);
    EXPECT_EQ(fS, 1.0f);
    EXPECT_EQ(fL, 0.5f);
    oColor.SetFromHSL(0.0f, 1.0f, 0.5f);
    EXPECT_EQ(oColor.m_fR, 1.0f);
    EXPECT_EQ(oColor.m_fG, 0.0f);
    EXPECT_NEAR(oColor.m_fB, 0.0f, 1e-6f);
    for (const float fAnyHue : {0.0f, 0.3f, 1.0f})
    {
        oColor.SetFromHSL(fAnyHue, 0.0f, 0.25f);
        EXPECT_EQ(oColor, zCColor(0.25f, 0.25f, 0.25f, 1));
    }
}

// Every colour of a grid goes to each model and back.
TEST(Color, HsvAndHslRoundTrips)
{
    float fWorstHsv = 0.0f, fWorstHsl = 0.0f;
    for (zUInt uR = 0; uR <= 20; ++uR)
        for (zUInt uG = 0; uG <= 20; ++uG)
            for (zUInt uB = 0; uB <= 20; ++uB)
            {
                const zCColor oColor(uR / 20.0f, uG / 20.0f, uB / 20.0f, 0.5f);
                float fH, fS, fX;
                zCColor oBack(0, 0, 0, 0.5f);
                oColor.GetToHSV(fH, fS, fX);
                oBack.SetFromHSV(fH, fS, fX);
                fWorstHsv = std::fmax(fWorstHsv, _MaxDifference(oColor, oBack));
                oColor.GetToHSL(fH, fS, fX);
                oBack.SetFromHSL(fH, fS, fX);
                fWorstHsl = std::fmax(fWorstHsl, _MaxDifference(oColor, oBack));
            }
    EXPECT_LE(fWorstHsv, c_fRoundTripTolerance);
    EXPECT_LE(fWorstHsl, c_fRoundTripTolerance);
}

TEST(Color, LightnessKeepsHueAndSaturation)
{
    zCColor oColor(0.8f, 0.4f, 0.2f, 0.7f);
    float fH, fS, fL, fH2, fS2, fL2;
    oColor.GetToHSL(fH, fS, fL);
    oColor.SetLight(0.3f);
    oColor.GetToHSL(fH2, fS2, fL2);
    EXPECT_NEAR(fH2, fH, 1e-6f);
    EXPECT_NEAR(fS2, fS, 1e-6f);
    EXPECT_NEAR(fL2, 0.3f, 1e-6f);
    EXPECT_EQ(oColor.m_fA, 0.7f);
}

TEST(Color, HexadecimalText)
{
    EXPECT_EQ(_Hexa(zCColor(1, 0.5f, 0, 1)), "ff7f00ff");
    EXPECT_EQ(_Hexa(zCColor(2, -1, 0, 1)), "ff0000ff");

    zCColor oColor(0.2f, 0.2f, 0.2f, 0.2f);
    oColor.SetFromHexa("ff000080");
    EXPECT_EQ(oColor.m_fR, 1.0f);
    EXPECT_EQ(oColor.m_fG, 0.0f);
    EXPECT_FLOAT_EQ(oColor.m_fA, 0.5019608f);
    oColor.SetFromHexa("00ff00");
    EXPECT_EQ(oColor, zCColor(0, 1, 0, 1));
    // Fewer than three fields change nothing but the clamp.
    oColor = zCColor(2.0f, 0.5f, -1.0f, 0.25f);
    oColor.SetFromHexa("12");
    EXPECT_EQ(oColor, zCColor(1, 0.5f, 0, 0.25f));
    oColor.SetFromHexa("");
    EXPECT_EQ(oColor, zCColor(1, 0.5f, 0, 0.25f));
}

TEST(Color, ArithmeticAndClamping)
{
    zCColor oColor(0.8f, 0.2f, 0, 1);
    oColor /= 0.5f;
    EXPECT_EQ(oColor, zCColor(1, 0.4f, 0, 1));
    oColor = zCColor(-0.5f, 0.5f, 2, 1);
    oColor /= 2.0f; // no lower bound
    EXPECT_EQ(oColor, zCColor(-0.25f, 0.25f, 1, 0.5f));
    oColor *= 2.0f;
    EXPECT_EQ(oColor, zCColor(-0.5f, 0.5f, 2, 1));
    zCColor oClamped;
    oColor.GetClamped(oClamped);
    EXPECT_EQ(oClamped, zCColor(0, 0.5f, 1, 1));

    EXPECT_FALSE(oColor.IsNear(oColor, 0.0f));
    EXPECT_TRUE(zCColor(0.1f, 0.1f, 0.1f, 0.1f).IsNear(zCColor(0.15f, 0.1f, 0.1f, 0.1f), 0.06f));
    EXPECT_FALSE(zCColor(0.1f, 0.1f, 0.1f, 0.1f).IsNear(zCColor(0.13f, 0.13f, 0.1f, 0.1f), 0.05f));

    zCColor oNormalized;
    float fScale;
    zCColor(4, 2, 1, 0.5f).GetNormalizedHdr(oNormalized, fScale);
    EXPECT_EQ(oNormalized, zCColor(1, 0.5f, 0.25f, 0.5f));
    EXPECT_EQ(fScale, 4.0f);
    zCColor(0.5f, 1, 0, 3).GetNormalizedHdr(oNormalized, fScale);
    EXPECT_EQ(oNormalized, zCColor(0.5f, 1, 0, 3));
    EXPECT_EQ(fScale, 1.0f);

    zCColor oResult;
    zCColor(0.25f, 0.5f, 1, 0.3f).ApplyPower(oResult, 2.0f);
    EXPECT_EQ(oResult, zCColor(0.0625f, 0.25f, 1, 0.3f));
    zCColor(0.34f, 0.16f, 0, 1).ToLinear(oResult);
    EXPECT_NEAR(oResult.m_fR, std::pow(0.34, 2.2), 1e-6);
    zCColor oGamma;
    oResult.ToGamma(oGamma);
    EXPECT_NEAR(oGamma.m_fR, 0.34f, 1e-6f);
    EXPECT_NEAR(oGamma.m_fG, 0.16f, 1e-6f);
}

TEST(Color, Interpolations)
{
    alignas(16) zCColor aoColors[3] = {zCColor(0, 0, 0, 1), zCColor(1, 0.5f, 0, 0), zCColor()};
    aoColors[2].LerpAligned16(aoColors[0], aoColors[1], 0.25f);
    EXPECT_EQ(aoColors[2], zCColor(0.25f, 0.125f, 0, 0.75f));
    EXPECT_EQ(zCColor::Lerp(aoColors[0], aoColors[1], 2.0f), zCColor(2, 1, 0, -1)); // t unclamped

    zCColor oResult;
    oResult.BilinearLerp(zCColor(0, 0, 0, 0), zCColor(1, 0, 0, 0), zCColor(0, 1, 0, 0), zCColor(1, 1, 1, 1), 0.5f,
                         0.5f);
    EXPECT_EQ(oResult, zCColor(0.5f, 0.5f, 0.25f, 0.25f));

    zCExpectAssertions oExpect;
    zCColor* pMisaligned = reinterpret_cast<zCColor*>(reinterpret_cast<char*>(&aoColors[0]) + 4);
    oResult.LerpAligned16(*pMisaligned, aoColors[1], 0.0f);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "zIsAligned(&a_rcVal1, 16)");
}

TEST(Color, PackedForms)
{
    const zCColor4u oPacked(0x80FF4000u);
    EXPECT_EQ(oPacked, zCColor4u(0x00, 0x40, 0xFF, 0x80));
    EXPECT_EQ(zCColor4u(1, 2, 3, 4).GetPacked(), 0x04030201u);

    zCColor oColor;
    oColor.SetFromPacked(0x80FF4000u);
    EXPECT_EQ(oColor.m_fR, 0.0f);
    EXPECT_EQ(oColor.m_fG, 64.0f * (1.0f / 255.0f));
    EXPECT_EQ(oColor.m_fB, 1.0f);
    oColor.SetFromColor4u(oPacked, 0.5f);
    EXPECT_EQ(oColor.m_fA, 0.5f);

    // No clamping: 1.5 gives 382, whose low byte is 126.
    zCColor4u oOut;
    zCColor(1.5f, 0.5f, -0.0f, 1).GetToColor4u(oOut);
    EXPECT_EQ(oOut, zCColor4u(126, 127, 0, 255));
    EXPECT_EQ(zFloatToByteTruncated(-1.0f), 0xFF);
    EXPECT_EQ(zFloatToByteTruncated(NAN), 0);
    EXPECT_EQ(zFloatToByteTruncated(1e30f), 0);
}

TEST(Color, PackedFormHasRedInTheLowestByte)
{
    zCColor4u oOut;
    zCColor(1.0f, 0.0f, 0.0f, 1.0f).GetToColor4u(oOut);
    EXPECT_EQ(oOut.GetPacked(), 0xFF0000FFu);
    zCColor(0.5f, 0.5f, 0.5f, 0.5f).GetToColor4u(oOut); // 127.5 truncated
    EXPECT_EQ(oOut.GetPacked(), 0x7F7F7F7Fu);
}

TEST(Color, ByteColours)
{
    zCColor4u oGrey(255, 255, 255, 7);
    oGrey.SetGrey();
    EXPECT_EQ(oGrey, zCColor4u(255, 255, 255, 7));
    oGrey = zCColor4u(0, 255, 0, 7);
    oGrey.SetGrey();
    EXPECT_EQ(oGrey, zCColor4u(183, 183, 183, 7));
    EXPECT_EQ(zCColor4u(9, 3, 200, 1).GetMin(), 1);
    EXPECT_EQ(zCColor4u(9, 3, 200, 250).GetMax(), 250);

    // The tables against the formula, and their documented ends.
    zCColor4u oResult;
    for (zUInt uByte = 0; uByte < 256; ++uByte)
    {
        const zCColor4u oSource{zUInt8(uByte), zUInt8(uByte), zUInt8(uByte), 42};
        oResult.ToGamma(oSource);
        ASSERT_EQ(oResult.m_uR, zUInt8(std::floor(255.0 * std::pow(uByte / 255.0, 1 / 2.2)))) << uByte;
        ASSERT_EQ(oResult.m_uA, 42);
        oResult.ToLinear(oSource);
        ASSERT_EQ(oResult.m_uB, zUInt8(std::floor(255.0 * std::pow(uByte / 255.0, 2.2)))) << uByte;
    }
    oResult.ToGamma(zCColor4u(1, 2, 3, 4));
    EXPECT_EQ(oResult, zCColor4u(20, 28, 33, 4));
    oResult.ToLinear(zCColor4u(20, 21, 255, 4));
    EXPECT_EQ(oResult, zCColor4u(0, 1, 255, 4));
    oResult.ApplyPower(zCColor4u(255, 51, 0, 9), 2.0f);
    EXPECT_EQ(oResult, zCColor4u(255, 10, 0, 9));

    oResult.Lerp(zCColor4u(0, 100, 255, 0), zCColor4u(255, 200, 0, 255), 0.5f);
    EXPECT_EQ(oResult, zCColor4u(127, 150, 127, 127));
    oResult.BilinearLerp(zCColor4u(0, 0, 0, 0), zCColor4u(255, 0, 0, 0), zCColor4u(0, 255, 0, 0),
                         zCColor4u(255, 255, 255, 255), 0.5f, 0.5f);
    EXPECT_EQ(oResult, zCColor4u(127, 127, 63, 63));
}

TEST(Color, IndexedColoursAndMisuse)
{
    EXPECT_EQ(zCColor::GetIndexedColor(27), zCColor(1, 1, 1, 1));
    zCColor::GetIndexedColor(3) = zCColor(1, 0, 0, 1);
    EXPECT_EQ(zCColor::GetIndexedColor(3), zCColor(1, 0, 0, 1));
    zCColor::GetIndexedColor(3) = zCColor();

    zCExpectAssertions oExpect;
    EXPECT_EQ(&zCColor::GetIndexedColor(28), &zCColor::GetIndexedColor(0));
    zCColor oColor;
    oColor.SetFromHSV(1.5f, 0.5f, -0.5f);
    oColor.SetFromHSL(0.5f, 2.0f, 0.5f);
    float fH, fS, fV;
    zCColor(2, 0, 0, 1).GetToHSV(fH, fS, fV);
    oColor /= 0.0f;
    const std::vector<std::string> vsExpected = {"a_uIndex < c_uIndexedColorsCount",
                                                 "zIsClamped01(a_fH)",
                                                 "zIsClamped01(a_fV)",
                                                 "zIsClamped01(a_fS)",
                                                 "zIsClamped01(m_fR)",
                                                 "zIsClamped01(a_rfV)",
                                                 "a_fVal != 0.0f"};
    ASSERT_EQ(oExpect.Count(), vsExpected.size());
    for (zUInt uIndex = 0; uIndex < vsExpected.size(); ++uIndex)
        EXPECT_EQ(oExpect[uIndex].m_sWritten, vsExpected[uIndex]);
}

namespace
{
// The BT.601 video-range conversion in double precision, rounded.
zUInt8 _Reference(double a_dVal)
{
    return zUInt8(std::lround(std::fmin(255.0, std::fmax(0.0, a_dVal))));
}
} // namespace

TEST(Color, Yuv420Frames)
{
    // A 5 x 5 frame: the odd last row and column are left alone.
    constexpr zUInt32 c_uWidth = 5, c_uHeight = 5, c_uYStride = 8, c_uChromaStride = 4, c_uOutStride = 24;
    std::mt19937 oRandom(9);
    std::vector<zUInt8> vu8Y(c_uYStride * c_uHeight), vu8Cb(c_uChromaStride * 3), vu8Cr(c_uChromaStride * 3);
    for (auto* pvPlane : {&vu8Y, &vu8Cb, &vu8Cr})
        for (zUInt8& ru8Byte : *pvPlane)
            ru8Byte = zUInt8(oRandom());
    vu8Y[0] = 16;
    vu8Y[1] = 235;
    vu8Cb[0] = vu8Cr[0] = 128;

    std::vector<zUInt8> vu8Out(c_uOutStride * c_uHeight, 0xEE);
    zConvertYuv420ToRgba(vu8Out.data(), vu8Y.data(), vu8Cb.data(), vu8Cr.data(), c_uWidth, c_uHeight, c_uOutStride,
                         c_uYStride, c_uChromaStride);
    EXPECT_EQ(zCColor4u(vu8Out[0], vu8Out[1], vu8Out[2], vu8Out[3]), zCColor4u(0, 0, 0, 255));
    EXPECT_EQ(zCColor4u(vu8Out[4], vu8Out[5], vu8Out[6], vu8Out[7]), zCColor4u(255, 255, 255, 255));
    for (zUInt32 uRow = 0; uRow < c_uHeight; ++uRow)
        for (zUInt32 uColumn = 0; uColumn < c_uOutStride / 4; ++uColumn)
        {
            const zUInt8* pu8Pixel = &vu8Out[uRow * c_uOutStride + uColumn * 4];
            if (uRow >= 4 || uColumn >= 4)
            {
                EXPECT_EQ(zCColor4u(pu8Pixel[0], pu8Pixel[1], pu8Pixel[2], pu8Pixel[3]).GetPacked(), 0xEEEEEEEEu)
                    << uRow << " " << uColumn;
                continue;
            }
            const double dY = 1.164383 * (vu8Y[uRow * c_uYStride + uColumn] - 16);
            const double dCb = vu8Cb[(uRow / 2) * c_uChromaStride + uColumn / 2] - 128.0;
            const double dCr = vu8Cr[(uRow / 2) * c_uChromaStride + uColumn / 2] - 128.0;
            EXPECT_NEAR(pu8Pixel[0], _Reference(dY + 1.596027 * dCr), 1) << uRow << " " << uColumn;
            EXPECT_NEAR(pu8Pixel[1], _Reference(dY - 0.391762 * dCb - 0.812968 * dCr), 1) << uRow << " " << uColumn;
            EXPECT_NEAR(pu8Pixel[2], _Reference(dY + 2.017232 * dCb), 1) << uRow << " " << uColumn;
            EXPECT_EQ(pu8Pixel[3], 255);
        }

    std::vector<zUInt8> vu8Copy(c_uOutStride * c_uHeight, 0xEE);
    zCopyYuv420ToRgba(vu8Copy.data(), vu8Y.data(), vu8Cb.data(), vu8Cr.data(), c_uWidth, c_uHeight, c_uOutStride,
                      c_uYStride, c_uChromaStride);
    const zUInt8* pu8Pixel = &vu8Copy[3 * c_uOutStride + 3 * 4]; // row 3, column 3
    EXPECT_EQ(zCColor4u(pu8Pixel[0], pu8Pixel[1], pu8Pixel[2], pu8Pixel[3]),
              zCColor4u(vu8Y[3 * c_uYStride + 3], vu8Cb[c_uChromaStride + 1], vu8Cr[c_uChromaStride + 1], 255));

    // A single row is not a frame.
    std::vector<zUInt8> vu8Untouched(c_uOutStride, 0xEE);
    zConvertYuv420ToRgba(vu8Untouched.data(), vu8Y.data(), vu8Cb.data(), vu8Cr.data(), c_uWidth, 1, c_uOutStride,
                         c_uYStride, c_uChromaStride);
    EXPECT_EQ(vu8Untouched, std::vector<zUInt8>(c_uOutStride, 0xEE));
}

TEST(Color, Yuv420TwoPlanes)
{
    // 3 x 2 pixels: two chroma pairs per row pair, the second for the odd column.
    const zUInt8 au8Y[6] = {1, 2, 3, 4, 5, 6};
    const zUInt8 au8Chroma[4] = {10, 11, 20, 21};
    zUInt8 au8Out[24] = {};
    zCopyYuv420TwoPlanesToRgba(au8Out, au8Y, au8Chroma, 3, 2);
    const zUInt8 au8Expected[24] = {1, 10, 11, 255, 2, 10, 11, 255, 3, 20, 21, 255,
                                    4, 10, 11, 255, 5, 10, 11, 255, 6, 20, 21, 255};
    EXPECT_EQ(std::vector<zUInt8>(au8Out, au8Out + 24), std::vector<zUInt8>(au8Expected, au8Expected + 24));
}

TEST(Color, MidGreyIsWrittenIntoTheColourGiven)
{
    zCColor oColor(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(&zSetMidGrey(oColor), &oColor);
    EXPECT_EQ(oColor.m_fR, 0.5f);
    EXPECT_EQ(oColor.m_fG, 0.5f);
    EXPECT_EQ(oColor.m_fB, 0.5f);
    EXPECT_EQ(oColor.m_fA, 1.0f);
}
