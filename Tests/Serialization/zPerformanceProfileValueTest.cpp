#include "Files/zCMemoryTextStream.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zPlatform.h"
#include "Reflection/zCMetaClassLister.h"
#include "Reflection/zIMetaField.h"
#include "Serialization/zCPerformanceProfileValue.h"
#include "Serialization/zSerializationTestRoundTrip.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
using zSMode = zSPerformanceProfileUiMode;

std::string _TakeError()
{
    zCTString<char> sText;
    zErrorStatus::AppendErrorText(sText);
    _zSilentError();
    return sText.GetBuffer();
}

template <class T, class V>
void _SetEntries(T& a_rValue, const std::vector<V>& a_rvEntries)
{
    for (zUInt uIndex = 0; uIndex < 13; ++uIndex)
        a_rValue.m_atValues[uIndex] = a_rvEntries[uIndex];
}

template <class T, class V>
std::vector<V> _GetEntries(const T& a_rValue)
{
    std::vector<V> vEntries;
    for (zUInt uIndex = 0; uIndex < 13; ++uIndex)
        vEntries.push_back(a_rValue.m_atValues[uIndex]);
    return vEntries;
}

// Records the questions asked and gives one answer to all.
struct zSAnswers
{
    static inline std::vector<std::string> ms_vsMessages;
    static inline zPlatform::zSMessageBoxSelect::EType ms_eAnswer = zPlatform::zSMessageBoxSelect::Yes;
    static zPlatform::zSMessageBoxSelect::EType Answer(const zCTStr<char>& a_rsMessage, const zCTStr<char>& a_rsTitle)
    {
        EXPECT_EQ(std::string(zCTString<char>(a_rsTitle).GetBuffer()), "Performance profile mode change");
        ms_vsMessages.push_back(zCTString<char>(a_rsMessage).GetBuffer());
        return ms_eAnswer;
    }
};

class zCPerformanceProfileModeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zSAnswers::ms_vsMessages.clear();
        zSAnswers::ms_eAnswer = zPlatform::zSMessageBoxSelect::Yes;
        zPlatform::SetMessageBoxAnswerFunction(&zSAnswers::Answer);
    }
    void TearDown() override { zPlatform::SetMessageBoxAnswerFunction(nullptr); }
};
} // namespace

TEST(zPerformanceProfileValueTest, ApplyUiModeSpreadsTheLeadingValues)
{
    zCBoolPerformanceProfileValue oBool(false);
    oBool.m_atValues[0] = true;
    zCFloatPerformanceProfileValue oFloat(0.0f);
    _SetEntries(oFloat, std::vector<float>{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Mode Single (0 after construction): entry 0 everywhere.
    oBool.ApplyUiMode();
    EXPECT_EQ((_GetEntries<zCBoolPerformanceProfileValue, bool>(oBool)), std::vector<bool>(13, true));

    zCFloatPerformanceProfileValue oCopy(oFloat);
    EXPECT_EQ((_GetEntries<zCFloatPerformanceProfileValue, float>(oCopy)),
              (_GetEntries<zCFloatPerformanceProfileValue, float>(oFloat)));
    oFloat.SetUiMode(zSMode::eTiers); // the user's default answer is Yes
    EXPECT_EQ((_GetEntries<zCFloatPerformanceProfileValue, float>(oFloat)),
              (std::vector<float>{1, 2, 3, 3, 2, 3, 1, 3, 1, 1, 3, 3, 3}));
    // Individual keeps everything.
    zCIntPerformanceProfileValue oInt(0);
    _SetEntries(oInt, std::vector<zInt32>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    zCIntPerformanceProfileValue oIndividual(oInt);
    oIndividual.SetUiMode(zSMode::ePerProfile);
    oIndividual.ApplyUiMode();
    EXPECT_EQ((_GetEntries<zCIntPerformanceProfileValue, zInt32>(oIndividual)),
              (_GetEntries<zCIntPerformanceProfileValue, zInt32>(oInt)));
}

TEST(zPerformanceProfileValueTest, TierSettersWriteTheirProfilesOnly)
{
    struct zSCase
    {
        void (zCIntPerformanceProfileValue::*m_pfSet)(const zInt32&);
        std::vector<zInt32> m_viExpected;
    } aCases[] = {
        {&zCIntPerformanceProfileValue::SetLowTier, {5, 0, 0, 0, 0, 0, 5, 0, 5, 5, 0, 0, 0}},
        {&zCIntPerformanceProfileValue::SetMediumTier, {0, 5, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0}},
        {&zCIntPerformanceProfileValue::SetHighTier, {0, 0, 5, 5, 0, 5, 0, 5, 0, 0, 5, 5, 5}},
        {&zCIntPerformanceProfileValue::SetSingle, std::vector<zInt32>(13, 5)},
    };
    for (const zSCase& rCase : aCases)
    {
        zCIntPerformanceProfileValue oValue; // zero filled
        oValue.SetUiMode(zSMode::ePerProfile);
        (oValue.*rCase.m_pfSet)(5);
        EXPECT_EQ((_GetEntries<zCIntPerformanceProfileValue, zInt32>(oValue)), rCase.m_viExpected);
        EXPECT_EQ(oValue.GetUiMode(), zSMode::ePerProfile);
    }
    // An entry of the value itself as the argument: its old value everywhere.
    zCUIntPerformanceProfileValue oUInt(1u);
    oUInt.m_atValues[12] = 9u;
    oUInt.SetSingle(oUInt.m_atValues[12]);
    EXPECT_EQ((_GetEntries<zCUIntPerformanceProfileValue, zUInt32>(oUInt)), std::vector<zUInt32>(13, 9u));
    oUInt.m_atValues[8] = 4u;
    oUInt.SetLowTier(oUInt.m_atValues[8]);
    EXPECT_EQ(oUInt.GetLowTier(), 4u);
    EXPECT_EQ(&oUInt.GetLowTier(), &oUInt.GetSingle());
    EXPECT_EQ(oUInt.m_atValues[9], 4u);
}

TEST(zPerformanceProfileValueTest, GetCurrentFollowsTheCurrentProfile)
{
    zCFloatPerformanceProfileValue oValue(0.0f);
    for (zUInt uIndex = 0; uIndex < 13; ++uIndex)
        oValue.m_atValues[uIndex] = float(uIndex) * 10.0f;
    const zSPerformanceProfile::EType eSaved = zSPerformanceProfile::GetCurrent();
    for (zSPerformanceProfile::EType eProfile :
         {zSPerformanceProfile::ePC_High, zSPerformanceProfile::eXSeries_X, zSPerformanceProfile::eSwitch_Docked})
    {
        zSPerformanceProfile::SetCurrent(eProfile);
        EXPECT_EQ(oValue.GetCurrent(), float(eProfile) * 10.0f);
    }
    zSPerformanceProfile::SetCurrent(eSaved);
}

TEST_F(zCPerformanceProfileModeTest, ALossyChangeIsAskedFirst)
{
    // Equal within each tier, different between tiers.
    zCIntPerformanceProfileValue oValue(0);
    oValue.SetUiMode(zSMode::ePerProfile); // nothing to lose: no question
    oValue.SetLowTier(1);
    oValue.SetMediumTier(2);
    oValue.SetHighTier(3);
    oValue.SetUiMode(zSMode::eTiers);
    EXPECT_TRUE(zSAnswers::ms_vsMessages.empty());
    EXPECT_EQ(oValue.GetUiMode(), zSMode::eTiers);

    zSAnswers::ms_eAnswer = zPlatform::zSMessageBoxSelect::No;
    oValue.SetUiMode(zSMode::eUnique);
    ASSERT_EQ(zSAnswers::ms_vsMessages.size(), 1u);
    EXPECT_EQ(zSAnswers::ms_vsMessages[0], "Changing performance profile mode from Tiers to Single may cause a data "
                                           "loss.\nDo you want to proceed ?");
    EXPECT_EQ(oValue.GetUiMode(), zSMode::eTiers);
    EXPECT_EQ(oValue.GetHighTier(), 3);

    zSAnswers::ms_eAnswer = zPlatform::zSMessageBoxSelect::Yes;
    oValue.SetUiMode(zSMode::eUnique);
    EXPECT_EQ(zSAnswers::ms_vsMessages.size(), 2u);
    EXPECT_EQ(oValue.GetUiMode(), zSMode::eUnique);
    EXPECT_EQ((_GetEntries<zCIntPerformanceProfileValue, zInt32>(oValue)), std::vector<zInt32>(13, 1));
}

TEST_F(zCPerformanceProfileModeTest, NaNEntriesAlwaysDiffer)
{
    zCFloatPerformanceProfileValue oValue(1.0f);
    EXPECT_FALSE(oValue.WouldLoseData(zSMode::eUnique));
    oValue.m_atValues[5] = std::nanf("");
    EXPECT_TRUE(oValue.WouldLoseData(zSMode::eUnique));
    EXPECT_TRUE(oValue.WouldLoseData(zSMode::eTiers));
    EXPECT_FALSE(oValue.WouldLoseData(zSMode::ePerProfile));
    // A NaN leader is compared with its tier only.
    zCFloatPerformanceProfileValue oLeader(1.0f);
    oLeader.m_atValues[2] = std::nanf("");
    oLeader.SetHighTier(oLeader.m_atValues[2]);
    EXPECT_TRUE(oLeader.WouldLoseData(zSMode::eTiers));
    zCFloatPerformanceProfileValue oAlone(1.0f);
    oAlone.m_atValues[1] = std::nanf("");
    oAlone.m_atValues[4] = 1.0f;
    EXPECT_TRUE(oAlone.WouldLoseData(zSMode::eTiers));
    oAlone.m_atValues[1] = 2.0f;
    oAlone.m_atValues[4] = 2.0f;
    EXPECT_FALSE(oAlone.WouldLoseData(zSMode::eTiers));
}

TEST(zPerformanceProfileValueTest, RoundTripKeepsEntriesAndMode)
{
    zCFloatPerformanceProfileValue oValue(0.5f);
    oValue.SetUiMode(zSMode::ePerProfile);
    oValue.m_atValues[12] = -3.25f;
    _zRoundTripBothFormats(oValue,
                           [&](const zCFloatPerformanceProfileValue& a_rLoaded)
                           {
                               EXPECT_EQ(a_rLoaded.GetUiMode(), zSMode::ePerProfile);
                               EXPECT_EQ((_GetEntries<zCFloatPerformanceProfileValue, float>(a_rLoaded)),
                                         (_GetEntries<zCFloatPerformanceProfileValue, float>(oValue)));
                           });
    zCBoolPerformanceProfileValue oBool(true);
    oBool.SetUiMode(zSMode::eTiers);
    oBool.m_atValues[9] = false;
    _zRoundTripBothFormats(oBool,
                           [&](const zCBoolPerformanceProfileValue& a_rLoaded)
                           {
                               EXPECT_EQ(a_rLoaded.GetUiMode(), zSMode::eTiers);
                               EXPECT_FALSE(a_rLoaded.m_atValues[9]);
                               EXPECT_TRUE(a_rLoaded.m_atValues[8]);
                           });
}

namespace
{
// The text of a saved value, with the class version of the value interface and
// the stored mode replaced.
std::string _SavedText(const zIPerformanceProfileValue& a_rValue)
{
    zCMemoryTextStream oStream;
    EXPECT_TRUE(zISerializable::SaveContentToTextStream(a_rValue, oStream).IsSuccess());
    return oStream.m_sBuffer.GetBuffer();
}

zCStatus _LoadText(zISerializable& a_rObject, const std::string& a_sText)
{
    zCMemoryTextStream oStream;
    oStream.m_sBuffer = zCTString<char>(a_sText.c_str());
    return zISerializable::LoadContentFromTextStream(a_rObject, oStream);
}
} // namespace

namespace
{
// A saved value whose version of the value interface is 1.1 (no mode stored).
std::string _OldText(const std::vector<zInt32>& a_rviEntries)
{
    zCIntPerformanceProfileValue oValue(0);
    _SetEntries(oValue, a_rviEntries);
    std::string sText = _SavedText(oValue);
    sText.replace(sText.find("(1.2)"), 5, "(1.1)");
    sText.erase(sText.find("i|=0\n"), 5);
    return sText;
}
} // namespace

TEST(zPerformanceProfileValueTest, DataWithoutModeDerivesIt)
{
    const struct
    {
        std::vector<zInt32> m_viEntries;
        zSMode::EType m_eMode;
    } aCases[] = {
        {std::vector<zInt32>(13, 4), zSMode::eUnique},
        {{1, 2, 3, 3, 2, 3, 1, 3, 1, 1, 3, 3, 3}, zSMode::eTiers},
        // The High tier differs in entry 12 only.
        {{1, 2, 3, 3, 2, 3, 1, 3, 1, 1, 3, 3, 4}, zSMode::ePerProfile},
    };
    for (const auto& rCase : aCases)
    {
        zCIntPerformanceProfileValue oLoaded(9);
        oLoaded.SetUiMode(zSMode::ePerProfile);
        ASSERT_TRUE(_LoadText(oLoaded, _OldText(rCase.m_viEntries)).IsSuccess()) << _TakeError();
        EXPECT_EQ(oLoaded.GetUiMode(), rCase.m_eMode);
        EXPECT_EQ((_GetEntries<zCIntPerformanceProfileValue, zInt32>(oLoaded)), rCase.m_viEntries);
    }
}

TEST(zPerformanceProfileValueTest, AModeOutOfRangeIsALoadError)
{
    std::string sText = _SavedText(zCIntPerformanceProfileValue(3));
    sText.replace(sText.find("i|=0\n"), 5, "i|=7\n");
    zCIntPerformanceProfileValue oLoaded(1);
    ASSERT_TRUE(_LoadText(oLoaded, sText).IsFailure());
    const std::string sError = _TakeError();
    EXPECT_NE(sError.find("Enum loaded value (7) is out of enum range [0..3["), std::string::npos) << sError;
    EXPECT_NE(sError.find("Error 0 attribute loading"), std::string::npos) << sError;
    EXPECT_NE(sError.find("Error loading parent class zIPerformanceProfileValue"), std::string::npos) << sError;
    EXPECT_EQ(oLoaded.GetUiMode(), zSMode::eUnique);
}

TEST(zPerformanceProfileValueTest, OldDataWithTheSectionAsParentLoads)
{
    std::string sText = _OldText(std::vector<zInt32>(13, 6));
    sText.replace(sText.find("zIPerformanceProfileValue[1941663](1.1)"), 39,
                  "zIApplicationSettingsSection[1941778](1.0)");
    sText.replace(sText.find("(1.0)<[1941663]"), 15, "(1.0)<[1941778]");
    zCIntPerformanceProfileValue oLoaded(1);
    ASSERT_TRUE(_LoadText(oLoaded, sText).IsSuccess()) << _TakeError();
    EXPECT_EQ(oLoaded.GetSingle(), 6);
    EXPECT_EQ(oLoaded.GetUiMode(), zSMode::eUnique);
}

TEST(zPerformanceProfileValueTest, ReflectionDescribesEntriesAndTiers)
{
    const zIMetaClass* pClass = zCMetaClassLister::GrabInstance().TryFindMetaClass(320094806);
    ASSERT_NE(pClass, nullptr);
    EXPECT_EQ(pClass, &zCUIntPerformanceProfileValue::MetaClass());
    EXPECT_EQ(std::string(pClass->GetLabel().GetBuffer()), "UInt performance profile value");
    EXPECT_TRUE(zIPerformanceProfileValue::MetaClass().IsAbstract());
    EXPECT_EQ(zIPerformanceProfileValue::MetaClass().GetVersion().m_u16Minor, 2u);
    const zIMetaClass& rBool = zCBoolPerformanceProfileValue::MetaClass();
    const zIMetaField* pEntry = rBool.FindField(328094805 + 8, true);
    ASSERT_NE(pEntry, nullptr);
    EXPECT_EQ(std::string(pEntry->GetName().GetBuffer()), "m_atValues[8]");
    EXPECT_EQ(std::string(pEntry->GetLabel().GetBuffer()), "Switch_Handheld");
    // Through the reflected members: an entry, then a tier.
    zCBoolPerformanceProfileValue oValue(false);
    zCVariant oTrue;
    oTrue.SetCopy<bool>(true);
    pEntry->SetValue(&oValue, oTrue);
    EXPECT_TRUE(oValue.m_atValues[8]);
    EXPECT_FALSE(oValue.m_atValues[9]);
    const zIMetaField* pHigh = rBool.FindField(328094805 + 15, true);
    ASSERT_NE(pHigh, nullptr);
    EXPECT_EQ(std::string(pHigh->GetName().GetBuffer()), "GetHighTier/SetHighTier");
    pHigh->SetValue(&oValue, oTrue);
    EXPECT_EQ((_GetEntries<zCBoolPerformanceProfileValue, bool>(oValue)),
              (std::vector<bool>{false, false, true, true, false, true, false, true, true, false, true, true, true}));
}
