// The game's application settings section: its defaults, its two constrained
// properties, its versioned saved form and its single place in the settings.

#include "Game/zCGameApplicationSettingsSection.h"
#include "Reflection/zCVariant.h"
#include "Reflection/zIMetaProperty.h"
#include "Serialization/zCApplicationSettings.h"
#include "Support/zCTestTempFolder.h"
#include "Support/zTestAssert.h"
#include "Support/zTestErrors.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace
{
constexpr float c_fFov = 1.2217305f;

template <class T>
void _Set(zCGameApplicationSettingsSection& a_rSection, zUInt32 a_uId, const T& a_rtValue)
{
    zCVariant vValue;
    vValue.SetCopy(a_rtValue);
    zGetMetaClass<zCGameApplicationSettingsSection>().FindProperty(a_uId, false)->SetValue(&a_rSection, vValue);
}

std::string _Read(const std::string& a_sPath)
{
    std::ifstream oFile(a_sPath, std::ios::binary);
    std::ostringstream oText;
    oText << oFile.rdbuf();
    return oText.str();
}
} // namespace

TEST(GameApplicationSettingsSection, PropertiesClampToTheirRanges)
{
    zCGameApplicationSettingsSection oSection;
    EXPECT_EQ(oSection.GetDefaultCameraHeightFov(), c_fFov);
    EXPECT_EQ(oSection.GetSectoSpawnPerFrame(), 150u);
    EXPECT_EQ(std::string(oSection.m_sName.GetBuffer()), "Game");

    struct zSCase
    {
        zUInt32 m_uSet;
        zUInt32 m_uStored;
    };
    for (const zSCase& rCase : {zSCase{10, 25}, zSCase{5000, 1000}, zSCase{400, 400}, zSCase{25, 25}})
    {
        _Set(oSection, 337526609, rCase.m_uSet);
        EXPECT_EQ(oSection.GetSectoSpawnPerFrame(), rCase.m_uStored) << rCase.m_uSet;
    }
    struct zSFovCase
    {
        float m_fSet;
        float m_fStored;
    };
    for (const zSFovCase& rCase : {zSFovCase{0.0f, 0.017453292f}, zSFovCase{4.0f, 3.1241393f}, zSFovCase{1.0f, 1.0f}})
    {
        _Set(oSection, 337526608, rCase.m_fSet);
        EXPECT_EQ(oSection.GetDefaultCameraHeightFov(), rCase.m_fStored) << rCase.m_fSet;
    }
}

TEST(GameApplicationSettingsSection, OlderDataKeepsTheDefaultsItDidNotStore)
{
    const zCTestTempFolder oFolder("zGameSection");
    const std::string sPath = oFolder.Item("Game.ot");
    zCGameApplicationSettingsSection oSaved;
    oSaved.SetDefaultCameraHeightFov(1.5f);
    oSaved.SetSectoSpawnPerFrame(300);
    ASSERT_TRUE(zISerializable::SaveContentToFile(oSaved, zCTStr<char>(sPath.c_str()), false).IsSuccess());
    const std::string sSaved = _Read(sPath);

    struct zSCase
    {
        zUInt m_uMinor;
        float m_fFov;
        zUInt32 m_uSpawns;
    };
    for (const zSCase& rCase : {zSCase{2, 1.5f, 300}, zSCase{1, 1.5f, 150}, zSCase{0, c_fFov, 150}})
    {
        SCOPED_TRACE(rCase.m_uMinor);
        std::string sText = sSaved;
        if (rCase.m_uMinor < 2)
        {
            // The older layout ends with the field of view.
            sText = std::regex_replace(sText, std::regex(R"(\[337526515\]\(1\.2\))"),
                                       "[337526515](1." + std::to_string(rCase.m_uMinor) + ")");
            sText = std::regex_replace(sText, std::regex("u\\|=300\r?\n"), "");
        }
        std::ofstream(sPath, std::ios::binary | std::ios::trunc) << sText;
        zCGameApplicationSettingsSection oLoaded;
        ASSERT_TRUE(zISerializable::LoadContentFromFile(oLoaded, zCTStr<char>(sPath.c_str()), false).IsSuccess())
            << zTakeErrorText() << sText;
        EXPECT_EQ(oLoaded.GetDefaultCameraHeightFov(), rCase.m_fFov);
        EXPECT_EQ(oLoaded.GetSectoSpawnPerFrame(), rCase.m_uSpawns);
    }
}

TEST(GameApplicationSettingsSection, IsAddedOnce)
{
    ASSERT_FALSE(zCApplicationSettings::HasSection(zCGameApplicationSettingsSection::c_uMetaClassId));
    zCGameApplicationSettingsSection& rSection =
        zCApplicationSettings::AddUniqueSectionT<zCGameApplicationSettingsSection>();
    EXPECT_TRUE(zCApplicationSettings::HasSection(337526515));
    EXPECT_EQ(rSection.GetDefaultCameraHeightFov(), c_fFov);
    EXPECT_EQ(rSection.GetSectoSpawnPerFrame(), 150u);
    {
        zCExpectAssertions oExpect;
        EXPECT_EQ(&zCApplicationSettings::AddUniqueSectionT<zCGameApplicationSettingsSection>(), &rSection);
        ASSERT_EQ(oExpect.Count(), 1u);
        EXPECT_EQ(oExpect[0].m_sWritten, "HasSection(t_Section::eClassId) == false");
    }
    zCApplicationSettings::DeleteAllSections();
}
