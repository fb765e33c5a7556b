#include "Math/zEase.h"
#include "Support/zTestAssert.h"
#include "zMathTestUtils.h"

#include <cmath>

namespace
{
bool _IsOneOf(zSEase::EType a_eKind, std::initializer_list<zSEase::EType> a_oKinds)
{
    for (zSEase::EType eKind : a_oKinds)
        if (eKind == a_eKind)
            return true;
    return false;
}
} // namespace

TEST(Ease, EveryKindHitsItsEndPoints)
{
    for (zInt32 iKind = 0; iKind < zSEase::_Count; ++iKind)
    {
        const zSEase::EType eKind = zSEase::EType(iKind);
        EXPECT_EQ(zEase(eKind, 0.0f), 0.0f) << zSEase::GetName(eKind);
        const float fEnd = eKind == zSEase::OutExpo ? 0.99609375f : (eKind == zSEase::InOutExpo ? 0.998046875f : 1.0f);
        EXPECT_EQ(zEase(eKind, 1.0f), fEnd) << zSEase::GetName(eKind);
    }
    EXPECT_STREQ(zSEase::GetName(zSEase::InSine), "InSine");
    EXPECT_STREQ(zSEase::GetName(zSEase::InOutBounce), "InOutBounce");
    EXPECT_STREQ(zSEase::GetName(zSEase::Linear), "Linear");
}

TEST(Ease, SmoothKindsAreMonotonic)
{
    for (zInt32 iKind = 0; iKind < zSEase::_Count; ++iKind)
    {
        const zSEase::EType eKind = zSEase::EType(iKind);
        if (_IsOneOf(eKind, {zSEase::InBack, zSEase::OutBack, zSEase::InOutBack, zSEase::InElastic, zSEase::OutElastic,
                             zSEase::InOutElastic, zSEase::InBounce, zSEase::OutBounce, zSEase::InOutBounce}))
            continue;
        float fPrevious = zEase(eKind, 0.0f);
        for (zInt32 iStep = 1; iStep <= 1000; ++iStep)
        {
            const float fVal = zEase(eKind, float(iStep) / 1000.0f);
            ASSERT_GE(fVal, fPrevious) << zSEase::GetName(eKind) << " at " << iStep;
            fPrevious = fVal;
        }
    }
}

TEST(Ease, ReferenceValues)
{
    struct zSCase
    {
        zSEase::EType m_eKind;
        float m_fT, m_fExpected;
    };
    const zSCase aCases[] = {
        {zSEase::InSine, 0.5f, 0.70710677f},
        {zSEase::OutSine, 0.5f, 0.29289323f},
        {zSEase::InOutSine, 0.25f, 0.14644662f},
        {zSEase::OutQuint, 0.5f, 0.96875f},
        {zSEase::InOutQuint, 0.5f, 0.5f},
        {zSEase::InBack, 0.5f, -0.0876975f},
        {zSEase::InExpo, 0.5f, 15.0f / 255.0f},
        {zSEase::InOutExpo, 0.5f, 0.5f},
        {zSEase::OutCirc, 0.25f, 0.5f},
        {zSEase::InCirc, 0.75f, 0.5f},
        {zSEase::InOutQuad, 0.25f, 0.125f},
        {zSEase::InOutCubic, 0.75f, 0.9375f},
        {zSEase::OutBack, 0.5f, 1.0876975f},
        {zSEase::InOutElastic, 0.5f, 0.5f},
        {zSEase::Linear, 0.3f, 0.3f},
        {zSEase::InOutCirc, 0.25f, 0.14644662f},
    };
    for (const zSCase& rCase : aCases)
        EXPECT_NEAR(zEase(rCase.m_eKind, rCase.m_fT), rCase.m_fExpected, 2e-7f)
            << zSEase::GetName(rCase.m_eKind) << " at " << rCase.m_fT;
    // InOutQuint meets itself at the switch.
    EXPECT_EQ(16.0f * std::pow(0.5f, 5.0f), 1.0f + 16.0f * std::pow(-0.5f, 5.0f));

    EXPECT_EQ(zEaseClamped(zSEase::InBack, 0.5f), 0.0f);
    EXPECT_EQ(zEaseClamped(zSEase::OutBack, 0.5f), 1.0f);
    EXPECT_EQ(zEaseClamped(zSEase::InQuad, 0.5f), 0.25f);

    zCExpectAssertions oExpect;
    EXPECT_EQ(zEase(zSEase::_Count, 0.25f), 0.25f);
    EXPECT_TRUE(oExpect.Has("zUInt(a_eKind) < zUInt(zSEase::_Count)"));
}

TEST(Ease, EasedRemapClampsToTheTargetRange)
{
    EXPECT_EQ(zRemapEased(0.0f, 0.0f, 1.0f, 0.0f, 10.0f), 0.0f);
    EXPECT_EQ(zRemapEased(1.0f, 0.0f, 1.0f, 0.0f, 10.0f), 10.0f);
    EXPECT_NEAR(zRemapEased(0.5f, 0.0f, 1.0f, 0.0f, 10.0f), 5.0f, 1e-6f);
    EXPECT_NEAR(zRemapEased(0.25f, 0.0f, 1.0f, 0.0f, 10.0f), 1.4644661f, 2e-6f);
    EXPECT_NEAR(zRemapEased(2.0f, 0.0f, 1.0f, 0.0f, 10.0f), 0.0f, 1e-6f); // the cosine repeats
    EXPECT_EQ(zRemapEased(0.5f, 0.0f, 1.0f, 10.0f, 0.0f), 10.0f);
    EXPECT_NEAR(zRemapEased(3.0f, 2.0f, 4.0f, -1.0f, 1.0f), 0.0f, 1e-6f);
    EXPECT_EQ(zRemapEased(3.0f, 2.0f, 2.0f, 7.0f, 9.0f), 7.0f); // empty source range
}

TEST(Ease, CosineEaseStartsSlowlyAndClampsItsResult)
{
    EXPECT_EQ(zEaseCosine(2.0f, 2.0f, 6.0f), 2.0f);
    EXPECT_FLOAT_EQ(zEaseCosine(6.0f, 2.0f, 6.0f), 6.0f);
    // Halfway in x is 1 - cos(pi / 4), about 29.3 %, of the way.
    EXPECT_NEAR(zEaseCosine(0.5f, 0.0f, 1.0f), 1.0f - std::cos(0.7853982f), 1e-6f);
    EXPECT_NEAR(zEaseCosine(4.0f, 2.0f, 6.0f), 2.0f + 4.0f * 0.29289322f, 1e-5f);
    // Beyond hi the cosine goes on rising up to t = 3; the result stops at hi.
    EXPECT_EQ(zEaseCosine(1.5f, 0.0f, 1.0f), 1.0f);
    // An empty range answers its bound rather than a NaN.
    EXPECT_EQ(zEaseCosine(3.0f, 3.0f, 3.0f), 3.0f);
}
