// The modifier tree: transitions and their weights, the weight handed down to
// children, the order of the walk and the dropping of faded-out modifiers.

#include "Basis/zICameraModifier.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Records the weights it is applied with, and its name in a shared journal.
class zCRecordingModifier : public zCCameraModifier
{
public:
    zCRecordingModifier(std::vector<std::string>* a_pvsJournal = nullptr, const char* a_szName = "")
        : m_pvsJournal(a_pvsJournal), m_szName(a_szName)
    {
    }
    void Apply(const zSTime&, zCCamera&, float a_fWeight) override
    {
        m_vfWeights.push_back(a_fWeight);
        if (m_pvsJournal != nullptr)
            m_pvsJournal->push_back(m_szName);
    }

    std::vector<float> m_vfWeights;
    std::vector<std::string>* m_pvsJournal;
    const char* m_szName;
};

const zSTime c_oFrame(0.1f, 1.0f);

void _Run(zCCameraModifier& a_rRoot, zUInt a_uFrames, float a_fWeight = 1.0f)
{
    zCCamera oCamera;
    for (zUInt uFrame = 0; uFrame < a_uFrames; ++uFrame)
        a_rRoot.Update(c_oFrame, oCamera, a_fWeight);
}

void _ExpectWeights(const std::vector<float>& a_rvfWeights, const std::vector<float>& a_rvfExpected)
{
    ASSERT_EQ(a_rvfWeights.size(), a_rvfExpected.size());
    for (size_t uIndex = 0; uIndex < a_rvfWeights.size(); ++uIndex)
        EXPECT_NEAR(a_rvfWeights[uIndex], a_rvfExpected[uIndex], 1e-5f) << uIndex;
}
} // namespace

TEST(CameraModifierTest, LinearFadesInAndOutThenIsDropped)
{
    zCCameraModifier oRoot;
    zCRecordingModifier oModifier;
    oModifier.m_eTransitionMode = zECameraTransitionMode::Linear;
    oModifier.m_fTransitionDuration = 0.5f;
    oRoot.AddModifier(oModifier);
    _Run(oRoot, 6);
    _ExpectWeights(oModifier.m_vfWeights, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f});

    oModifier.m_vfWeights.clear();
    oModifier.m_bActive = false;
    _Run(oRoot, 4);
    _ExpectWeights(oModifier.m_vfWeights, {0.8f, 0.6f, 0.4f, 0.2f});
    // Down to 0 (the summed frame times leave a few ulps on the way), then dropped.
    zUInt uFrames = 0;
    while (oRoot.m_vpModifiers.IsNotEmpty() && uFrames < 3)
    {
        _Run(oRoot, 1);
        ++uFrames;
    }
    EXPECT_TRUE(oRoot.m_vpModifiers.IsEmpty());
    EXPECT_EQ(oModifier.m_fWeight, 0.0f);
    for (size_t uIndex = 4; uIndex < oModifier.m_vfWeights.size(); ++uIndex)
        EXPECT_LT(oModifier.m_vfWeights[uIndex], 1e-6f);
}

TEST(CameraModifierTest, WithoutTransitionAModifierActsAtItsWeightAndGoesOnceCleared)
{
    // None, and Linear without duration, which counts as None: no weight change, no assertion.
    for (const zECameraTransitionMode::EType eMode : {zECameraTransitionMode::None, zECameraTransitionMode::Linear})
    {
        zCCameraModifier oRoot;
        zCRecordingModifier oModifier;
        oModifier.m_eTransitionMode = eMode;
        if (eMode == zECameraTransitionMode::Linear)
            oModifier.m_fTransitionDuration = 0.0f;
        oModifier.m_fWeight = 0.75f;
        oRoot.AddModifier(oModifier);
        _Run(oRoot, 2);
        oModifier.m_bActive = false;
        _Run(oRoot, 1);
        _ExpectWeights(oModifier.m_vfWeights, {0.75f, 0.75f, 0.75f});
        EXPECT_EQ(oModifier.m_fTransitionTime, 0.0f);
        EXPECT_TRUE(oRoot.m_vpModifiers.IsEmpty()) << eMode;
    }
    // A cleared auto-remove keeps it.
    zCCameraModifier oRoot;
    zCRecordingModifier oKept;
    oKept.m_bActive = false;
    oKept.m_bAutoRemove = false;
    oRoot.AddModifier(oKept);
    _Run(oRoot, 2);
    EXPECT_EQ(oRoot.m_vpModifiers.GetLength(), 1u);
}

TEST(CameraModifierTest, EasedWeightsHalfwayAndAtTheEnds)
{
    struct zSCase
    {
        zECameraTransitionMode::EType m_eMode;
        float m_fTime;
        float m_fWeight;
    };
    const zSCase aCases[] = {
        {zECameraTransitionMode::Linear, 0.5f, 0.5f},         {zECameraTransitionMode::EaseIn, 0.5f, 0.29289322f},
        {zECameraTransitionMode::EaseOut, 0.5f, 0.70710677f}, {zECameraTransitionMode::EaseInOut, 0.5f, 0.5f},
        {zECameraTransitionMode::EaseIn, 1.0f, 1.0f},         {zECameraTransitionMode::EaseOut, 1.0f, 1.0f},
        {zECameraTransitionMode::EaseInOut, 1.0f, 1.0f},
    };
    for (const zSCase& rCase : aCases)
    {
        zCRecordingModifier oModifier;
        oModifier.m_eTransitionMode = rCase.m_eMode;
        oModifier.m_fTransitionTime = rCase.m_fTime;
        zCCamera oCamera;
        oModifier.Update(zSTime(0.0f, 0.0f), oCamera, 1.0f);
        EXPECT_NEAR(oModifier.m_fWeight, rCase.m_fWeight, 1e-6f) << rCase.m_eMode << " " << rCase.m_fTime;
    }
    // At 0 the eased modes give 0 and the modifier is not applied.
    zCRecordingModifier oModifier;
    oModifier.m_eTransitionMode = zECameraTransitionMode::EaseOut;
    zCCamera oCamera;
    oModifier.Update(zSTime(0.0f, 0.0f), oCamera, 1.0f);
    EXPECT_EQ(oModifier.m_fWeight, 0.0f);
    EXPECT_TRUE(oModifier.m_vfWeights.empty());
    // An unknown mode changes nothing.
    oModifier.m_eTransitionMode = zECameraTransitionMode::EType(9);
    oModifier.m_fWeight = 0.3f;
    oModifier.Update(c_oFrame, oCamera, 1.0f);
    EXPECT_EQ(oModifier.m_fWeight, 0.3f);
    EXPECT_EQ(oModifier.m_fTransitionTime, 0.0f);
}

TEST(CameraModifierTest, WeightsMultiplyDownTheTreeAndAFadedParentStillAdvancesItsChildren)
{
    std::vector<std::string> vsJournal;
    zCCameraModifier oRoot;
    zCRecordingModifier oParent(&vsJournal, "parent"), oFirst(&vsJournal, "first"), oSecond(&vsJournal, "second"),
        oGrandChild(&vsJournal, "grandchild"), oLater(&vsJournal, "later");
    oParent.m_fWeight = 0.5f;
    oFirst.m_fWeight = 0.5f;
    oRoot.AddModifier(oParent);
    oParent.AddModifier(oFirst);
    oParent.AddModifier(oSecond);
    oFirst.AddModifier(oGrandChild);
    oRoot.AddModifier(oLater);
    _Run(oRoot, 1, 0.8f);
    EXPECT_EQ(vsJournal, (std::vector<std::string>{"parent", "first", "grandchild", "second", "later"}));
    _ExpectWeights(oParent.m_vfWeights, {0.4f});
    _ExpectWeights(oFirst.m_vfWeights, {0.2f});
    _ExpectWeights(oGrandChild.m_vfWeights, {0.2f});
    _ExpectWeights(oSecond.m_vfWeights, {0.4f});

    // A parent at weight 0, kept: nobody below it acts, but transitions run.
    vsJournal.clear();
    oParent.m_fWeight = 0.0f;
    oSecond.m_eTransitionMode = zECameraTransitionMode::Linear;
    _Run(oRoot, 3);
    EXPECT_EQ(vsJournal, (std::vector<std::string>{"later", "later", "later"}));
    EXPECT_NEAR(oSecond.m_fTransitionTime, 0.3f, 1e-6f);
    EXPECT_NEAR(oSecond.m_fWeight, 0.3f, 1e-6f);
}

TEST(CameraModifierTest, ChangingTheDurationKeepsTheProgress)
{
    zCRecordingModifier oModifier;
    oModifier.m_eTransitionMode = zECameraTransitionMode::Linear;
    oModifier.m_fTransitionTime = 0.5f;
    oModifier.SetTransitionDuration(2.0f);
    EXPECT_EQ(oModifier.m_fTransitionTime, 1.0f);
    zCCamera oCamera;
    oModifier.Update(zSTime(0.0f, 0.0f), oCamera, 1.0f);
    EXPECT_EQ(oModifier.m_fWeight, 0.5f);
    // From no duration the time stays.
    oModifier.m_fTransitionDuration = 0.0f;
    oModifier.SetTransitionDuration(4.0f);
    EXPECT_EQ(oModifier.m_fTransitionTime, 1.0f);
}

TEST(CameraModifierTest, StartAddsAndZeroIfNoTransitionRewinds)
{
    zCCameraModifier oRoot;
    zCRecordingModifier oFading, oAtOnce, oWithoutDuration;
    oFading.m_bActive = false;
    oFading.m_fWeight = 0.0f;
    oFading.m_eTransitionMode = zECameraTransitionMode::Linear;
    oFading.Start(oRoot, false);
    EXPECT_TRUE(oFading.m_bActive);
    EXPECT_FALSE(oFading.m_bAutoRemove);
    EXPECT_EQ(oFading.m_fTransitionTime, 0.0f);
    EXPECT_EQ(oFading.m_fWeight, 0.0f);
    oAtOnce.m_fTransitionDuration = 2.0f;
    oAtOnce.Start(oRoot, true);
    EXPECT_EQ(oAtOnce.m_fTransitionTime, 2.0f);
    EXPECT_EQ(oAtOnce.m_fWeight, 1.0f);
    oWithoutDuration.m_fTransitionDuration = 0.0f;
    oWithoutDuration.m_fWeight = 0.0f;
    oWithoutDuration.Start(oRoot, false);
    EXPECT_EQ(oWithoutDuration.m_fWeight, 1.0f);
    EXPECT_EQ(oRoot.m_vpModifiers.GetLength(), 3u);

    // Faded out but kept: Start brought it back without auto-remove.
    oFading.m_bActive = false;
    _Run(oRoot, 2);
    EXPECT_EQ(oRoot.m_vpModifiers.GetLength(), 3u);

    oWithoutDuration.ZeroIfNoTransition();
    EXPECT_EQ(oWithoutDuration.m_fWeight, 0.0f);
    EXPECT_EQ(oWithoutDuration.m_fTransitionTime, 0.0f);
    oAtOnce.ZeroIfNoTransition();
    EXPECT_EQ(oAtOnce.m_fWeight, 1.0f);
}

TEST(CameraModifierTest, AddingTwiceIsRefusedRemovingIsHarmlessAndTwoParentsUpdateTwice)
{
    zCCameraModifier oRoot, oOther;
    zCRecordingModifier oModifier;
    oRoot.AddModifier(oModifier);
    {
        zCExpectAssertions oExpect;
        oRoot.AddModifier(oModifier);
        ASSERT_EQ(oExpect.Count(), 1u);
        EXPECT_EQ(oExpect[0].m_sWritten, "m_vpModifiers.Contains(&a_rModifier) == false");
    }
    EXPECT_EQ(oRoot.m_vpModifiers.GetLength(), 1u);
    oOther.AddModifier(oModifier);
    oRoot.AddModifier(oOther);
    _Run(oRoot, 1);
    EXPECT_EQ(oModifier.m_vfWeights.size(), 2u);

    oRoot.RemoveModifier(oModifier);
    oRoot.RemoveModifier(oModifier);
    EXPECT_EQ(oRoot.m_vpModifiers.GetLength(), 1u);

    // A copy refers to the same children.
    const zCCameraModifier oCopy(oOther);
    ASSERT_EQ(oCopy.m_vpModifiers.GetLength(), 1u);
    EXPECT_EQ(oCopy.m_vpModifiers[0], &oModifier);
}

TEST(CameraModifierTest, ATransitionStepNeedsADuration)
{
    zCRecordingModifier oModifier;
    oModifier.m_fTransitionDuration = 0.0f;
    zCExpectAssertions oExpect;
    oModifier._UpdateTransitionTime(c_oFrame);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_fTransitionDuration > zCt::fInvEpsilon");
}

TEST(CameraModifierTest, TransitionModeNames)
{
    const char* const aszNames[] = {"None", "Linear", "EaseIn", "EaseOut", "EaseInOut"};
    for (zUInt uVal = 0; uVal < 5; ++uVal)
        EXPECT_STREQ(zECameraTransitionMode::GetName(uVal).GetBuffer(), aszNames[uVal]);
    zCExpectAssertions oExpect;
    zECameraTransitionMode::GetName(5);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uVal < zUInt(t_EnumStruct::_Count)");
}
