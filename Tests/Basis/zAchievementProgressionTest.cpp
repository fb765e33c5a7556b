// The achievement progression over a stand-in for the game's: registration of
// its values, progress by index, its stored forms and the loading of forged
// records.

#include "Basis/zIAchievementProgression.h"
#include "Basis/zIAchievementsManager.h"
#include "Files/zCMemoryBinaryStream.h"
#include "Files/zCMemoryTextStream.h"
#include "Kernel/zLogChannels.h"
#include "Support/zTestAssert.h"
#include "Support/zTestErrors.h"
#include "Support/zTestLogCapture.h"

#include <gtest/gtest.h>

#include <string>

// Three achievements: a flag, a counter of 3 and a float of 2.5.
class zCTestProgression : public zIAchievementProgression
{
    zMETA_CLASS(zCTestProgression, zIAchievementProgression, 4930100) public : void CreateAchievements() override
    {
        AddAchievementBool(zCAchievement());
        AddAchievementUInt(zCAchievement(), 0);
        AddAchievementFloat(zCAchievement(), 0.0f);
    }
    zUInt32 GetAchievementLimitsUInt(zUInt a_uIndex) const override
    {
        zASSERT(a_uIndex == 1);
        return 3;
    }
    float GetAchievementLimitsFloat(zUInt a_uIndex) const override
    {
        zASSERT(a_uIndex == 2);
        return 2.5f;
    }
    zCTStr<char> GetAchievementName(zUInt a_uIndex) const override
    {
        static const zCTStrLiteral<char> c_asNames[] = {"ACH_DOOR", "ACH_KEYS", "ACH_DISTANCE"};
        zASSERT(a_uIndex < 3);
        return c_asNames[a_uIndex < 3 ? a_uIndex : 0];
    }
};

namespace
{
std::string _Std(const zCTStr<char>& a_sText)
{
    return std::string(a_sText.GetBuffer(), a_sText.GetLength());
}

// A progression made, described and registered, under the installed manager,
// with the "Achievements" channel on.
class AchievementProgression : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_bWasActive = g_oLogChannelAchievements.IsActive();
        g_oLogChannelAchievements.SetActive(true);
        m_oProgression.CreateAchievements();
        m_oProgression.RegisterAchievements();
    }
    void TearDown() override
    {
        m_oProgression.ClearAchievements();
        g_oLogChannelAchievements.SetActive(m_bWasActive);
        EXPECT_TRUE(zIAchievementsManager::GetSingle().GetRegistry().IsEmpty());
    }

    zCAchievedBool& _Bool(zCTestProgression& a_rProgression)
    {
        return static_cast<zCAchievedBool&>(a_rProgression.GrabAchievedValue(0));
    }
    zCAchievedUInt& _Counter(zCTestProgression& a_rProgression)
    {
        return static_cast<zCAchievedUInt&>(a_rProgression.GrabAchievedValue(1));
    }
    zCAchievedFloat& _Float(zCTestProgression& a_rProgression)
    {
        return static_cast<zCAchievedFloat&>(a_rProgression.GrabAchievedValue(2));
    }

    zCTestProgression m_oProgression;
    bool m_bWasActive = false;
};

constexpr const char* c_szHeader =
    "//ZPROJECT zCTextSaver\n//V1.15\n//FLAGS=0\n*Classes=7\n*Class0=zISerializable[1941868](1.0)\n"
    "*Class1=zCTestProgression[4930100](1.0)<[324309405]\n*Class2=zIAchievedValue[148903184](1.0)<[1941868]\n"
    "*Class3=zCAchievedFloat[148903185](1.0)<[148903184]\n*Class4=zCAchievedUInt[148903186](1.0)<[148903184]\n"
    "*Class5=zCAchievedBool[148903187](1.0)<[148903184]\n";

// A version 1.2 record: table objects of the given classes ("C3" float, "C4"
// counter, "C5" flag) and bodies, then the vector's count (the entries' unless
// given) and entries as they stand.
std::string _Version2(const std::vector<std::pair<std::string, std::string>>& a_rvObjects,
                      const std::vector<std::string>& a_rvEntries, zInt64 a_iCount = -1)
{
    std::string sText = std::string(c_szHeader) + "*Class6=zIAchievementProgression[324309405](1.2)<[1941868]\n" +
                        "*Objects=" + std::to_string(a_rvObjects.size()) + "\n";
    for (zUInt uIndex = 0; uIndex < a_rvObjects.size(); ++uIndex)
        sText += "*SingleObject" + std::to_string(uIndex) + "=" + a_rvObjects[uIndex].first + "\n";
    for (zUInt uIndex = 0; uIndex < a_rvObjects.size(); ++uIndex)
        sText += "SingleObject" + std::to_string(uIndex) + "=" + a_rvObjects[uIndex].first + "\n{\n" +
                 a_rvObjects[uIndex].second + "\n}\n";
    sText += "Object=C1\n{\nu|Vector.Length=" + std::to_string(a_iCount >= 0 ? zUInt64(a_iCount) : a_rvEntries.size()) +
             "\n";
    for (zUInt uIndex = 0; uIndex < a_rvEntries.size(); ++uIndex)
        sText += "Vector[" + std::to_string(uIndex) + "]=" + a_rvEntries[uIndex] + "\n";
    return sText + "}\n";
}

zCStatus _LoadText(zISerializable& a_rObject, const std::string& a_sText)
{
    zCMemoryTextStream oStream;
    oStream.m_sBuffer = zCTString<char>(a_sText.c_str());
    return zISerializable::LoadContentFromTextStream(a_rObject, oStream);
}

// Saves through one format and loads into the destination.
zCStatus _RoundTrip(const zISerializable& a_rSource, zISerializable& a_rDestination, bool a_bBinary)
{
    if (a_bBinary)
    {
        zCMemoryBinaryStream oStream;
        if (zISerializable::SaveContentToBinaryStream(a_rSource, oStream).IsFailure())
            return zFailure;
        return zISerializable::LoadContentFromBinaryStream(a_rDestination, oStream);
    }
    zCMemoryTextStream oStream;
    if (zISerializable::SaveContentToTextStream(a_rSource, oStream).IsFailure())
        return zFailure;
    return zISerializable::LoadContentFromTextStream(a_rDestination, oStream);
}
} // namespace

TEST_F(AchievementProgression, RegistersWithTheDescriptionsNamesAndTargets)
{
    EXPECT_TRUE(m_oProgression.AreAchievementsRegistered());
    EXPECT_EQ(_Std(_Bool(m_oProgression).GetAchievement().GetName()), "ACH_DOOR");
    EXPECT_EQ(_Counter(m_oProgression).GetTarget(), 3u);
    EXPECT_EQ(_Float(m_oProgression).GetTarget(), 2.5f);
    EXPECT_EQ(m_oProgression.GetAchievementType(0), zEAchievementKind::Bool);
    EXPECT_EQ(m_oProgression.GetAchievementType(1), zEAchievementKind::UInt);
    EXPECT_EQ(m_oProgression.GetAchievementType(2), zEAchievementKind::Float);
    // Added to a registered progression: registered at once; to another: not.
    EXPECT_TRUE(m_oProgression.AddAchievementBool(zCAchievement(zCTStrLiteral<char>("ACH_MORE")))->IsRegistered());
    zCTestProgression oUnregistered;
    EXPECT_FALSE(oUnregistered.AddAchievementBool(zCAchievement())->IsRegistered());

    m_oProgression.UnregisterAchievements();
    EXPECT_FALSE(m_oProgression.GrabAchievedValue(3).IsRegistered());
    EXPECT_FALSE(m_oProgression.AreAchievementsRegistered());
    zCTestProgression oEmpty;
    oEmpty.RegisterAchievements();
    oEmpty.UnregisterAchievements();
    EXPECT_FALSE(oEmpty.AreAchievementsRegistered());
}

TEST_F(AchievementProgression, ProgressByIndexChecksTheIndexAndTheKind)
{
    zCTestLogCapture oLog;
    EXPECT_TRUE(m_oProgression.IncrementAchievementUInt(1).IsSuccess());
    EXPECT_TRUE(m_oProgression.SetAchievementFloat(2, 1.0f).IsSuccess());
    EXPECT_TRUE(m_oProgression.IncrementAchievementFloat(2, 2.0f).IsSuccess());
    EXPECT_EQ(oLog.Count("Achievement 'ACH_DISTANCE' complete, submitted to platform"), 1u);
    EXPECT_TRUE(m_oProgression.SetAchievementBool(0).IsSuccess());
    EXPECT_TRUE(m_oProgression.SetAchievementUInt(1, 2).IsSuccess());

    // What a save of another table would ask for: an error line, nothing changed.
    struct zSCase
    {
        zCStatus (*m_pfCall)(zCTestProgression&);
        const char* m_szError;
    };
    const zSCase aCases[] = {
        {[](zCTestProgression& a_rP) { return a_rP.SetAchievementBool(3); }, "Achievement index 3 out of range"},
        {[](zCTestProgression& a_rP) { return a_rP.IncrementAchievementUInt(7); }, "Achievement index 7 out of range"},
        {[](zCTestProgression& a_rP) { return a_rP.SetAchievementUInt(0, 9); },
         "Achievement 0 ('ACH_DOOR') is a zCAchievedBool, not a counter value"},
        {[](zCTestProgression& a_rP) { return a_rP.IncrementAchievementFloat(1, 1.0f); },
         "Achievement 1 ('ACH_KEYS') is a zCAchievedUInt, not a float value"},
        {[](zCTestProgression& a_rP) { return a_rP.SetAchievementBool(2); },
         "Achievement 2 ('ACH_DISTANCE') is a zCAchievedFloat, not a bool value"},
    };
    for (const zSCase& rCase : aCases)
    {
        EXPECT_TRUE(rCase.m_pfCall(m_oProgression).IsFailure()) << rCase.m_szError;
        EXPECT_NE(zTakeErrorText().find(rCase.m_szError), std::string::npos) << rCase.m_szError;
    }
    EXPECT_TRUE(_Bool(m_oProgression).GetCurrent());
    EXPECT_EQ(_Counter(m_oProgression).GetCurrent(), 2u);
    EXPECT_EQ(_Float(m_oProgression).GetCurrent(), 3.0f);

    m_oProgression.ResetAchievements();
    EXPECT_FALSE(_Bool(m_oProgression).GetCurrent());
    EXPECT_EQ(_Counter(m_oProgression).GetCurrent(), 0u);
    EXPECT_EQ(_Counter(m_oProgression).GetTarget(), 3u);
    EXPECT_TRUE(_Counter(m_oProgression).IsRegistered());
}

// Saved to ".ot" and ".ob" and loaded into a registered progression: the values
// come back with the description's names and targets, a loaded value at its
// target is sent once through the installed (null) manager, and afterwards only
// logged as completed.
TEST_F(AchievementProgression, ALoadedRecordKeepsItsValuesAndSendsThoseAtTheirTargetsOnce)
{
    ASSERT_FALSE(zIAchievementsManager::GetSingle().IsLocal());
    zCTestProgression oSaved;
    oSaved.CreateAchievements();
    oSaved.RegisterAchievements();
    oSaved.IncrementAchievementUInt(1);
    oSaved.IncrementAchievementUInt(1);
    oSaved.IncrementAchievementUInt(1);
    oSaved.SetAchievementFloat(2, 1.5f);
    oSaved.UnregisterAchievements();
    for (const bool bBinary : {false, true})
    {
        SCOPED_TRACE(bBinary ? ".ob" : ".ot");
        zCTestProgression oLoaded;
        oLoaded.CreateAchievements();
        oLoaded.RegisterAchievements();
        zCTestLogCapture oLog;
        ASSERT_TRUE(_RoundTrip(oSaved, oLoaded, bBinary).IsSuccess()) << zTakeErrorText();
        ASSERT_EQ(oLoaded.GetAchievementsCount(), 3u);
        EXPECT_TRUE(oLoaded.AreAchievementsRegistered());
        EXPECT_FALSE(_Bool(oLoaded).GetCurrent());
        EXPECT_EQ(_Counter(oLoaded).GetCurrent(), 3u);
        EXPECT_EQ(_Counter(oLoaded).GetTarget(), 3u);
        EXPECT_EQ(_Std(_Counter(oLoaded).GetAchievement().GetName()), "ACH_KEYS");
        EXPECT_TRUE(_Counter(oLoaded).IsRegistered());
        EXPECT_EQ(_Float(oLoaded).GetCurrent(), 1.5f);
        EXPECT_EQ(_Float(oLoaded).GetTarget(), 2.5f);
        EXPECT_EQ(oLog.Count("Achievement 'ACH_KEYS' complete, submitted to platform"), 1u);
        EXPECT_EQ(oLog.Count("submitted to platform"), 1u);
        oLoaded.CheckAchievements();
        EXPECT_EQ(oLog.Count("Achievement 'ACH_KEYS' already completed, not submitted again to platform"), 1u);
        EXPECT_EQ(oLog.Count("submitted to platform"), 1u);

        // Loaded while unregistered: kept, not sent, still unregistered.
        zCTestProgression oUnregistered;
        oUnregistered.CreateAchievements();
        oLog.m_vRecords.clear();
        ASSERT_TRUE(_RoundTrip(oSaved, oUnregistered, bBinary).IsSuccess()) << zTakeErrorText();
        EXPECT_EQ(_Counter(oUnregistered).GetCurrent(), 3u);
        EXPECT_FALSE(oUnregistered.AreAchievementsRegistered());
        EXPECT_FALSE(_Counter(oUnregistered).IsRegistered());
        EXPECT_TRUE(oLog.m_vRecords.empty());
        oUnregistered.CheckAchievements();
        EXPECT_TRUE(oLog.m_vRecords.empty());
    }
}

// A version 1 record holds the progress of the values already there, read in
// place; nothing is registered, unregistered or sent.
TEST_F(AchievementProgression, AVersionOneRecordIsReadIntoTheValuesInPlace)
{
    const std::string sText = std::string(c_szHeader) +
                              "*Class6=zIAchievementProgression[324309405](1.1)<[1941868]\n*Objects=0\nObject=C1\n{\n"
                              "b|=1\nu|=5\nf|=0.5\n}\n";
    zIAchievedValue* pCounter = &m_oProgression.GrabAchievedValue(1);
    zCTestLogCapture oLog;
    ASSERT_TRUE(_LoadText(m_oProgression, sText).IsSuccess()) << zTakeErrorText();
    EXPECT_EQ(&m_oProgression.GrabAchievedValue(1), pCounter);
    EXPECT_TRUE(_Bool(m_oProgression).GetCurrent());
    EXPECT_EQ(_Counter(m_oProgression).GetCurrent(), 5u);
    EXPECT_EQ(_Float(m_oProgression).GetCurrent(), 0.5f);
    EXPECT_TRUE(pCounter->IsRegistered());
    EXPECT_EQ(oLog.Count("submitted to platform"), 0u);

    // Cut short, it fails with its lines.
    const std::string sCut = std::string(c_szHeader) +
                             "*Class6=zIAchievementProgression[324309405](1.1)<[1941868]\n*Objects=0\nObject=C1\n{\n"
                             "b|=1\n}\n";
    EXPECT_TRUE(_LoadText(m_oProgression, sCut).IsFailure());
    EXPECT_NE(zTakeErrorText().find("Error 0 attribute loading"), std::string::npos);
}

// Saved data is outside data: records of other counts or kinds than the
// description, or whose entries are missing or repeated, are refused with their
// lines; the progression keeps its values and its registration.
TEST_F(AchievementProgression, ForgedRecordsAreRefusedAndChangeNothing)
{
    const std::pair<std::string, std::string> oFlag{"C5", "b|=1"}, oCounter{"C4", "u|=2"}, oFloat{"C3", "f|=9"};
    struct zSCase
    {
        const char* m_szTrace;
        std::string m_sText;
        const char* m_szError;
    };
    const zSCase aCases[] = {
        {"fewer", _Version2({oFlag, oCounter}, {"&0", "&1"}), "2 achievement values where the progression describes 3"},
        {"more", _Version2({oFlag, oCounter, oFloat, oFlag}, {"&0", "&1", "&2", "&3"}), "4 achievement values"},
        {"kinds swapped", _Version2({oFlag, oFloat, oCounter}, {"&0", "&1", "&2"}),
         "Achievement value 1 of class zCAchievedFloat does not match the kind the progression describes"},
        {"missing", _Version2({oFlag, oCounter}, {"&0", "&1", "NULL"}), "Achievement value 2 is missing"},
        {"repeated", _Version2({oFlag, oFloat}, {"&0", "&0", "&1"}), "Achievement value 1 is held elsewhere"},
        {"not a value", _Version2({oFlag, oCounter}, {"&0", "&1", "MAIN"}), "where zIAchievedValue is expected"},
        {"cut", _Version2({oFlag, oCounter, oFloat}, {"&0", "&1"}, 3), "Error loading vector, entry 2/3"},
        {"absurd count", _Version2({}, {}, 4000000000), "Size too big (4000000000 > 1000000)"},
    };
    _Counter(m_oProgression).SetCurrent(1);
    const zIAchievedValue* pCounter = &m_oProgression.GrabAchievedValue(1);
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_szTrace);
        zCTestLogCapture oLog;
        EXPECT_TRUE(_LoadText(m_oProgression, rCase.m_sText).IsFailure());
        const std::string sError = zTakeErrorText();
        EXPECT_NE(sError.find(rCase.m_szError), std::string::npos) << sError;
        EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty());
        ASSERT_EQ(m_oProgression.GetAchievementsCount(), 3u);
        EXPECT_EQ(&m_oProgression.GrabAchievedValue(1), pCounter);
        EXPECT_EQ(_Counter(m_oProgression).GetCurrent(), 1u);
        EXPECT_TRUE(m_oProgression.AreAchievementsRegistered());
        EXPECT_TRUE(_Float(m_oProgression).IsRegistered());
        EXPECT_EQ(oLog.Count("submitted to platform"), 0u);
    }
    EXPECT_EQ(zIAchievementsManager::GetSingle().GetRegistry().GetLength(), 3u);
}
