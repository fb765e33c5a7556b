#include "Kernel/zCTSingleton.h"
#include "Kernel/zCast.h"
#include "Kernel/zEnumStruct.h"
#include "Kernel/zSLanguage.h"
#include "Kernel/zSPlatform.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

namespace
{
struct zCFirstBase
{
    virtual ~zCFirstBase() = default;
    int m_iPadding = 0;
};

// The singleton base is not the first: the slot must hold the complete object.
class zCManager : public zCFirstBase, public zCTSingleton<zCManager, 0>
{
};

struct zSFruit
{
    enum EType : zInt32
    {
        Apple,
        Pear,
        Plum,
        _Count
    };
};
} // namespace

TEST(Singleton, OneRegisteredObjectPerSlot)
{
    zCManager oFirst;
    zCManager oSecond;
    oFirst.SetAsSingle();
    EXPECT_EQ(&zCManager::GetSingle(), &oFirst);
    EXPECT_EQ(static_cast<void*>(&zCManager::GrabSingle()), static_cast<void*>(&oFirst));
    EXPECT_TRUE(oFirst.IsSingle());
    EXPECT_FALSE(oSecond.IsSingle());

    zCExpectAssertions oExpect;
    oSecond.SetAsSingle();
    oSecond.UnsetAsSingle();
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "rpSingle == 0");
    EXPECT_EQ(oExpect[0].m_sWritten, "rpSingle == NULL");
    EXPECT_EQ(oExpect[1].m_sWritten, "rpSingle == static_cast<t_Type*>(this)");
    EXPECT_EQ(&zCManager::GetSingle(), &oFirst); // both refusals left the slot alone

    oSecond.UnsetAsSingleIfSet(); // quiet: not registered, nothing happens
    EXPECT_EQ(&zCManager::GetSingle(), &oFirst);
    oFirst.UnsetAsSingle();
    oSecond.SetAsSingle();
    EXPECT_EQ(&zCManager::GetSingle(), &oSecond);
    oSecond.UnsetAsSingleIfSet();
    EXPECT_EQ(zCManager::GetSinglePtr(), nullptr);
    EXPECT_EQ(oExpect.Count(), 2u);
}

TEST(EnumStruct, TablesAreReadByValueAndRangeChecked)
{
    static const int c_aiWeights[] = {10, 20, 30};
    EXPECT_EQ(zEnumStructArray<zSFruit>(zSFruit::Plum, c_aiWeights), 30);

    zCExpectAssertions oExpect;
    EXPECT_EQ(&zEnumStructArray<zSFruit>(zSFruit::_Count, c_aiWeights), &c_aiWeights[0]);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uVal < zUInt(t_EnumStruct::_Count)");
    EXPECT_EQ(oExpect[0].Operand("a_uVal"), "3");

    oExpect.Clear();
    EXPECT_EQ(zEnumStructCast<zSFruit>(2), zSFruit::Plum);
    EXPECT_EQ(oExpect.Count(), 0u);
    zEnumStructCast<zSFruit>(3);
    zEnumStructCast<zSFruit>(-1);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].Operand("a_szGreaterValueName"), "zInt(t_EnumStruct::_Count)");
    EXPECT_EQ(oExpect[1].Operand("a_szGreaterValueName"), "zInt(a_tVal)");
    EXPECT_EQ(oExpect[1].Operand("a_szLesserValueName"), "-1");

    oExpect.Clear();
    _zEnumStructAssertValue(zInt(-2), 3u);
    _zEnumStructAssertValue(zUInt(3), 3u);
    ASSERT_EQ(oExpect.Count(), 3u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_iVal >= zInt(0)");
    EXPECT_EQ(oExpect[1].m_sWritten, "zUInt(a_iVal) < a_uEnumStructCount");
    EXPECT_EQ(oExpect[2].m_sWritten, "a_uVal < a_uEnumStructCount");
}

TEST(EnumStruct, LanguageAndPlatformTables)
{
    EXPECT_STREQ(zSLanguage::GetSymbol(zSLanguage::LatinAmericaSpanish).GetBuffer(), "ES-419");
    EXPECT_STREQ(zSLanguage::GetName(zSLanguage::EType(30)).GetBuffer(), "Latin America Spanish");
    EXPECT_STREQ(zSLanguage::GetIetfTag(zSLanguage::EType(30)).GetBuffer(), "es-419");
    EXPECT_STREQ(zSLanguage::GetSteamName(zSLanguage::EType(30)).GetBuffer(), "latam");
    EXPECT_TRUE(zSLanguage::GetSteamName(zSLanguage::Slovak).IsEmpty());
    EXPECT_STREQ(zSLanguage::GetSymbol(zSLanguage::TraditionalChinese).GetBuffer(), "ZH-T");
    EXPECT_STREQ(zSLanguage::GetIetfTag(zSLanguage::Norwegian).GetBuffer(), "nn-NO");
    EXPECT_TRUE(zSLanguage::GetIetfTag(zSLanguage::Custom1).IsEmpty());
    EXPECT_STREQ(zSLanguage::GetName(zSLanguage::UnitedStatesEnglish).GetBuffer(), "United States English");
    EXPECT_STREQ(zSPlatform::GetName(zSPlatform::Linux).GetBuffer(), "Linux");
    EXPECT_STREQ(zSPlatform::GetName(zSPlatform::XSeries).GetBuffer(), "XSeries");

    zCExpectAssertions oExpect;
    zSLanguage::GetSymbol(zSLanguage::_Count);
    EXPECT_EQ(oExpect.Count(), 1u);
}
