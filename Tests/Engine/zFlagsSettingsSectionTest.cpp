#include "Engine/zCFlagsApplicationSettingsSection.h"
#include "Files/zCMemoryTextStream.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string _Text(const zCFlagsApplicationSettingsSection& a_rSection)
{
    zCMemoryTextStream oStream;
    EXPECT_TRUE(zISerializable::SaveContentToTextStream(a_rSection, oStream).IsSuccess());
    return std::string(oStream.m_sBuffer.GetBuffer());
}

void _Load(zCFlagsApplicationSettingsSection& a_rSection, const std::string& a_sText)
{
    zCMemoryTextStream oStream;
    oStream.m_sBuffer = zCTString<char>(a_sText.c_str());
    ASSERT_TRUE(zISerializable::LoadContentFromTextStream(a_rSection, oStream).IsSuccess());
}

// A section with flag 3 named and its per-profile value set.
void _Fill(zCFlagsApplicationSettingsSection& a_rSection)
{
    a_rSection.m_oFlagsMgr.GrabFlagDef(3).m_sName = "Water";
    a_rSection.m_oProfileValues.m_aoValues[3].SetSingle(true);
}
} // namespace

TEST(FlagsSettingsSectionTest, TheSectionStoresTheFlagNamesAndTheirProfileValues)
{
    zCFlagsApplicationSettingsSection oSaved;
    EXPECT_STREQ(oSaved.m_sName.GetBuffer(), "Flags");
    _Fill(oSaved);
    const std::string sText = _Text(oSaved);
    EXPECT_NE(sText.find("zCFlagsApplicationSettingsSection[342260805](1.1)"), std::string::npos);
    zCFlagsApplicationSettingsSection oLoaded;
    _Load(oLoaded, sText);
    EXPECT_STREQ(oLoaded.m_oFlagsMgr.GetFlagDef(3).m_sName.GetBuffer(), "Water");
    EXPECT_TRUE(oLoaded.m_oProfileValues.m_aoValues[3].GetSingle());
    // The copy takes both parts.
    const zCFlagsApplicationSettingsSection oCopy(oLoaded);
    EXPECT_STREQ(oCopy.m_oFlagsMgr.GetFlagDef(3).m_sName.GetBuffer(), "Water");
    EXPECT_TRUE(oCopy.m_oProfileValues.m_aoValues[3].GetSingle());
}

TEST(FlagsSettingsSectionTest, ASectionOfMinorVersionZeroLoadsTheManagerOnly)
{
    zCFlagsApplicationSettingsSection oSaved;
    _Fill(oSaved);
    // What a program of version 1.0 wrote: the class at 1.0, no profile values.
    std::string sText = _Text(oSaved);
    const std::string sClass = "zCFlagsApplicationSettingsSection[342260805](1.1)";
    const size_t stClass = sText.find(sClass);
    ASSERT_NE(stClass, std::string::npos);
    sText.replace(stClass + sClass.size() - 2, 1, "0");
    const size_t stValues = sText.find("\n=C8\n");
    const size_t stObjectEnd = sText.rfind("}\n");
    ASSERT_NE(stValues, std::string::npos);
    ASSERT_LT(stValues, stObjectEnd);
    sText.erase(stValues + 1, stObjectEnd - stValues - 1);

    zCFlagsApplicationSettingsSection oLoaded;
    oLoaded.m_oProfileValues.m_aoValues[5].SetSingle(true);
    _Load(oLoaded, sText);
    EXPECT_STREQ(oLoaded.m_oFlagsMgr.GetFlagDef(3).m_sName.GetBuffer(), "Water");
    EXPECT_FALSE(oLoaded.m_oProfileValues.m_aoValues[3].GetSingle());
    EXPECT_TRUE(oLoaded.m_oProfileValues.m_aoValues[5].GetSingle());
}

TEST(FlagsSettingsSectionTest, ActivationMakesTheManagerTheObjectFlagsManagerOnce)
{
    ASSERT_FALSE(zCObjectFlagsMgr::HasSingle());
    {
        zCFlagsApplicationSettingsSection oSection;
        oSection.ApplySettings();
        EXPECT_EQ(zCObjectFlagsMgr::GetSinglePtr(), &oSection.m_oFlagsMgr);
        zCFlagsApplicationSettingsSection oSecond;
        zCExpectAssertions oAssertions;
        oSecond.ApplySettings();
        EXPECT_TRUE(oAssertions.Has("rpSingle == 0"));
        EXPECT_EQ(zCObjectFlagsMgr::GetSinglePtr(), &oSection.m_oFlagsMgr);
    }
    EXPECT_FALSE(zCObjectFlagsMgr::HasSingle());
}
