#include "Math/zCColorRamp.h"
#include "Math/zCFloatRamp.h"
#include "Support/zTestAssert.h"
#include "zMathTestUtils.h"

#include <cstdlib>
#include <set>

namespace
{
// Piecewise-linear reference over sorted keys, clamped at both ends.
float _ReferenceEval(const std::vector<std::pair<float, float>>& a_vKeys, float a_fX)
{
    if (a_fX <= a_vKeys.front().first)
        return a_vKeys.front().second;
    for (zSizeT stIndex = 1; stIndex < a_vKeys.size(); ++stIndex)
    {
        const auto& [fX0, fY0] = a_vKeys[stIndex - 1];
        const auto& [fX1, fY1] = a_vKeys[stIndex];
        if (a_fX < fX1)
        {
            const float fT = (a_fX - fX0) / (fX1 - fX0);
            return (1.0f - fT) * fY0 + fT * fY1;
        }
    }
    return a_vKeys.back().second;
}
} // namespace

TEST(Ramps, EmptyAndConstantRampsAnswerEverywhere)
{
    EXPECT_EQ(zCFloatRamp().EvalAt(3.0f), 0.0f);
    EXPECT_EQ(zCVec2Ramp().EvalAt(-3.0f), zCVec2(0, 0));
    EXPECT_EQ(zCColorRamp().EvalAt(0.5f), zCColor(1, 1, 1, 1));

    zCFloatRamp oRamp;
    oRamp.SetKey(0.4f, 7.0f);
    for (float fX : {-1e30f, 0.0f, 0.4f, 9.0f})
        EXPECT_EQ(oRamp.EvalAt(fX), 7.0f);
    oRamp.SetKey(0.8f, 7.0f);
    oRamp.SetKey(-2.0f, 7.0f);
    EXPECT_EQ(oRamp._ComputeEvalFunction(), oRamp._ComputeEvalFunction());
    EXPECT_EQ(oRamp.EvalAt(0.6f), 7.0f);
    oRamp.SetKey(0.8f, 8.0f); // existing position: value only
    EXPECT_EQ(oRamp.GetKeysCount(), 3u);
    EXPECT_EQ(oRamp.EvalAt(0.6f), 7.5f);
}

TEST(Ramps, TwoKeysClampOutsideAndCoverInside)
{
    zCColorRamp oRamp;
    const zCColor oA(0, 0, 0, 1), oB(1, 0.5f, 0, 0);
    oRamp.SetKey(1.0f, oB);
    oRamp.SetKey(0.0f, oA);
    EXPECT_EQ(oRamp.EvalAt(-5.0f), oA);
    EXPECT_EQ(oRamp.EvalAt(7.0f), oB);
    EXPECT_EQ(oRamp.EvalAt(0.25f), zCColor(0.25f, 0.125f, 0.0f, 0.75f));
    EXPECT_EQ(oRamp.EvalAt(0.0f), oA);
    EXPECT_EQ(oRamp.EvalAt(1.0f), oB);

    oRamp.SetValidRange(0.0f, 1.0f); // now covering
    EXPECT_EQ(oRamp.EvalAt(0.25f), zCColor(0.25f, 0.125f, 0.0f, 0.75f));
    EXPECT_EQ(oRamp.EvalAt(1.0f), oB);
    zCExpectAssertions oExpect;
    oRamp.EvalAt(1.5f);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "zIsClamped(m_fValidRangeMin, a_fKey, m_fValidRangeMax)");
    EXPECT_EQ(oExpect[0].Operand("a_fKey"), "1.5");
    EXPECT_EQ(oExpect[0].Operand("m_fValidRangeMax"), "1");
}

TEST(Ramps, EveryRoutineMatchesTheReference)
{
    // Key counts 2 to 6, covering or not, sampled at, between and outside the keys.
    for (zUInt uCount = 2; uCount <= 6; ++uCount)
    {
        for (bool bCovered : {false, true})
        {
            zCFloatRamp oRamp;
            std::vector<std::pair<float, float>> vKeys;
            for (zUInt uKey = 0; uKey < uCount; ++uKey)
            {
                const float fX = float(uKey) / float(uCount - 1) * (uKey % 2 ? 1.1f : 1.0f) - 0.2f * float(uKey == 0);
                const float fY = float((uKey * 7) % 5) - 2.0f;
                vKeys.emplace_back(fX, fY);
                oRamp.SetKey(fX, fY);
            }
            std::sort(vKeys.begin(), vKeys.end());
            const float fMin = bCovered ? vKeys.front().first : -10.0f;
            const float fMax = bCovered ? vKeys.back().first : 10.0f;
            oRamp.SetValidRange(fMin, fMax);
            std::vector<float> vfSamples = {fMin, fMax};
            for (const auto& [fX, fY] : vKeys)
                vfSamples.insert(vfSamples.end(), {fX, fX + 0.01f, fX - 0.01f});
            for (float fX = -3.0f; fX <= 3.0f; fX += 0.0625f)
                vfSamples.push_back(fX);
            for (float fX : vfSamples)
            {
                if (!zIsClamped(fMin, fX, fMax))
                    continue;
                EXPECT_NEAR(oRamp.EvalAt(fX), _ReferenceEval(vKeys, fX), 2e-6f)
                    << uCount << " keys, covered " << bCovered << ", at " << fX;
            }
            for (const auto& [fX, fY] : vKeys)
                EXPECT_EQ(oRamp.EvalAt(fX), fY) << "at key " << fX;
        }
    }
}

TEST(Ramps, ThreeKeysAndMoreOutsideTheKeys)
{
    zCFloatRamp oRamp;
    oRamp.SetKey(0.0f, 1.0f);
    oRamp.SetKey(0.5f, 3.0f);
    oRamp.SetKey(1.0f, 11.0f);
    EXPECT_EQ(oRamp.EvalAt(0.25f), 2.0f);
    EXPECT_EQ(oRamp.EvalAt(0.75f), 7.0f);
    EXPECT_EQ(oRamp.EvalAt(-1.0f), 1.0f);
    EXPECT_EQ(oRamp.EvalAt(2.0f), 11.0f);
    oRamp.SetKey(2.0f, -1.0f);
    EXPECT_EQ(oRamp.EvalAt(3.0f), -1.0f);
    EXPECT_EQ(oRamp.EvalAt(-3.0f), 1.0f);
    EXPECT_EQ(oRamp.EvalAt(1.5f), 5.0f);

    // A NaN position evaluates without reading past the keys.
    zCExpectAssertions oExpect;
    oRamp.SetValidRange(0.0f, 2.0f);
    oRamp.EvalAt(std::nanf(""));
    EXPECT_EQ(oExpect.Count(), 1u);
    oRamp.SetKey(std::nanf(""), 1.0f);
    EXPECT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oRamp.GetKeysCount(), 4u);
}

TEST(Ramps, KeyEditsCopiesAndClear)
{
    zCFloatRamp oRamp;
    oRamp.SetValidRange(0.0f, 1.0f);
    oRamp.SetKey(0.0f, 0.0f);
    oRamp.SetKey(1.0f, 1.0f);
    oRamp.SetKey(0.5f, 0.0f);
    oRamp.SetKey(0.25f, 0.5f);
    const zCFloatRamp oCopy(oRamp);
    EXPECT_EQ(oCopy.EvalAt(0.375f), 0.25f);
    oRamp.RemoveKey(0.25f);
    EXPECT_EQ(oRamp.GetKeysCount(), 3u);
    EXPECT_EQ(oRamp.GetKey(1).m_tKey, 0.5f);
    EXPECT_EQ(oCopy.GetKeysCount(), 4u); // deep copy
    EXPECT_NE(oCopy.FindKey(0.25f), nullptr);
    EXPECT_EQ(oRamp.FindKey(0.25f), nullptr);

    zCFloatRamp oAssigned;
    oAssigned = oCopy;
    EXPECT_EQ(oAssigned.EvalAt(0.375f), 0.25f);

    zCExpectAssertions oExpect;
    oRamp.RemoveKey(0.3f);
    EXPECT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oRamp.GetKeysCount(), 3u);

    oRamp.Clear();
    EXPECT_EQ(oRamp.GetKeysCount(), 0u);
    EXPECT_EQ(oRamp.GetValidRangeMin(), 0.0f);
    EXPECT_EQ(oRamp.GetValidRangeMax(), 1.0f);
    EXPECT_EQ(oRamp.EvalAt(0.5f), 0.0f);
}

TEST(Ramps, NearestKeyPicksTheCloserNeighbour)
{
    zCVec2Ramp oRamp;
    oRamp.SetKey(0.25f, zCVec2(1, 5));
    oRamp.SetKey(0.75f, zCVec2(4, 2));
    float fKey = -1.0f;
    EXPECT_TRUE(oRamp.GetNearestKey(0.5f, 0.25f, &fKey));
    EXPECT_EQ(fKey, 0.25f); // half-way picks the lower key
    EXPECT_FALSE(oRamp.GetNearestKey(0.5f, 0.125f, &fKey));
    EXPECT_TRUE(oRamp.GetNearestKey(0.6f, 0.2f, &fKey));
    EXPECT_EQ(fKey, 0.75f);
    EXPECT_TRUE(oRamp.GetNearestKey(0.0f, 0.25f, nullptr));
    EXPECT_FALSE(oRamp.GetNearestKey(1.1f, 0.25f, nullptr));
    EXPECT_TRUE(oRamp.GetNearestKey(0.9f, 0.25f, &fKey));
    EXPECT_EQ(fKey, 0.75f);
    EXPECT_EQ(oRamp.GetMaxValue(), zCVec2(4, 5));
    EXPECT_EQ(zCVec2Ramp().GetMaxValue(), zCVec2(zCt::fMin, zCt::fMin));

    zCExpectAssertions oExpect;
    oRamp._FindNearestKey(0.5f, -1.0f);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_fHalfRange >= 0.0f");
}

TEST(Ramps, MaximaAndRandomPicks)
{
    zCFloatRamp oRamp;
    EXPECT_EQ(oRamp.GetMaxValue(), zCt::fMin);
    oRamp.SetKey(0.0f, -3.0f);
    oRamp.SetKey(1.0f, -0.5f);
    oRamp.SetKey(2.0f, -2.0f);
    EXPECT_EQ(oRamp.GetMaxValue(), -0.5f);

    zCFloatRamp oLine;
    oLine.SetKey(0.0f, 0.0f);
    oLine.SetKey(1.0f, 1000.0f);
    std::srand(11);
    std::set<float> oValues;
    for (zInt32 iDraw = 0; iDraw < 3000; ++iDraw)
    {
        const float fVal = oLine.EvalAtRand();
        EXPECT_TRUE(fVal >= 0.0f && fVal < 999.5f);
        EXPECT_NEAR(fVal, std::round(fVal), 1e-3f);
        oValues.insert(fVal);
    }
    EXPECT_GT(oValues.size(), 900u);

    zCExpectAssertions oExpect;
    oLine.SetValidRange(2.0f, 3.0f);
    oLine.EvalAtRand();
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "zIsClamped(m_fValidRangeMin, fTime, m_fValidRangeMax)");
}

TEST(Ramps, KeysStoredOutOfOrderAreReadWithinTheKeys)
{
    // Keys as a loader could store them, out of order: evaluation stays on the keys.
    zCFloatRamp oRamp;
    for (zInt32 iKey = 0; iKey < 6; ++iKey)
        oRamp.SetKey(float(iKey), float(iKey * 10));
    auto& rFirst = const_cast<zCFloatRamp::zSKey&>(oRamp.GetKey(1));
    auto& rSecond = const_cast<zCFloatRamp::zSKey&>(oRamp.GetKey(4));
    std::swap(rFirst, rSecond);
    for (bool bCovered : {false, true})
    {
        oRamp.SetValidRange(bCovered ? 0.0f : -10.0f, bCovered ? 5.0f : 10.0f); // recomputes the routine
        for (float fX = -10.0f; fX <= 10.0f; fX += 0.125f)
        {
            if (!zIsClamped(oRamp.GetValidRangeMin(), fX, oRamp.GetValidRangeMax()))
                continue;
            const float fVal = oRamp.EvalAt(fX);
            EXPECT_TRUE(fVal >= -40.0f && fVal <= 90.0f) << fX; // within the keys' extrapolation
        }
    }
    for (float fX = -1.0f; fX <= 6.0f; fX += 0.25f)
        oRamp.GetNearestKey(fX, 0.5f, nullptr); // any answer, read within the keys
}
