#include "Math/zCA16B15NormalQuantizer.h"
#include "Math/zCQuaternionAxisAngleQuantizer.h"
#include "Math/zCTimeCurve.h"
#include "Math/zCVecLinearQuantizer.h"
#include "Support/zTestAssert.h"
#include "zMathTestUtils.h"

#include <cmath>

using namespace zMathTest;

TEST(FloatQuantizer, SetsItsStepsFromTheCalibration)
{
    const zCFloatQuantizer oByte(zCFloatQuantizerCalibration(0.0f, 1.0f), 256);
    EXPECT_EQ(oByte.GetValMax(), 255u);
    EXPECT_EQ(oByte.GetQuantumsCount(), 256u);
    EXPECT_FLOAT_EQ(oByte.GetQuantum(), 1.0f / 255.0f);
    EXPECT_EQ(oByte.GetInvQuantum(), 255.0f);
    EXPECT_EQ(oByte.Quantize(0.5f), 128u);
    EXPECT_FLOAT_EQ(oByte.Dequantize(128), 0.5019608f);
    EXPECT_EQ(oByte.Quantize(1.0f), 255u);
    EXPECT_EQ(oByte.Quantize(2.0f), 255u);
    EXPECT_EQ(oByte.QuantizeClamped(-5.0f), 0u);
    EXPECT_EQ(oByte.QuantizeClamped(std::nanf("")), 0u);

    const zCFloatQuantizer oTen(zCFloatQuantizerCalibration(0.0f, 10.0f), 11);
    EXPECT_EQ(oTen.Quantize(2.5f), 3u); // half up
    EXPECT_EQ(oTen.Quantize(2.4f), 2u);

    const zCFloatQuantizer oFlat(zCFloatQuantizerCalibration(3.0f, 3.0f), 100);
    EXPECT_EQ(oFlat.GetQuantum(), 0.0f);
    EXPECT_EQ(oFlat.GetInvQuantum(), 0.0f);
    EXPECT_EQ(oFlat.QuantizeClamped(2.0f), 0u);
    EXPECT_EQ(oFlat.Quantize(3.0f), 99u);
    EXPECT_EQ(oFlat.Dequantize(42), 3.0f);

    EXPECT_EQ(zCFloatQuantizer().Dequantize(0), 0.0f);
}

TEST(FloatQuantizer, EveryCodeRoundTripsAndErrorsStayWithinHalfAStep)
{
    struct zSCase
    {
        float m_fMin, m_fMax;
        zUInt32 m_uCount;
    };
    const zSCase aCases[] = {{0.0f, 1.0f, 256}, {-1.0f, 1.0f, 65535}, {-1.0f, 1.0f, 32767}, {-30.0f, 70.0f, 1000}};
    for (const zSCase& rCase : aCases)
    {
        const zCFloatQuantizer oQuantizer(zCFloatQuantizerCalibration(rCase.m_fMin, rCase.m_fMax), rCase.m_uCount);
        for (zUInt32 uCode = 0; uCode < rCase.m_uCount; ++uCode)
            ASSERT_EQ(oQuantizer.Quantize(oQuantizer.Dequantize(uCode)), uCode) << rCase.m_uCount;
        const float fBound = oQuantizer.GetQuantum() * 0.5f * 1.001f;
        for (zInt32 iDraw = 0; iDraw < 20000; ++iDraw)
        {
            const float fVal = Uniform(rCase.m_fMin, rCase.m_fMax);
            ASSERT_LE(oQuantizer.ComputeError(fVal), fBound) << fVal;
        }
    }
    EXPECT_EQ(g_oSigned15FloatQuantizer.QuantizeClamped(1.0f), 32766u);
    EXPECT_EQ(g_oSigned15FloatQuantizer.QuantizeClamped(0.0f), 16383u);
    EXPECT_EQ(g_oSigned15FloatQuantizer.Dequantize(16383), 0.0f);
    EXPECT_EQ(g_oUnitFloatQuantizer.QuantizeClamped(1.0f), 65534u);
    EXPECT_EQ(g_oSigned16FloatQuantizer.GetInvQuantum(), 32767.0f);
    EXPECT_EQ(g_oSigned15FloatQuantizer.GetInvQuantum(), 16383.0f);

    // 32-bit codes: the top of the range never computes past the largest code.
    for (float fMax : {1.0f, 3.0f, 1000.0f})
    {
        const zCFloatQuantizer oWide(zCFloatQuantizerCalibration(-1.0f, fMax), zCt::uMax);
        float fVal = fMax;
        for (zInt32 iStep = 0; iStep < 64; ++iStep)
        {
            fVal = std::nextafter(fVal, -1.0f);
            ASSERT_LE(oWide.Quantize(fVal), zCt::uMax - 1u) << fVal;
        }
        EXPECT_EQ(oWide.Quantize(fMax), zCt::uMax - 1u);
    }
}

TEST(FloatQuantizer, CalibrationAndItsChecks)
{
    zCFloatQuantizerCalibration oCalib;
    EXPECT_EQ(oCalib.m_fRangeMin, 3.4028235e38f);
    EXPECT_EQ(oCalib.m_fRangeMax, -3.4028235e38f);
    oCalib.Extend(0.5f);
    EXPECT_EQ(oCalib.m_fRangeMin, 0.5f);
    EXPECT_EQ(oCalib.m_fRangeMax, 0.5f);
    oCalib.Extend(-1.0f);
    EXPECT_EQ(oCalib.m_fRangeMin, -1.0f);
    oCalib.Reset();
    EXPECT_EQ(oCalib.m_fRangeMin, 3.4028235e38f);

    EXPECT_FLOAT_EQ(zCFloatQuantizerCalibration(0, 1).ComputeErrorForQuantumsCount(256), 1.0f / 510.0f);
    EXPECT_EQ(zCFloatQuantizerCalibration(0, 1).ComputeQuantumsCountForError(0.01f), 51u);
    EXPECT_EQ(zCFloatQuantizerCalibration(-1, 1).ComputeQuantumsCountForError(0.001f), 1001u);

    zCExpectAssertions oExpect;
    zCFloatQuantizer oQuantizer(zCFloatQuantizerCalibration(1.0f, 0.0f), 2);
    EXPECT_TRUE(oExpect.Has("a_rCalib.m_fRangeMin <= a_rCalib.m_fRangeMax"));
    EXPECT_TRUE(oExpect.Has("a_uQuantumsCount > 2"));
    oExpect.Clear();
    oQuantizer.Set(zCFloatQuantizerCalibration(0.0f, 1.0f), 0); // a count that wraps
    EXPECT_EQ(oQuantizer.Quantize(0.5f), 2147483648u);
    oExpect.Clear();
    zCFloatQuantizer oByte(zCFloatQuantizerCalibration(0.0f, 1.0f), 256);
    EXPECT_EQ(oByte.Dequantize(300), 1.0f);
    EXPECT_TRUE(oExpect.Has("a_uVal <= m_uValMax"));
    zCFloatQuantizerCalibration(0, 1).ComputeQuantumsCountForError(0.0f);
    EXPECT_TRUE(oExpect.Has("a_fError > zCt::fInvEpsilon"));
    zCFloatQuantizerCalibration(2, 1).ComputeErrorForQuantumsCount(10);
    EXPECT_TRUE(oExpect.Has("m_fRangeMin <= m_fRangeMax"));
}

TEST(VecQuantizers, AxesQuantizeIndependently)
{
    zCVec2QuantizerCalibration oCalib;
    const zCVec2 av2Points[] = {zCVec2(0, 0), zCVec2(1, 2)};
    oCalib.Extend(av2Points, 2);
    zCVec2LinearQuantizer oQuantizer;
    oQuantizer.Set(oCalib, 65535);
    zUInt16 au16Codes[2];
    oQuantizer.Quantize(av2Points[1], au16Codes);
    EXPECT_EQ(au16Codes[0], 65534u);
    EXPECT_EQ(au16Codes[1], 65534u);
    EXPECT_EQ(oQuantizer.Dequantize(au16Codes), zCVec2(1, 2));
    oQuantizer.Quantize(av2Points[0], au16Codes);
    EXPECT_EQ(oQuantizer.Dequantize(au16Codes), zCVec2(0, 0));

    oQuantizer.Set(oCalib, 3, 5);
    EXPECT_EQ(oQuantizer.GetAxis(0).GetValMax(), 2u);
    EXPECT_EQ(oQuantizer.GetAxis(1).GetValMax(), 4u);
    oQuantizer.SetForError(oCalib, 0.01f);
    EXPECT_EQ(oQuantizer.GetAxis(0).GetQuantumsCount(), 51u);
    EXPECT_EQ(oQuantizer.GetAxis(1).GetQuantumsCount(), 101u);

    zCVec3LinearQuantizer oVec3;
    oVec3.Set(zCVec3QuantizerCalibration(zCVec3(-1, 0, 10), zCVec3(1, 4, 20)), 256);
    zUInt8 au8Codes[3];
    oVec3.Quantize(zCVec3(0, 2, 30), au8Codes);
    EXPECT_EQ(au8Codes[0], 128u);
    EXPECT_EQ(au8Codes[1], 128u);
    EXPECT_EQ(au8Codes[2], 255u);
    const zCVec3 v3Back = oVec3.Dequantize(au8Codes);
    EXPECT_NEAR(v3Back.m_fY, 2.0f, 4.0f / 255.0f);
    EXPECT_EQ(v3Back.m_fZ, 20.0f);
}

TEST(NormalQuantizer, PacksTwoComponentsAndTheThirdSign)
{
    zCA16B15NormalQuantizer oQuantizer;
    EXPECT_EQ(oQuantizer.QuantizePacked(zCVec3(0, 0, 1)), 0x3FFF7FFFu);
    EXPECT_EQ(oQuantizer.DequantizePacked(0x3FFF7FFFu), zCVec3(0, 0, 1));
    zUInt16 au16Words[2];
    oQuantizer.Quantize(zCVec3(0, 0, -1), au16Words);
    EXPECT_EQ(au16Words[0], 32767u);
    EXPECT_EQ(au16Words[1], 49151u);
    oQuantizer.Quantize(zCVec3(0, 0, -0.0f), au16Words);
    EXPECT_EQ(au16Words[1], 49151u); // -0 is negative
    const zCVec3 v3Back = oQuantizer.DequantizePacked(oQuantizer.QuantizePacked(zCVec3(0.6f, 0.0f, 0.8f)));
    EXPECT_NEAR(v3Back.m_fX, 0.6f, 3.1e-5f);
    EXPECT_NEAR(v3Back.m_fY, 0.0f, 3.1e-5f);
    EXPECT_NEAR(v3Back.m_fZ, 0.8f, 3.1e-5f);
    EXPECT_EQ(oQuantizer.QuantizePacked(zCVec3::Null), 0x3FFF7FFFu);

    for (zInt32 iDraw = 0; iDraw < 2000; ++iDraw)
    {
        zCVec3 v3Normal = RandomUnitVec3();
        zCVec3 v3Sums(zAbs(v3Normal.m_fX), zAbs(v3Normal.m_fY), zAbs(v3Normal.m_fZ));
        oQuantizer.ChooseComponents(v3Sums);
        const zCVec3 v3Round = oQuantizer.DequantizePacked(oQuantizer.QuantizePacked(v3Normal * 3.0f));
        ASSERT_NEAR((v3Round - v3Normal).GetNorm(), 0.0f, 1e-4f) << Text<char>(v3Normal);
    }
}

TEST(NormalQuantizer, ComponentChoiceAndIndexTable)
{
    zCA16B15NormalQuantizer oQuantizer;
    oQuantizer.ChooseComponents(zCVec3(10, 2, 5));
    EXPECT_EQ(oQuantizer.GetAComponent(), 1u);
    EXPECT_EQ(oQuantizer.GetBComponent(), 2u);
    EXPECT_EQ(oQuantizer.GetCComponent(), 0u);
    oQuantizer.ChooseComponents(zCVec3(1, 1, 1));
    EXPECT_EQ(oQuantizer.GetAComponent(), 0u);
    EXPECT_EQ(oQuantizer.GetBComponent(), 1u);
    EXPECT_EQ(oQuantizer.GetCComponent(), 2u);
    EXPECT_EQ(_zA16B15FindCComponent(2, 0), 1u);
    EXPECT_EQ(_zA16B15FindCComponent(0, 2), 1u);
    EXPECT_EQ(_zA16B15FindCComponent(1, 2), 0u);

    zCExpectAssertions oExpect;
    oQuantizer.Set(1, 1);
    EXPECT_TRUE(oExpect.Has("a_uAComponent != a_uBComponent"));
    oQuantizer.Set(3, 0);
    EXPECT_TRUE(oExpect.Has("a_uAComponent < 3"));
    EXPECT_EQ(oQuantizer.GetCComponent(), 2u); // unchanged
}

TEST(AxisAngleQuantizer, RotationsComeBack)
{
    const zCQuaternionAxisAngleQuantizer oQuantizer;
    zUInt16 au16Codes[4];
    oQuantizer.Quantize(zCQuaternion(0.0f, 0.7071068f, 0.0f, 0.7071068f), au16Codes);
    EXPECT_EQ(au16Codes[0], 32767u);
    EXPECT_EQ(au16Codes[1], 65534u);
    EXPECT_EQ(au16Codes[2], 32767u);
    EXPECT_EQ(au16Codes[3], 49150u);
    const zCQuaternion qBack = oQuantizer.Dequantize(au16Codes);
    EXPECT_TRUE(SameRotation(qBack, glm::quat(0.7071068f, 0.0f, 0.7071068f, 0.0f), 1e-4f));

    oQuantizer.Quantize(zCQuaternion(), au16Codes);
    EXPECT_EQ(au16Codes[3], 32767u);
    EXPECT_TRUE(SameRotation(oQuantizer.Dequantize(au16Codes), glm::quat(1, 0, 0, 0), 1e-6f));

    // A turn too small to normalise its axis the usual way keeps its direction.
    const zCQuaternion qSmall(0.0f, std::sin(0.001f), 0.0f, std::cos(0.001f));
    oQuantizer.Quantize(qSmall, au16Codes);
    EXPECT_TRUE(SameRotation(oQuantizer.Dequantize(au16Codes), ToGlm(qSmall), 1e-4f));

    for (zInt32 iDraw = 0; iDraw < 500; ++iDraw)
    {
        zCQuaternion qVal = RandomRotation();
        if (qVal.m_fW < 0.0f)
            qVal = zCQuaternion(-qVal.m_fX, -qVal.m_fY, -qVal.m_fZ, -qVal.m_fW);
        oQuantizer.Quantize(qVal, au16Codes);
        ASSERT_TRUE(SameRotation(oQuantizer.Dequantize(au16Codes), ToGlm(qVal), 3e-4f));
    }
}

TEST(TimeCurve, BoundsFollowTheKeys)
{
    zCTimeCurve oCurve;
    EXPECT_EQ(oCurve.GetKeysCount(), 0u);
    oCurve.RecomputeBounds();
    EXPECT_EQ(oCurve.GetBoundsMin(), zCVec3::Null);
    oCurve.AddKey(2.0f, zCVec3(1, 2, 3));
    EXPECT_EQ(oCurve.GetBoundsMin(), zCVec3(1, 2, 3));
    EXPECT_EQ(oCurve.GetBoundsMax(), zCVec3(1, 2, 3));
    oCurve.AddKey(1.0f, zCVec3(-1, 5, 0));
    oCurve.AddKey(3.0f, zCVec3(0, 3, 1));
    EXPECT_EQ(oCurve.GetBoundsMin(), zCVec3(-1, 2, 0));
    EXPECT_EQ(oCurve.GetBoundsMax(), zCVec3(1, 5, 3));
    EXPECT_EQ(oCurve.GetKey(0).m_fTime, 2.0f); // insertion order
    EXPECT_EQ(oCurve.GetKey(1).m_fTime, 1.0f);

    oCurve.SetKeyPosition(1, zCVec3(0, 0, 0), false);
    EXPECT_EQ(oCurve.GetBoundsMin(), zCVec3(-1, 2, 0)); // stale on purpose
    EXPECT_EQ(oCurve.GetKey(1).m_fTime, 1.0f);
    oCurve.SetKeyPosition(2, zCVec3(0, 3, 1), true);
    EXPECT_EQ(oCurve.GetBoundsMin(), zCVec3(0, 0, 0));
    EXPECT_EQ(oCurve.GetBoundsMax(), zCVec3(1, 3, 3));

    zCExpectAssertions oExpect;
    oCurve.SetKeyPosition(3, zCVec3(9, 9, 9), true);
    EXPECT_TRUE(oExpect.Has("a_uIndex < m_vKeys.GetLength()"));
    EXPECT_EQ(oCurve.GetBoundsMax(), zCVec3(1, 3, 3));
}
