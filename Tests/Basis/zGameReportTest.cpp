// The game report: counts per level, the listener's view of every change, the
// log it writes, and report levels read from files.

#include "../Kernel/zLogTestSupport.h"
#include "../Serialization/zSerializationTestScript.h"
#include "Support/zTestAssert.h"
#include "zBasisTestClasses.h"

#include <gtest/gtest.h>

namespace
{
// Records what the report has counted when it calls.
class zCListener : public zIGameReportListener
{
public:
    void OnEntryAdded(zCGameReportEntry& a_rEntry) override
    {
        m_vEvents.push_back("added " + zToStd(a_rEntry.m_sMessage) + " " + _Count(a_rEntry));
    }
    void OnEntryRemoving(zCGameReportEntry& a_rEntry) override
    {
        m_vEvents.push_back("removing " + zToStd(a_rEntry.m_sMessage) + " " + _Count(a_rEntry));
    }
    void OnReportClearing(zCGameReport& a_rReport) override
    {
        m_vEvents.push_back("clearing " + std::to_string(a_rReport.GetEntries().GetLength()));
    }

    std::vector<std::string> m_vEvents;

private:
    static std::string _Count(const zCGameReportEntry& a_rEntry)
    {
        return std::to_string(a_rEntry.m_pReport->GetCounts()[a_rEntry.m_eLevel]);
    }
};
} // namespace

TEST(GameReport, LogsAScopeAtTheWorstLevelAndReturnsIt)
{
    zCLogRecorder oRecorder;
    zCGameReport oReport;
    zUInt32 auCounts[zSGameReportLevel::_Count] = {7, 7, 7};
    EXPECT_EQ(oReport.Log(auCounts, zCTStrLiteral<char>("Empty")), zSGameReportLevel::_Count);
    EXPECT_EQ(auCounts[0] + auCounts[1] + auCounts[2], 0u);
    EXPECT_TRUE(oRecorder.Records().empty());

    oReport.AddInfo(zCTStrLiteral<char>("first"), zCODE_REF);
    oReport.AddInfo(zCTStrLiteral<char>("second"), zCODE_REF);
    EXPECT_EQ(oReport.Log(auCounts, zCTStrLiteral<char>("Check")), zSGameReportLevel::Info);
    EXPECT_EQ(oRecorder.Records()[0].m_eLevel, zSLogLevel::Info);
    EXPECT_FALSE(oReport.HasEntriesFromLevel(zSGameReportLevel::Warn));

    zCGameReportEntry& rError = oReport.AddError(zCTStrLiteral<char>("broken"), zCODE_REF);
    oReport.AddWarning(zCTStrLiteral<char>("odd"), zCODE_REF);
    zCLogRecorder oSecond;
    EXPECT_EQ(oReport.Log(auCounts, zCTStrLiteral<char>("Check")), zSGameReportLevel::Error);
    std::vector<std::string> vTexts = oSecond.Texts();
    ASSERT_EQ(vTexts.size(), 6u);
    EXPECT_NE(vTexts[0].find("Check, 2 Info, 1 Warn, 1 Error"), std::string::npos) << vTexts[0];
    EXPECT_EQ(std::vector<std::string>(vTexts.begin() + 1, vTexts.end() - 1),
              (std::vector<std::string>{"first", "second", "odd", "broken"}));
    EXPECT_EQ(oSecond.Records()[4].m_eLevel, zSLogLevel::Error);
    EXPECT_EQ(auCounts[2], 1u);

    // Without its only error the report is as bad as its warning.
    oReport.RemoveEntry(rError);
    zCLogRecorder oThird;
    EXPECT_EQ(oReport.Log(auCounts, zCTStrLiteral<char>("Check")), zSGameReportLevel::Warn);
    EXPECT_EQ(oThird.Records()[0].m_eLevel, zSLogLevel::Warn);
    EXPECT_EQ(oReport.GetLowestLevel(), zSGameReportLevel::Info);
}

TEST(GameReport, TheListenerSeesEntriesCountedWhenAddedAndStillCountedWhenRemoved)
{
    zCListener oListener;
    zCGameReport oReport;
    oReport.SetListener(&oListener);
    zCTestAtom oAtom;
    zCGameReportEntry& rEntry = oReport.AddEntry(zSGameReportLevel::Warn, zCTStrLiteral<char>("w"), zCODE_REF, &oAtom);
    EXPECT_EQ(rEntry.m_pAtom, &oAtom);
    EXPECT_EQ(rEntry.m_pCategory, &zSGameReportCategory::GetOthers());
    EXPECT_TRUE(rEntry.m_bFlag);
    oReport.AddInfo(zCTStrLiteral<char>("i"), zCODE_REF);
    oReport.RemoveEntry(rEntry);
    oReport.Clear();
    EXPECT_EQ(oListener.m_vEvents, (std::vector<std::string>{"added w 1", "added i 1", "removing w 1", "clearing 1"}));
    EXPECT_EQ(oReport.GetLowestLevel(), zSGameReportLevel::_Count);
    oReport.SetListener(nullptr);
}

TEST(GameReport, MisusesAreReported)
{
    zCGameReport oReport, oOther;
    zCGameReportEntry& rEntry = oOther.AddInfo(zCTStrLiteral<char>("x"), zCODE_REF);
    zCExpectAssertions oExpect;
    oReport.RemoveEntry(rEntry);
    EXPECT_TRUE(oExpect.Has("a_rVal.m_pReport == this"));
    EXPECT_EQ(oOther.GetEntries().GetLength(), 1u);
    oReport.AddEntry(zSGameReportLevel::_Count, zCTStrLiteral<char>("y"), zCODE_REF, nullptr);
    EXPECT_TRUE(oExpect.Has("zUInt(a_eLevel) < zUInt(zSGameReportLevel::_Count)"));
    zSGameReportLevel::GetLogLevel(zSGameReportLevel::_Count);
    EXPECT_TRUE(oExpect.Has("zInt(a_eType) < zInt(zSGameReportLevel::_Count)"));
}

TEST(GameReportLevel, NamesIconsAndLogLevels)
{
    EXPECT_EQ(zToStd(zSGameReportLevel::GetName(zSGameReportLevel::Warn)), "Warn");
    EXPECT_EQ(zToStd(zSGameReportLevel::GetIcon(zSGameReportLevel::Error)), "Editor\\Icon\\icon_error_32.png");
    EXPECT_EQ(zSGameReportLevel::GetLogLevel(zSGameReportLevel::Info), zSLogLevel::Info);
    EXPECT_EQ(zSGameReportLevel::FromName(zCTStrLiteral<char>("Error")), zSGameReportLevel::Error);
    EXPECT_EQ(zSGameReportLevel::FromName(zCTStrLiteral<char>("error")), zSGameReportLevel::_Count);
    EXPECT_EQ(zToStd(zSGameReportCategory::GetLevelArt().m_sName), "Level art");
    EXPECT_EQ(zSGameReportCategory::GetObsolete().m_uId, 296489921u);
    // Set by the start-up.
    EXPECT_EQ(zToStd(zSGameReportCategory::GetSounds().m_sIcon), "Editor\\Icon\\speaker-yellow.png");
}

TEST(GameReport, ALevelReadFromAFileMustNameALevel)
{
    zSGameReportLevel::EType eLevel = zSGameReportLevel::Warn;
    zCTestScriptSerializer oSaver(true);
    ASSERT_TRUE(zSGameReportLevel::Serialize(oSaver, eLevel, "Level").IsSuccess());
    EXPECT_EQ(oSaver.m_vValues, (std::vector<double>{1}));

    zCTestScriptSerializer oGood(false, {2});
    ASSERT_TRUE(zSGameReportLevel::Serialize(oGood, eLevel, "Level").IsSuccess());
    EXPECT_EQ(eLevel, zSGameReportLevel::Error);

    for (double dBad : {3.0, 4000000000.0})
    {
        zCTestScriptSerializer oBad(false, {dBad});
        EXPECT_TRUE(zSGameReportLevel::Serialize(oBad, eLevel, "Level").IsFailure());
        EXPECT_EQ(eLevel, zSGameReportLevel::Error);
        zCTString<char> sError;
        zErrorStatus::AppendErrorText(sError);
        EXPECT_NE(zToStd(sError).find("out of range"), std::string::npos) << zToStd(sError);
        _zSilentError();
    }
    zCTestScriptSerializer oShort(false, {});
    EXPECT_TRUE(zSGameReportLevel::Serialize(oShort, eLevel, "Level").IsFailure());
    _zSilentError();
}
