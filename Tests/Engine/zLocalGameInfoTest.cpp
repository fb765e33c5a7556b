#include "Engine/zCLocalGameInfo.h"
#include "Engine/zPlatformFunctions.h"
#include "Files/zCMemoryBinaryStream.h"
#include "Kernel/zErrorStatus.h"
#include "Support/zCTestTempFolder.h"
#include "zEngineTestClasses.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace
{
// The store of the run, in a fresh data folder; emptied again at the end.
class LocalGameInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const char* szOld = std::getenv("XDG_DATA_HOME"))
            m_osOldDataHome = szOld;
        ::setenv("XDG_DATA_HOME", m_oFolder.Path().c_str(), 1);
        ASSERT_NE(zCLocalGameInfoManager::GetSinglePtr(), nullptr);
        _Empty();
    }
    void TearDown() override
    {
        _Empty();
        if (m_osOldDataHome)
            ::setenv("XDG_DATA_HOME", m_osOldDataHome->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }

    static zCLocalGameInfoManager& _Info() { return *zCLocalGameInfoManager::GetSinglePtr(); }
    // Loading a store without profiles leaves none and no current one.
    static void _Empty()
    {
        zCLocalGameInfo oEmpty;
        zCMemoryBinaryStream oStream;
        ASSERT_TRUE(zISerializable::SaveContentToBinaryStream(oEmpty, oStream).IsSuccess());
        ASSERT_TRUE(_Info().LoadFromStream(oStream).IsSuccess());
    }
    std::string _FilePath() const { return m_oFolder.Item("zProject/UserProfiles.ob"); }
    std::string _ReadFile() const
    {
        std::ifstream oFile(_FilePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(oFile), {});
    }
    void _WriteFile(const std::string& a_sBytes) const
    {
        std::ofstream(_FilePath(), std::ios::binary | std::ios::trunc) << a_sBytes;
    }

    zCTestTempFolder m_oFolder{"zLocalGameInfo"};
    std::optional<std::string> m_osOldDataHome;
};

std::string _Bytes(const void* a_pData, size_t a_stSize)
{
    return std::string(static_cast<const char*>(a_pData), a_stSize);
}
} // namespace

TEST_F(LocalGameInfoTest, ProfilesSavedToTheDataFolderLoadBackWithEveryField)
{
    EXPECT_EQ(_Info().GetCurrentProfile(), nullptr);
    zCUserProfile& rFirst = _Info().CreateProfile();
    EXPECT_EQ(rFirst.m_uFirstNumber, 100u);
    EXPECT_EQ(rFirst.m_uSecondNumber, 50u);
    const passwd* pEntry = ::getpwuid(::geteuid());
    ASSERT_NE(pEntry, nullptr);
    EXPECT_STREQ(rFirst.m_sUserName.GetBuffer(), pEntry->pw_name);
    rFirst.m_sThirdString = "third";
    rFirst.m_sFourthString = "fourth";
    rFirst.m_sFifthString = "fifth";
    rFirst.m_uFirstNumber = 7;
    rFirst.m_uSecondNumber = 0xFFFFFFFFu;
    zCUserProfile& rSecond = _Info().CreateProfile();
    EXPECT_NE(rSecond.m_sUniqueId, _Info().GetProfiles()[0].m_sUniqueId);
    EXPECT_EQ(_Info().GetCurrentProfile(), &_Info().GetProfiles()[1]);
    const zCTVector<zCUserProfile> vSaved = _Info().GetProfiles();

    ASSERT_TRUE(_Info().SaveToDisk().IsSuccess());
    EXPECT_FALSE(_ReadFile().empty());
    _Empty();
    ASSERT_TRUE(_Info().LoadFromDisk().IsSuccess());
    ASSERT_EQ(_Info().GetProfiles().GetLength(), 2u);
    for (zUInt uIndex = 0; uIndex < 2; ++uIndex)
    {
        const zCUserProfile& rLoaded = _Info().GetProfiles()[uIndex];
        const zCUserProfile& rExpected = vSaved[uIndex];
        EXPECT_EQ(rLoaded.m_sUniqueId, rExpected.m_sUniqueId);
        EXPECT_EQ(rLoaded.m_sUserName, rExpected.m_sUserName);
        EXPECT_EQ(rLoaded.m_sThirdString, rExpected.m_sThirdString);
        EXPECT_EQ(rLoaded.m_sFourthString, rExpected.m_sFourthString);
        EXPECT_EQ(rLoaded.m_sFifthString, rExpected.m_sFifthString);
        EXPECT_EQ(rLoaded.m_uFirstNumber, rExpected.m_uFirstNumber);
        EXPECT_EQ(rLoaded.m_uSecondNumber, rExpected.m_uSecondNumber);
    }
    EXPECT_EQ(_Info().GetCurrentProfile(), &_Info().GetProfiles()[1]);
}

TEST_F(LocalGameInfoTest, AFileOfMinorVersionTwoKeepsTheNumbersAtTheirDefaults)
{
    zCUserProfile& rProfile = _Info().CreateProfile();
    rProfile.m_sThirdString = "third";
    rProfile.m_sFourthString = "fourth";
    rProfile.m_sFifthString = "fifth";
    rProfile.m_uFirstNumber = 0x11223344u;
    rProfile.m_uSecondNumber = 0x55667788u;
    ASSERT_TRUE(_Info().SaveToDisk().IsSuccess());
    // The file an older program wrote: the class at 1.2, the record without the
    // two numbers.
    std::string sBytes = _ReadFile();
    const zUInt32 auNumbers[2] = {0x11223344u, 0x55667788u};
    const size_t stNumbers = sBytes.find(_Bytes(auNumbers, sizeof(auNumbers)));
    ASSERT_NE(stNumbers, std::string::npos);
    sBytes.erase(stNumbers, sizeof(auNumbers));
    const zUInt32 auClass[3] = {5782u, 1u, 4u};
    const size_t stClass = sBytes.find(_Bytes(auClass, sizeof(auClass)));
    ASSERT_NE(stClass, std::string::npos);
    sBytes[stClass + 8] = 2;
    _WriteFile(sBytes);

    _Empty();
    ASSERT_TRUE(_Info().LoadFromDisk().IsSuccess());
    ASSERT_EQ(_Info().GetProfiles().GetLength(), 1u);
    const zCUserProfile& rLoaded = _Info().GetProfiles()[0];
    EXPECT_STREQ(rLoaded.m_sThirdString.GetBuffer(), "third");
    EXPECT_STREQ(rLoaded.m_sFourthString.GetBuffer(), "fourth");
    EXPECT_STREQ(rLoaded.m_sFifthString.GetBuffer(), "fifth");
    EXPECT_EQ(rLoaded.m_uFirstNumber, 100u);
    EXPECT_EQ(rLoaded.m_uSecondNumber, 50u);
}

TEST_F(LocalGameInfoTest, AFailedLoadKeepsTheProfilesAndTheCurrentOne)
{
    // No file yet.
    EXPECT_TRUE(_Info().LoadFromDisk().IsFailure());
    zCTString<char> sMissing;
    zErrorStatus::AppendErrorText(sMissing);
    EXPECT_NE(std::strstr(sMissing.GetBuffer(), "to read user profile"), nullptr) << sMissing.GetBuffer();
    _zSilentError();
    _Info().CreateProfile().m_sThirdString = "kept";
    ASSERT_TRUE(_Info().SaveToDisk().IsSuccess());
    const std::string sGood = _ReadFile();
    _Info().CreateProfile();
    const zCUserProfile* pCurrent = _Info().GetCurrentProfile();
    // Malformed, truncated and future files.
    std::string sFuture = sGood;
    const zUInt32 auClass[3] = {5782u, 1u, 4u};
    const size_t stClass = sFuture.find(_Bytes(auClass, sizeof(auClass)));
    ASSERT_NE(stClass, std::string::npos);
    sFuture[stClass + 4] = 9;
    for (const std::string& sBytes :
         {std::string("garbage"), sGood.substr(0, sGood.size() / 2), sGood.substr(0, sGood.size() - 1), sFuture})
    {
        _WriteFile(sBytes);
        const zCStatus oStatus = _Info().LoadFromDisk();
        EXPECT_TRUE(oStatus.IsFailure()) << sBytes.size();
        if (oStatus.IsFailure())
        {
            zCTString<char> sErrors;
            zErrorStatus::AppendErrorText(sErrors);
            EXPECT_NE(std::strstr(sErrors.GetBuffer(), "user profile"), nullptr) << sErrors.GetBuffer();
            _zSilentError();
        }
        ASSERT_EQ(_Info().GetProfiles().GetLength(), 2u);
        EXPECT_EQ(_Info().GetCurrentProfile(), pCurrent);
        EXPECT_STREQ(_Info().GetProfiles()[0].m_sThirdString.GetBuffer(), "kept");
    }
    // A store without profiles replaces them and leaves no current one.
    _Empty();
    EXPECT_TRUE(_Info().GetProfiles().IsEmpty());
    EXPECT_EQ(_Info().GetCurrentProfile(), nullptr);
}

TEST(PlatformFunctionsTest, TheUniqueIdTextIsBracedLowerCaseHexInFiveGroups)
{
    zCTString<char> sFirst;
    zCTString<char> sSecond;
    zPlatformFunctions::GenerateUniqueIdText(sFirst);
    zPlatformFunctions::GenerateUniqueIdText(sSecond);
    EXPECT_NE(sFirst, sSecond);
    const std::string sText(sFirst.GetBuffer());
    ASSERT_EQ(sText.size(), 38u);
    EXPECT_EQ(sText.front(), '{');
    EXPECT_EQ(sText.back(), '}');
    for (size_t stIndex = 1; stIndex < 37; ++stIndex)
    {
        const bool bHyphen = stIndex == 9 || stIndex == 14 || stIndex == 19 || stIndex == 24;
        if (bHyphen)
            EXPECT_EQ(sText[stIndex], '-') << sText;
        else
            EXPECT_TRUE(std::strchr("0123456789abcdef", sText[stIndex]) != nullptr) << sText;
    }
    // Version 4.
    EXPECT_EQ(sText[15], '4') << sText;
}

TEST_F(LocalGameInfoTest, WithoutADataFolderTheStoreIsNeitherWrittenNorRead)
{
    const char* szHome = std::getenv("HOME");
    const std::optional<std::string> osHome = szHome != nullptr ? std::optional<std::string>(szHome) : std::nullopt;
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    _Info().CreateProfile();
    const zCStatus oSaved = _Info().SaveToDisk();
    if (oSaved.IsFailure())
        _zSilentError();
    const zCStatus oLoaded = _Info().LoadFromDisk();
    if (oLoaded.IsFailure())
        _zSilentError();
    if (osHome)
        ::setenv("HOME", osHome->c_str(), 1);
    EXPECT_TRUE(oSaved.IsFailure());
    EXPECT_TRUE(oLoaded.IsFailure());
    EXPECT_EQ(_Info().GetProfiles().GetLength(), 1u);
}

TEST_F(LocalGameInfoTest, TheGameMakesSureOfOneProfileAndKeepsItOnTheNextRun)
{
    zCTestGame oGame;
    oGame.CreateGameUiDesktop();
    ASSERT_EQ(oGame.GetLocalGameInfoMgr(), &_Info());

    // No store yet: the failed load is reported, a profile is made and saved.
    oGame.EnsureUserProfile();
    ASSERT_EQ(_Info().GetProfiles().GetLength(), 1u);
    const zCTString<char> sId = _Info().GetProfiles()[0].m_sUniqueId;
    EXPECT_FALSE(_ReadFile().empty());

    _Empty();
    oGame.EnsureUserProfile();
    ASSERT_EQ(_Info().GetProfiles().GetLength(), 1u);
    EXPECT_TRUE(_Info().GetProfiles()[0].m_sUniqueId == sId);
    EXPECT_EQ(_Info().GetCurrentProfile(), &_Info().GetProfiles()[0]);
}
