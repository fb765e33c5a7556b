// The performance-profile selector: which profiles a mask selects, and data
// stored under the class's former name or id.

#include "Game/zCPerformanceProfileSelector.h"
#include "Kernel/zSPerformanceProfile.h"
#include "Support/zCTestTempFolder.h"
#include "Support/zTestErrors.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::vector<zUInt32> _Selected(const zCPerformanceProfileSelector& a_rSelector)
{
    std::vector<zUInt32> vuSelected;
    for (zUInt32 uProfile = 0; uProfile < 64; ++uProfile)
        if (a_rSelector.IsProfileSelected(uProfile))
            vuSelected.push_back(uProfile);
    return vuSelected;
}

std::string _Read(const std::string& a_sPath)
{
    std::ifstream oFile(a_sPath, std::ios::binary);
    std::ostringstream oText;
    oText << oFile.rdbuf();
    return oText.str();
}

void _Replace(std::string& a_rsText, const std::string& a_sOld, const std::string& a_sNew)
{
    const size_t stAt = a_rsText.find(a_sOld);
    ASSERT_NE(stAt, std::string::npos) << a_rsText;
    a_rsText.replace(stAt, a_sOld.size(), a_sNew);
}
} // namespace

TEST(PerformanceProfileSelector, TheMaskSelectsItsBitsAndNothingPastSixteen)
{
    std::vector<zUInt32> vuAll;
    for (zUInt32 uProfile = 0; uProfile < 16; ++uProfile)
        vuAll.push_back(uProfile);
    // Indices wrap at 32, so 32 to 47 answer as 0 to 15.
    std::vector<zUInt32> vuDefault = vuAll;
    for (zUInt32 uProfile = 32; uProfile < 48; ++uProfile)
        vuDefault.push_back(uProfile);
    EXPECT_EQ(_Selected(zCPerformanceProfileSelector()), vuDefault);
    EXPECT_EQ(_Selected(zCPerformanceProfileSelector(0x0005)), (std::vector<zUInt32>{0, 2, 32, 34}));
    EXPECT_TRUE(_Selected(zCPerformanceProfileSelector(0)).empty());

    const zSPerformanceProfile::EType eCurrent = zSPerformanceProfile::GetCurrent();
    EXPECT_TRUE(zCPerformanceProfileSelector().IsCurrentProfileSelected());
    EXPECT_TRUE(zCPerformanceProfileSelector(zUInt16(1u << eCurrent)).IsCurrentProfileSelected());
    EXPECT_FALSE(zCPerformanceProfileSelector(zUInt16(~(1u << eCurrent))).IsCurrentProfileSelected());
}

TEST(PerformanceProfileSelector, DataUnderTheFormerNameOrIdLoads)
{
    const zCTestTempFolder oFolder("zProfileSelector");
    const std::string sPath = oFolder.Item("Selector.ot");
    ASSERT_TRUE(
        zISerializable::SaveContentToFile(zCPerformanceProfileSelector(0x0005), zCTStr<char>(sPath.c_str()), false)
            .IsSuccess());
    const std::string sSaved = _Read(sPath);
    struct zSCase
    {
        const char* m_szOld;
        const char* m_szNew;
    };
    const zSCase aCases[] = {
        {"zCPerformanceProfileSelector", "zCPlatformProfileSelector"},
        {"270037719", "250675239"},
        {"", ""},
    };
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_szNew);
        std::string sText = sSaved;
        if (*rCase.m_szOld != 0)
            _Replace(sText, rCase.m_szOld, rCase.m_szNew);
        std::ofstream(sPath, std::ios::binary | std::ios::trunc) << sText;
        zCPerformanceProfileSelector oLoaded;
        ASSERT_TRUE(zISerializable::LoadContentFromFile(oLoaded, zCTStr<char>(sPath.c_str()), false).IsSuccess())
            << zTakeErrorText();
        EXPECT_EQ(oLoaded.GetProfileMask(), 0x0005);
    }
}
