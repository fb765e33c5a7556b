// Achievements and achieved values with their managers: when a completion is
// sent and when it is not sent again, the switch that turns achievements off,
// the local manager's memory, and the stored form of an achievement.

#include "Basis/zCLocalAchievementsManager.h"
#include "Basis/zIAchievedValue.h"
#include "Files/zCMemoryTextStream.h"
#include "Kernel/zLogChannels.h"
#include "Serialization/zSTSerialize.h"
#include "Support/zTestAssert.h"
#include "Support/zTestErrors.h"
#include "Support/zTestLogCapture.h"

#include <gtest/gtest.h>

#include <string>

// Answers and records what the achievements ask of the platform.
class zCRecordingAchievementsManager : public zIAchievementsManager
{
public:
    zCStatus _IsAchievementCompleted(const zCAchievement&, bool& a_rbCompleted) const override
    {
        ++m_uQuestions;
        if (m_bFailQuestions)
            return _zStartError(zCODE_REF, "Platform unreachable");
        a_rbCompleted = m_bCompletedOnPlatform;
        return zSuccess;
    }
    zCStatus _CompleteAchievement(const zCAchievement&) override
    {
        ++m_uCompletions;
        if (m_bFailCompletions)
            return _zStartError(zCODE_REF, "Platform refused");
        return zSuccess;
    }

    mutable zUInt m_uQuestions = 0;
    zUInt m_uCompletions = 0;
    bool m_bFailQuestions = false;
    bool m_bFailCompletions = false;
    bool m_bCompletedOnPlatform = false;
};

// An achievement stored on its own.
class zCTestAchievementHolder : public zISerializable
{
    zMETA_CLASS(zCTestAchievementHolder, zISerializable, 4930010) public
        : zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        return a_rSerializer.SerializeValue(m_oAchievement, "achievement");
    }

    zCAchievement m_oAchievement;
};

namespace
{
std::string _Std(const zCTStr<char>& a_sText)
{
    return std::string(a_sText.GetBuffer(), a_sText.GetLength());
}

// Puts a manager in place of the installed one and the "Achievements" channel on,
// and the values' achievements under one name each.
template <class t_Manager>
class zCAchievementsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pInstalled = zIAchievementsManager::GetSinglePtr();
        ASSERT_NE(m_pInstalled, nullptr);
        m_pInstalled->UnsetAsSingle();
        m_oManager.SetAsSingle();
        m_bWasActive = g_oLogChannelAchievements.IsActive();
        g_oLogChannelAchievements.SetActive(true);
    }
    void TearDown() override
    {
        zAchievementsSetEnable(true);
        g_oLogChannelAchievements.SetActive(m_bWasActive);
        m_oManager.UnsetAsSingle();
        m_pInstalled->SetAsSingle();
    }

    t_Manager m_oManager;
    zIAchievementsManager* m_pInstalled = nullptr;
    bool m_bWasActive = false;
};

using Achievements = zCAchievementsFixture<zCRecordingAchievementsManager>;
using LocalAchievementsManager = zCAchievementsFixture<zCLocalAchievementsManager>;

// A registered value that unregisters itself.
template <class T>
class zCRegistered : public T
{
public:
    template <class... t_Args>
    explicit zCRegistered(const char* a_szName, t_Args... a_tArgs)
        : T(zCAchievement(zCTStr<char>(a_szName)), a_tArgs...)
    {
        T::Register();
    }
    ~zCRegistered() override
    {
        if (T::IsRegistered())
            T::Unregister();
    }
};

constexpr const char* c_szAlreadyCompleted = "already completed, not submitted again to platform";
constexpr const char* c_szSubmitted = "complete, submitted to platform";
} // namespace

TEST(AchievementsManager, TheNullManagerIsInstalledAtStartUpAndCannotResetAll)
{
    zIAchievementsManager* pInstalled = zIAchievementsManager::GetSinglePtr();
    ASSERT_NE(pInstalled, nullptr);
    EXPECT_FALSE(pInstalled->IsLocal());
    EXPECT_TRUE(pInstalled->GetRegistry().IsEmpty());
    EXPECT_TRUE(pInstalled->ResetAllAchievements().IsFailure());
    EXPECT_NE(zTakeErrorText().find("cannot reset all achievements"), std::string::npos);
    EXPECT_TRUE(zAchievementsGetEnable());
}

TEST_F(Achievements, ACounterSubmitsOnceWhenItReachesItsTargetAndThenStops)
{
    zCRegistered<zCAchievedUInt> oCounter("ACH_KEYS", 3u);
    zCTestLogCapture oLog;
    oCounter.Increment();
    oCounter.Increment();
    EXPECT_EQ(m_oManager.m_uCompletions, 0u);
    oCounter.Increment();
    EXPECT_EQ(m_oManager.m_uCompletions, 1u);
    EXPECT_EQ(oLog.Count("Achievement 'ACH_KEYS' complete, submitted to platform"), 1u);
    EXPECT_EQ(oLog.m_vRecords.back().m_pChannel, &g_oLogChannelAchievements);
    EXPECT_EQ(oLog.m_vRecords.back().m_eLevel, zSLogLevel::Info);
    const zUInt uQuestions = m_oManager.m_uQuestions;
    oCounter.Increment();
    EXPECT_EQ(oCounter.GetCurrent(), 3u);
    EXPECT_EQ(m_oManager.m_uCompletions, 1u);
    EXPECT_EQ(m_oManager.m_uQuestions, uQuestions);
    EXPECT_TRUE(oCounter.GetAchievement().IsCompleted());
}

TEST_F(Achievements, ACounterSetPastItsTargetSubmitsAtOnceAndThenLogsOnly)
{
    zCRegistered<zCAchievedUInt> oCounter("ACH_SCORE", 10u);
    zCTestLogCapture oLog;
    oCounter.SetCurrent(12);
    EXPECT_EQ(m_oManager.m_uCompletions, 1u);
    oCounter.SetCurrent(15);
    EXPECT_EQ(oCounter.GetCurrent(), 15u);
    EXPECT_EQ(m_oManager.m_uCompletions, 1u);
    EXPECT_EQ(oLog.Count(c_szAlreadyCompleted), 1u);

    // A counter built without a target completes only at the largest count.
    zCRegistered<zCAchievedUInt> oUnset("ACH_UNSET", 0xFFFFFFFFu);
    zCAchievedUInt oDefault;
    EXPECT_EQ(oDefault.GetTarget(), 0xFFFFFFFFu);
    oUnset.SetCurrent(0xFFFFFFFEu);
    EXPECT_EQ(m_oManager.m_uCompletions, 1u);
    oUnset.Increment();
    EXPECT_EQ(m_oManager.m_uCompletions, 2u);
}

TEST_F(Achievements, AFloatAtItsTargetIsSentOnceEvenWhenSendingFailed)
{
    zCRegistered<zCAchievedFloat> oDistance("ACH_DISTANCE", 2.5f);
    m_oManager.m_bFailCompletions = true;
    oDistance.SetCurrent(3.0f);
    EXPECT_EQ(m_oManager.m_uCompletions, 1u);
    EXPECT_FALSE(oDistance.GetAchievement().m_tCompleted.GetValue() == zCTriBool::True);
    oDistance.SetCurrent(3.0f);
    EXPECT_EQ(m_oManager.m_uCompletions, 1u);
    // Another value at the target is sent again, and now goes through.
    m_oManager.m_bFailCompletions = false;
    oDistance.SetCurrent(3.5f);
    EXPECT_EQ(m_oManager.m_uCompletions, 2u);
    EXPECT_EQ(oDistance.GetAchievement().m_tCompleted.GetValue(), zCTriBool::True);
    oDistance.Increment(1.0f);
    EXPECT_EQ(oDistance.GetCurrent(), 3.5f);
    EXPECT_EQ(zCAchievedFloat().GetTarget(), 3.4028235e38f);
}

TEST_F(Achievements, AFailedQuestionIsAskedAgainNextTime)
{
    zCRegistered<zCAchievedBool> oDoor("ACH_DOOR");
    m_oManager.m_bFailQuestions = true;
    EXPECT_EQ(oDoor.GetAchievement().IsCompletedInMgr().GetValue(), zCTriBool::Default);
    EXPECT_EQ(oDoor.GetAchievement().IsCompletedInMgr().GetValue(), zCTriBool::Default);
    EXPECT_EQ(m_oManager.m_uQuestions, 2u);
    m_oManager.m_bFailQuestions = false;
    m_oManager.m_bCompletedOnPlatform = true;
    zCTestLogCapture oLog;
    oDoor.SetCurrent(true);
    EXPECT_TRUE(oDoor.GetCurrent());
    EXPECT_EQ(m_oManager.m_uCompletions, 0u);
    EXPECT_EQ(oDoor.GetAchievement().m_tCompleted.GetValue(), zCTriBool::True);
    EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty());
}

TEST_F(Achievements, AResetOrAForgottenCacheAsksTheManagerAgain)
{
    zCRegistered<zCAchievedBool> oDoor("ACH_DOOR");
    oDoor.SetCurrent(true);
    EXPECT_EQ(m_oManager.m_uQuestions, 1u);
    EXPECT_EQ(m_oManager.m_uCompletions, 1u);
    oDoor.Reset();
    EXPECT_FALSE(oDoor.GetCurrent());
    EXPECT_FALSE(oDoor.GetAchievement().m_bCompletionRequested);
    oDoor.SetAchieved();
    EXPECT_EQ(m_oManager.m_uQuestions, 2u);
    EXPECT_EQ(m_oManager.m_uCompletions, 2u);
    m_oManager.ResetAchievementsCache();
    EXPECT_EQ(oDoor.GetAchievement().m_tCompleted.GetValue(), zCTriBool::Default);
    EXPECT_TRUE(oDoor.TryCompleteIfAchieved());
    EXPECT_EQ(m_oManager.m_uCompletions, 3u);
}

TEST_F(Achievements, SwitchedOffTheyCompleteWithoutTheManagerAndKeepTheCacheUnset)
{
    zCRegistered<zCAchievedBool> oDoor("ACH_DOOR");
    zCTestLogCapture oLog;
    zAchievementsSetEnable(false);
    EXPECT_EQ(oLog.Count("zAchievementsSetEnable : achievements enable = "), 1u);
    oLog.m_vRecords.clear();
    EXPECT_TRUE(m_oManager.CompleteAchievement(oDoor.GetAchievement()).IsSuccess());
    ASSERT_EQ(oLog.m_vRecords.size(), 1u);
    EXPECT_EQ(oLog.m_vRecords[0].m_sText, "zIAchievementsManager::CompleteAchievement : achievements are disable, "
                                          "achievement 'ACH_DOOR' will not be completed.");
    EXPECT_EQ(oLog.m_vRecords[0].m_eLevel, zSLogLevel::Info);
    bool bCompleted = true;
    EXPECT_TRUE(m_oManager.IsAchievementCompleted(oDoor.GetAchievement(), bCompleted).IsSuccess());
    EXPECT_FALSE(bCompleted);
    EXPECT_EQ(oDoor.GetAchievement().m_tCompleted.GetValue(), zCTriBool::Default);
    EXPECT_EQ(m_oManager.m_uQuestions + m_oManager.m_uCompletions, 0u);

    zAchievementsSetEnable(true);
    EXPECT_TRUE(oDoor.TryCompleteIfAchieved() == false);
    oDoor.SetCurrent(true);
    EXPECT_EQ(m_oManager.m_uCompletions, 1u);
}

TEST_F(Achievements, NamesFindTheNewestRegisteredAchievement)
{
    zCRegistered<zCAchievedBool> oOlder("ACH_TWIN");
    zCRegistered<zCAchievedBool> oNewer("ACH_TWIN");
    EXPECT_EQ(m_oManager.FindAchievementByName(zCTStrLiteral<char>("ACH_TWIN")), &oNewer.GrabAchievement());
    EXPECT_EQ(m_oManager.FindAchievementByName(zCTStrLiteral<char>("ach_twin")), nullptr);
    EXPECT_TRUE(m_oManager.CompleteAchievementByName(zCTStrLiteral<char>("ACH_TWIN")).IsSuccess());
    EXPECT_EQ(oNewer.GetAchievement().m_tCompleted.GetValue(), zCTriBool::True);
    EXPECT_EQ(oOlder.GetAchievement().m_tCompleted.GetValue(), zCTriBool::Default);

    EXPECT_TRUE(m_oManager.CompleteAchievementByName(zCTStrLiteral<char>("ACH_NONE")).IsFailure());
    EXPECT_EQ(zTakeErrorText(), "Could not find achievement named 'ACH_NONE'\n");
    EXPECT_EQ(m_oManager.GetRegistry().GetLength(), 2u);
}

TEST_F(Achievements, MisuseFailsItsAssertionsAndChangesNothing)
{
    zCExpectAssertions oExpect;
    {
        zCAchievedUInt oLoose(zCAchievement(zCTStrLiteral<char>("ACH_LOOSE")), 1u);
        oLoose.SetCurrent(4);
        EXPECT_TRUE(oExpect.Has("IsRegistered()"));
        EXPECT_EQ(oLoose.GetCurrent(), 0u);
        oLoose.Register();
        oExpect.Clear();
        oLoose.Register();
        EXPECT_TRUE(oExpect.Has("(m_pMgr) == (0)"));
        oExpect.Clear();
        m_oManager.UnsetAsSingle();
        zCRecordingAchievementsManager oOther;
        oOther.SetAsSingle();
        oLoose.Unregister();
        EXPECT_TRUE(oExpect.Has("(a_rVal.m_pMgr) == (this)"));
        EXPECT_TRUE(oLoose.IsRegistered());
        oOther.UnsetAsSingle();
        m_oManager.SetAsSingle();
        oLoose.Unregister();
        oExpect.Clear();
        zCAchievement* pRegistered = new zCAchievement(zCTStrLiteral<char>("ACH_LEFT"));
        pRegistered->Register();
        m_oManager.UnregisterAchievement(*pRegistered);
        delete pRegistered;
    }
    EXPECT_EQ(oExpect.Count(), 0u);
    EXPECT_TRUE(m_oManager.GetRegistry().IsEmpty());
}

TEST_F(LocalAchievementsManager, StoresEachCompletedNameOnceAndForgetsThemAll)
{
    zCRegistered<zCAchievedBool> oDoor("ACH_DOOR");
    EXPECT_TRUE(m_oManager.IsLocal());
    EXPECT_TRUE(m_oManager.CompleteAchievement(oDoor.GetAchievement()).IsSuccess());
    EXPECT_TRUE(m_oManager.CompleteAchievement(oDoor.GetAchievement()).IsSuccess());
    ASSERT_EQ(m_oManager.m_vsCompletedAchievements.GetLength(), 1u);
    EXPECT_EQ(_Std(m_oManager.m_vsCompletedAchievements[0]), "ACH_DOOR");
    oDoor.GrabAchievement().ResetCompletion();
    EXPECT_EQ(oDoor.GetAchievement().IsCompletedInMgr().GetValue(), zCTriBool::True);
    EXPECT_TRUE(m_oManager.ResetAllAchievements().IsSuccess());
    EXPECT_TRUE(m_oManager.m_vsCompletedAchievements.IsEmpty());
}

TEST(AchievementStorage, StoresAVersionTheCacheAndTheRequest)
{
    zCTestAchievementHolder oHolder;
    oHolder.m_oAchievement.m_tCompleted = zCTriBool(true);
    oHolder.m_oAchievement.m_bCompletionRequested = true;
    oHolder.m_oAchievement.m_sName = "ACH_UNSTORED";
    zCTString<char> sText;
    ASSERT_TRUE(zISerializable::CopyInstanceToString(oHolder, sText).IsSuccess());
    EXPECT_NE(std::string(sText.GetBuffer()).find("{\nu|=2\nu|=1\nb|=1\n}"), std::string::npos) << sText.GetBuffer();

    struct zSCase
    {
        const char* m_szBody;
        bool m_bRequestAfter;
        zCTriBool::EType m_eCompletedAfter;
    };
    // A version 1 record holds no request: the achievement keeps its own.
    const zSCase aCases[] = {{"u|=1\nu|=0\n", true, zCTriBool::False},
                             {"u|=2\nu|=2\nb|=0\n", false, zCTriBool::Default}};
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_szBody);
        zCTestAchievementHolder oLoaded;
        oLoaded.m_oAchievement.m_bCompletionRequested = true;
        const std::string sFile =
            "//ZPROJECT zCTextSaver\n//V1.15\n//FLAGS=0\n*Classes=2\n*Class0=zISerializable[1941868](1.0)\n"
            "*Class1=zCTestAchievementHolder[4930010](1.0)<[1941868]\n*Objects=0\nObject=C1\n{\n" +
            std::string(rCase.m_szBody) + "}\n";
        ASSERT_TRUE(zISerializable::PasteInstanceFromString(zCTStr<char>(sFile.c_str()), oLoaded).IsSuccess())
            << zTakeErrorText();
        EXPECT_EQ(oLoaded.m_oAchievement.m_bCompletionRequested, rCase.m_bRequestAfter);
        EXPECT_EQ(oLoaded.m_oAchievement.m_tCompleted.GetValue(), rCase.m_eCompletedAfter);
    }
}
