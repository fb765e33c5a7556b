#include "Engine/zCColorSchemeSettings.h"
#include "Files/zCMemoryTextStream.h"
#include "Kernel/zColorScheme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The text of a scheme as a file of version 0.a_uVersion would hold it: the name
// from version 3 on.
std::string _OldFile(const std::vector<zCColor>& a_rvColors, zUInt a_uVersion)
{
    std::string sText = "//ZPROJECT zCTextSaver\n//V1.15\n//FLAGS=0\n*Classes=2\n*Class0=zISerializable[1941868](1.0)\n"
                        "*Class1=zCColorSchemeSettings[331493610](0." +
                        std::to_string(a_uVersion) +
                        ")<[1941868]\n*Objects=0\nObject=C1\n{\nu|Vector.Length=" + std::to_string(a_rvColors.size()) +
                        "\n";
    for (const zCColor& rColor : a_rvColors)
        for (float fChannel : {rColor.m_fR, rColor.m_fG, rColor.m_fB, rColor.m_fA})
            sText += "f|=" + std::to_string(fChannel) + "\n";
    if (a_uVersion >= 3)
        sText += "s|=Old\n";
    return sText + "}\n";
}

std::vector<zCColor> _Preset(const zCColor& (*a_pfPreset)(zUInt32), zUInt a_uCount)
{
    std::vector<zCColor> vColors;
    for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
        vColors.push_back(a_pfPreset(uIndex));
    return vColors;
}

void _Load(zCColorSchemeSettings& a_rScheme, const std::string& a_sText)
{
    zCMemoryTextStream oStream;
    oStream.m_sBuffer = zCTString<char>(a_sText.c_str());
    ASSERT_TRUE(zISerializable::LoadContentFromTextStream(a_rScheme, oStream).IsSuccess());
}

const zCColor c_oBlack(0.0f, 0.0f, 0.0f, 1.0f);
} // namespace

TEST(ColorSchemeSettingsTest, PresetsFillTheSlotsAndApplySetsTheSchemeInUse)
{
    zCColorSchemeSettings oScheme;
    EXPECT_TRUE(oScheme.m_sName.IsEmpty());
    ASSERT_EQ(oScheme.m_vColors.GetLength(), 28u);
    EXPECT_EQ(oScheme.m_vColors[17], c_oBlack);
    oScheme.SetDarkPreset();
    EXPECT_EQ(oScheme.m_vColors[17], zCColor(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(oScheme.m_vColors[0], zCColor(0.15f, 0.15f, 0.15f, 0.75f));
    // Colours beyond the slots stay, and are not applied.
    oScheme.m_vColors.AddCopy(zCColor(0.5f, 0.5f, 0.5f, 0.5f));
    std::vector<zCColor> vInUse;
    for (zUInt uIndex = 0; uIndex < 28; ++uIndex)
        vInUse.push_back(zCColor::GetIndexedColor(uIndex));
    oScheme.Apply();
    for (zUInt uIndex = 0; uIndex < 28; ++uIndex)
        EXPECT_EQ(zCColor::GetIndexedColor(uIndex), zColorSchemeGetDarkPreset(uIndex)) << uIndex;
    oScheme.SetLightPreset();
    EXPECT_EQ(oScheme.m_vColors.GetLength(), 29u);
    EXPECT_EQ(oScheme.m_vColors[17], c_oBlack);
    for (zUInt uIndex = 0; uIndex < 28; ++uIndex)
        zColorSchemeSetColor(zInt32(uIndex), vInUse[uIndex]);
}

TEST(ColorSchemeSettingsTest, OldFilesAreRepaired)
{
    // Version 0 with 20 colours: the rest and slots 14 to 16 from the light preset.
    {
        std::vector<zCColor> vColors = _Preset(&zColorSchemeGetDarkPreset, 20);
        zCColorSchemeSettings oScheme;
        oScheme.m_sName = "Kept";
        _Load(oScheme, _OldFile(vColors, 0));
        ASSERT_EQ(oScheme.m_vColors.GetLength(), 28u);
        for (zUInt uIndex : {14u, 15u, 16u, 20u, 27u})
            EXPECT_EQ(oScheme.m_vColors[uIndex], zColorSchemeGetLightPreset(uIndex)) << uIndex;
        EXPECT_EQ(oScheme.m_vColors[13], zColorSchemeGetDarkPreset(13));
        EXPECT_EQ(std::string(oScheme.m_sName.GetBuffer()), "Kept");
    }
    // Version 3: a black tab background of a dark scheme becomes the dark one.
    {
        std::vector<zCColor> vColors = _Preset(&zColorSchemeGetDarkPreset, 28);
        vColors[10] = c_oBlack;
        zCColorSchemeSettings oScheme;
        _Load(oScheme, _OldFile(vColors, 3));
        EXPECT_EQ(oScheme.m_vColors[10], zCColor(0.18f, 0.18f, 0.18f, 0.75f));
        EXPECT_EQ(std::string(oScheme.m_sName.GetBuffer()), "Old");
    }
    // Version 3 of a light scheme: tab background and folder colour from the light preset.
    {
        std::vector<zCColor> vColors = _Preset(&zColorSchemeGetLightPreset, 28);
        vColors[10] = c_oBlack;
        vColors[8] = c_oBlack;
        zCColorSchemeSettings oScheme;
        _Load(oScheme, _OldFile(vColors, 3));
        EXPECT_EQ(oScheme.m_vColors[10], zColorSchemeGetLightPreset(10));
        EXPECT_EQ(oScheme.m_vColors[8], zColorSchemeGetLightPreset(8));
    }
    // Version 4: the help text colour (lightness exactly 0.5) picks the dark tool tips.
    {
        std::vector<zCColor> vColors = _Preset(&zColorSchemeGetLightPreset, 28);
        vColors[22] = zCColor(0.0f, 1.0f, 1.0f, 1.0f);
        zCColorSchemeSettings oScheme;
        _Load(oScheme, _OldFile(vColors, 4));
        EXPECT_EQ(oScheme.m_vColors[26], zColorSchemeGetDarkPreset(26));
        EXPECT_EQ(oScheme.m_vColors[27], zColorSchemeGetDarkPreset(27));
    }
    // Version 5 is not repaired; surplus colours stay.
    {
        std::vector<zCColor> vColors = _Preset(&zColorSchemeGetLightPreset, 28);
        vColors[10] = c_oBlack;
        vColors[26] = c_oBlack;
        vColors.push_back(c_oBlack);
        zCColorSchemeSettings oScheme;
        _Load(oScheme, _OldFile(vColors, 5));
        EXPECT_EQ(oScheme.m_vColors.GetLength(), 29u);
        EXPECT_EQ(oScheme.m_vColors[10], c_oBlack);
        EXPECT_EQ(oScheme.m_vColors[26], c_oBlack);
    }
}
