#include "Kernel/zApplication.h"
#include "Kernel/zSPerformanceProfile.h"
#include "Kernel/zWindows.h"
#include "Support/zTestAssert.h"
#include "zLogTestSupport.h"
#include "zPlatformTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{

std::vector<zSPerformanceProfile::EType> g_vChanges;
void RecordChange(zSPerformanceProfile::EType a_eProfile)
{
    g_vChanges.push_back(a_eProfile);
}
void RecordChangeTwice(zSPerformanceProfile::EType a_eProfile)
{
    g_vChanges.push_back(zSPerformanceProfile::EType(a_eProfile + 100));
}

// Keeps the process-wide profile and handlers as the test found them.
class zCPerformanceProfileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_eSaved = zSPerformanceProfile::GetCurrent();
        g_vChanges.clear();
    }
    void TearDown() override
    {
        zSPerformanceProfile::GetOnChangedSignal().m_vCalls.Clear();
        zSPerformanceProfile::SetCurrent(m_eSaved);
    }

    zSPerformanceProfile::EType m_eSaved = zSPerformanceProfile::ePC_Medium;
};
} // namespace

TEST_F(zCPerformanceProfileTest, ChangesAreAnnouncedInOrder)
{
    zSPerformanceProfile::zCOnChangedSignal& rSignal = zSPerformanceProfile::GetOnChangedSignal();
    rSignal.Add(zCTCall1<zSPerformanceProfile::EType, void>::FromFunction(&RecordChange));
    rSignal.Add(zCTCall1<zSPerformanceProfile::EType, void>::FromFunction(&RecordChangeTwice));

    zSPerformanceProfile::SetCurrent(zSPerformanceProfile::ePC_Low);
    zSPerformanceProfile::SetCurrentPc(zSPerformanceProfile::ePC_High);
    zSPerformanceProfile::SetCurrentPc(zSPerformanceProfile::ePC_High); // no change, no call
    zSPerformanceProfile::SetCurrent(zSPerformanceProfile::eXSeries_X);
    zSPerformanceProfile::CallOnChanged(zSPerformanceProfile::ePS4_Pro);
    EXPECT_EQ(zSPerformanceProfile::GetCurrent(), zSPerformanceProfile::eXSeries_X);
    const std::vector<zSPerformanceProfile::EType> vExpected = {
        zSPerformanceProfile::ePC_Low,    zSPerformanceProfile::EType(100 + zSPerformanceProfile::ePC_Low),
        zSPerformanceProfile::ePC_High,   zSPerformanceProfile::EType(100 + zSPerformanceProfile::ePC_High),
        zSPerformanceProfile::eXSeries_X, zSPerformanceProfile::EType(100 + zSPerformanceProfile::eXSeries_X),
        zSPerformanceProfile::ePS4_Pro,   zSPerformanceProfile::EType(100 + zSPerformanceProfile::ePS4_Pro)};
    EXPECT_EQ(g_vChanges, vExpected);

    // Termination drops the handlers.
    _zInitTermPlatformProfile(false);
    EXPECT_EQ(rSignal.m_vCalls.GetLength(), 0u);
    EXPECT_EQ(rSignal.m_vCalls.GetBuffer(), nullptr);
}

TEST_F(zCPerformanceProfileTest, OnlyPcProfilesThroughThePcSetter)
{
    zSPerformanceProfile::SetCurrent(zSPerformanceProfile::ePC_Low);
    zCExpectAssertions oExpect;
    zSPerformanceProfile::SetCurrentPc(zSPerformanceProfile::ePS4_Pro);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten,
              "zIsClamped(zSPerformanceProfile::ePC_Low, a_eVal, zSPerformanceProfile::ePC_Custom)");
}

TEST(PerformanceProfile, NamesPlatformsAndMasks)
{
    const char* const aszNames[] = {"PC_Low",      "PC_Medium",    "PC_High",      "PC_Custom",       "PS4_Classic",
                                    "PS4_Pro",     "XOne_Classic", "XOne_Scorpio", "Switch_Handheld", "Switch_Docked",
                                    "PS5_Classic", "XSeries_S",    "XSeries_X"};
    // The platform of each profile, and the mask test that finds it.
    const zSPlatform::EType aePlatforms[] = {
        zSPlatform::Win32, zSPlatform::Win32,   zSPlatform::Win32,  zSPlatform::Win32,  zSPlatform::PS4,
        zSPlatform::PS4,   zSPlatform::XOne,    zSPlatform::XOne,   zSPlatform::Switch, zSPlatform::Switch,
        zSPlatform::PS5,   zSPlatform::XSeries, zSPlatform::XSeries};
    bool (*const apfHas[])(zUInt32) = {&zSPerformanceProfile::HasPc,   &zSPerformanceProfile::HasPs4,
                                       &zSPerformanceProfile::HasXOne, &zSPerformanceProfile::HasSwitch,
                                       &zSPerformanceProfile::HasPs5,  &zSPerformanceProfile::HasXSeries};
    const zUInt auGroup[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 5, 5};
    for (zUInt uProfile = 0; uProfile < zUInt(zSPerformanceProfile::_Count); ++uProfile)
    {
        const zSPerformanceProfile::EType eProfile = zSPerformanceProfile::EType(uProfile);
        EXPECT_EQ(zText(zSPerformanceProfile::GetName(eProfile)), aszNames[uProfile]);
        for (zUInt uPlatform = 0; uPlatform < zUInt(zSPlatform::_Count); ++uPlatform)
        {
            const bool bPc = aePlatforms[uProfile] == zSPlatform::Win32;
            const bool bExpected = bPc ? uPlatform <= zSPlatform::Linux : uPlatform == zUInt(aePlatforms[uProfile]);
            EXPECT_EQ(zSPerformanceProfile::IsForPlatform(eProfile, zSPlatform::EType(uPlatform)), bExpected)
                << aszNames[uProfile] << " on " << zText(zSPlatform::GetName(zSPlatform::EType(uPlatform)));
        }
        for (zUInt uGroup = 0; uGroup < 6; ++uGroup)
            EXPECT_EQ(apfHas[uGroup](1u << uProfile), uGroup == auGroup[uProfile]) << aszNames[uProfile];
    }
    EXPECT_FALSE(zSPerformanceProfile::HasPc(0x1FF0));
    EXPECT_EQ(zText(zSPlatform::GetName(zSPlatform::Linux)), "Linux");
    EXPECT_EQ(zText(zSPlatform::GetName(zSPlatform::XSeries)), "XSeries");
}

TEST(PerformanceProfile, ModeAndTierTexts)
{
    EXPECT_EQ(zText(zSPerformanceProfileUiMode::GetDescription(zSPerformanceProfileUiMode::eUnique)),
              "One unique value applied to all profiles");
    EXPECT_EQ(zSPerformanceProfileUiMode::GetDescription(zSPerformanceProfileUiMode::eTiers).GetLength(), 231u);
    EXPECT_EQ(zText(zSPerformanceProfile::GetHelpText()),
              zText(zSPerformanceProfileUiMode::GetDescription(zSPerformanceProfileUiMode::eTiers)));
    EXPECT_EQ(zText(zSPerformanceProfileUiMode::GetDescription(zSPerformanceProfileUiMode::ePerProfile)),
              "One value per profile");
    EXPECT_EQ(zText(zSPerformanceProfileTier::GetName(zSPerformanceProfileTier::eMedium)), "Medium");
    EXPECT_EQ(zText(zSPerformanceProfileTier::GetProfiles(zSPerformanceProfileTier::eMedium)),
              "PC_Medium / PS4_Classic");

    zCExpectAssertions oExpect;
    zSPerformanceProfileUiMode::GetDescription(zSPerformanceProfileUiMode::EType(3));
    zSPerformanceProfile::GetName(zSPerformanceProfile::_Count);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uVal < zUInt(t_EnumStruct::_Count)");
    EXPECT_EQ(oExpect[0].Operand("a_uVal"), "3");
}

namespace
{
struct zSStartUpCase
{
    const char* m_szOption;
    zSPerformanceProfile::EType m_eProfile;
    std::vector<std::string> m_vLines;
};

// Runs the whole entry; true when the profile and the profile lines are the
// expected ones (the differences go to the standard error).
bool RunStartUp(const zSStartUpCase& a_rCase)
{
    std::vector<const char*> vArgs = {"ProfileTest", "-logtxt=n", "-logdbg=n"};
    if (a_rCase.m_szOption != nullptr)
        vArgs.push_back(a_rCase.m_szOption);
    zCLogRecorder oRecorder;
    zSPerformanceProfile::EType eProfile = zSPerformanceProfile::_Count;
    {
        // The application reads the profile before it terminates.
        struct zCProbe : zIApplication
        {
            void Terminate() override
            {
                *m_peProfile = zSPerformanceProfile::GetCurrent();
                zIApplication::Terminate();
            }
            zSPerformanceProfile::EType* m_peProfile = nullptr;
        } oApplication;
        oApplication.m_peProfile = &eProfile;
        zWindows::Main(int(vArgs.size()), vArgs.data());
    }
    std::vector<std::string> vLines;
    for (const std::string& rsText : oRecorder.Texts())
    {
        if (rsText.find("erformance profile") != std::string::npos)
            vLines.push_back(rsText);
    }
    const bool bExpected = eProfile == a_rCase.m_eProfile && vLines == a_rCase.m_vLines;
    if (!bExpected)
    {
        std::fprintf(stderr, "profile %d\n", int(eProfile));
        for (const std::string& rsLine : vLines)
            std::fprintf(stderr, "%s\n", rsLine.c_str());
    }
    std::fflush(nullptr);
    return bExpected;
}
} // namespace

// Start-up runs once per process: each case runs the whole entry in a child,
// which reports through its exit code.
TEST(PerformanceProfileDeathTest, ChosenAtStartUpFromTheCommandLine)
{
    const std::string sDetection = "Performance profile set from detection to 'PC_Medium'";
    const zSStartUpCase aCases[] = {
        {nullptr, zSPerformanceProfile::ePC_Medium, {sDetection}},
        {"-perfprof=PC_High",
         zSPerformanceProfile::ePC_High,
         {"Performance profile set from command line to 'PC_High'"}},
        {"-perfprof=XSeries_X",
         zSPerformanceProfile::eXSeries_X,
         {"Performance profile set from command line to 'XSeries_X'"}},
        {"-perfprof=pc_high",
         zSPerformanceProfile::ePC_Medium,
         {"Invalid argument value 'pc_high'for setting Performance profile with '-perfprof='", sDetection}},
        {"-perfprof=",
         zSPerformanceProfile::ePC_Medium,
         {"Invalid argument value ''for setting Performance profile with '-perfprof='", sDetection}},
        {"-perfprof=PC_Highest",
         zSPerformanceProfile::ePC_Medium,
         {"Invalid argument value 'PC_Highest'for setting Performance profile with '-perfprof='", sDetection}},
    };
    for (const zSStartUpCase& rCase : aCases)
    {
        EXPECT_EXIT(std::_Exit(RunStartUp(rCase) ? 0 : 1), ::testing::ExitedWithCode(0), "")
            << (rCase.m_szOption != nullptr ? rCase.m_szOption : "(none)");
    }
}
