// The level database and the link editor's add menu: which files the scan takes,
// the identifier scan, and the menu that offers the levels a list lacks.

#include "Engine/zCGameLevelDatabase.h"
#include "Files/zCMemoryBinaryStream.h"
#include "Kernel/zErrorStatus.h"
#include "Resource/zCArchiveManager.h"
#include "Resource/zCGameLevelIdentifier.h"
#include "Serialization/zCBinarySaver.h"
#include "Support/zTestAssert.h"
#include "Ui/zCUIDesktop.h"
#include "zLevelTestSupport.h"

#include <algorithm>
#include <filesystem>

namespace
{
class LevelDatabase : public zCLevelRootTest
{
protected:
    std::vector<std::string> Names(zCGameLevelDatabase& a_rDb)
    {
        std::vector<std::string> vsNames;
        const zCTVector<zCGameLevelDatabase::zSEntry>& rvEntries = a_rDb.GetEntries();
        for (zUInt uIndex = 0; uIndex < rvEntries.GetLength(); ++uIndex)
        {
            zCTString<char> sText;
            rvEntries[uIndex].m_oLink.GetDisplayText(sText);
            vsNames.push_back(zToStd(sText));
        }
        std::sort(vsNames.begin(), vsNames.end());
        return vsNames;
    }
};
} // namespace

TEST_F(LevelDatabase, TheScanTakesLevelFilesOfRealArchivesOnce)
{
    WriteLevel("Root", {"Root", {}, {}, 1});
    WriteLevel("Menus/Title", {"Title", {}, {}, 1});
    WriteRaw("Levels/Intro.LEVEL.OT", "x");
    WriteRaw("Levels/Notes.txt", "x");
    WriteRaw("Levels/Bad..Name.level.ot", "x");
    WriteRaw("_Work/Draft.level.ot", "x");
    Mount();
    zCGameLevelDatabase oDb;
    EXPECT_FALSE(oDb.IsScanned());
    EXPECT_EQ(Names(oDb), (std::vector<std::string>{"Levels/Menus\\Title.level.ot", "Levels/Root.level.ot"}));
    EXPECT_TRUE(oDb.IsScanned());
    // Asked again, it does not scan again.
    zCArchive* pArchive = zCArchiveManager::GetSingle().FindArchive(zCTStrLiteral<char>("Levels"), false);
    ASSERT_NE(pArchive, nullptr);
    pArchive->AddEntry(zCTStrLiteral<char>(""), zCTStrLiteral<char>("Late.level.ot"));
    EXPECT_EQ(Names(oDb).size(), 2u);
    oDb.Scan();
    EXPECT_EQ(Names(oDb).size(), 3u);

    const zCGameLevelDatabase::zSEntry* pEntry = oDb.FindEntry(Ref("Root.level.ot"));
    ASSERT_NE(pEntry, nullptr);
    EXPECT_EQ(oDb.FindEntryByArchiveEntry(pEntry->m_pArchiveEntry), pEntry);
    EXPECT_EQ(oDb.FindEntry(Ref("root.level.ot")), nullptr);
    EXPECT_EQ(pEntry->m_oLink.m_uFlag, 1u);
    zCMemoryBinaryStream oStream;
    zCBinarySaver oSaver;
    ASSERT_TRUE(oSaver.Open(oStream).IsSuccess());
    EXPECT_TRUE(oDb.Serialize(oSaver).IsFailure());
    TakeError();
}

TEST_F(LevelDatabase, TheIdentifierScanReadsOnlyTheIdentifier)
{
    WriteLevel("Root", {"Root", {"Dep"}, {}, 2});
    std::filesystem::copy_file(SystemPath("Levels/Root.level.ot"), SystemPath("Levels/Copy.level.ot"));
    zSTestLevelDesc oNoId{"", {}, {}, 1};
    oNoId.m_bWithIdentifier = false;
    WriteLevel("NoId", oNoId);
    Mount();
    zCGameLevelIdentifier oId;
    EXPECT_TRUE(zCGameLevelDatabase::ScanLevelIdentifier(Ref("Root.level.ot"), oId));
    EXPECT_EQ(zToStd(oId.m_sShortId), "Root");
    zCEngineLogCapture oLog;
    zCGameLevelIdentifier oCopied;
    EXPECT_TRUE(zCGameLevelDatabase::ScanLevelIdentifier(Ref("Copy.level.ot"), oCopied));
    EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "Error on level Copy.level.ot, level ID is Root.level.ot"));
    zCGameLevelIdentifier oNone;
    EXPECT_FALSE(zCGameLevelDatabase::ScanLevelIdentifier(Ref("NoId.level.ot"), oNone));
    EXPECT_FALSE(zCGameLevelDatabase::ScanLevelIdentifier(Ref("Missing.level.ot"), oNone));
    EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty());
}

TEST_F(LevelDatabase, TheAddMenuOffersTheLevelsTheListLacksAndAppendsTheChoice)
{
    WriteLevel("A", {"A", {}, {}, 1});
    WriteLevel("B", {"B", {}, {}, 1});
    WriteLevel("C", {"C", {}, {}, 1});
    Mount();
    zCGameLevelDatabase oDb;
    zCGameLevelLinks oLinks;
    oLinks.m_pLevelDb = &oDb;
    oLinks.m_vSiblings.AddLast(zCGameLevelLink()).m_oRef = Ref("B.level.ot");
    zCUIDesktop& rDesktop = zCUIDesktop::GetSingle();
    const zUInt uRefreshes = rDesktop.GetPropertyViewRefreshCount();
    oLinks.Ui_OnAddMenuOpen(oLinks.m_vSiblings);
    ASSERT_EQ(rDesktop.GetOpenMenus().GetLength(), 1u);
    zCUIMenu& rMenu = *rDesktop.GetOpenMenus()[0];
    std::vector<std::string> vsItems;
    for (zUInt uIndex = 0; uIndex < rMenu.GetItems().GetLength(); ++uIndex)
        vsItems.push_back(zToStd(rMenu.GetItems()[uIndex].m_sText));
    std::sort(vsItems.begin(), vsItems.end());
    ASSERT_EQ(vsItems, (std::vector<std::string>{"Levels/A.level.ot", "Levels/C.level.ot"}));
    zUInt uC = 0;
    while (zToStd(rMenu.GetItems()[uC].m_sText) != "Levels/C.level.ot")
        ++uC;
    rDesktop.CloseMenu(rMenu, uC);
    ASSERT_EQ(oLinks.m_vSiblings.GetLength(), 2u);
    EXPECT_EQ(zToStd(oLinks.m_vSiblings[1].m_oRef.GetStreamId()), "C.level.ot");
    EXPECT_EQ(rDesktop.GetPropertyViewRefreshCount(), uRefreshes + 1);

    // Closed without a choice: nothing changes.
    oLinks.Ui_OnAddMenuOpen(oLinks.m_vDependencies);
    rDesktop.CloseMenu(*rDesktop.GetOpenMenus()[0], zCUIMenu::c_uNoItem);
    EXPECT_TRUE(oLinks.m_vDependencies.IsEmpty());
}
