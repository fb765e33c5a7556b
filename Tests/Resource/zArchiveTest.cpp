#include "zResourceTestSupport.h"

#include "Kernel/zCommandLine.h"
#include "Resource/zResourcePaths.h"

#include <filesystem>

namespace
{
using zCArchiveTest = zCResourceTest;

zCTStr<char> _Str(const std::string& a_sText)
{
    return zCTStr<char>(a_sText.c_str());
}

zCArchive& _Archive(const char* a_szId)
{
    zCArchive* pArchive = zCArchiveManager::GetSingle().FindArchive(zCTStr<char>(a_szId), false);
    EXPECT_NE(pArchive, nullptr) << a_szId;
    return pArchive != nullptr ? *pArchive : zCArchiveManager::GetDefaultArchive();
}
} // namespace

TEST_F(zCArchiveTest, ArchiveIniSetsOptionsAndIncludesSharedFolders)
{
    WriteRaw("Lazy/Maps/start.level.ot", "x");
    WriteRaw("Eager/Archive.ini", "[Updates]\nWatchUpdates=0\nLoadOnDemand=0\n[Include]\nInclude0=Shared/\n"
                                  "Include1=Missing\nInclude3=Never\n");
    WriteRaw("Eager/Maps/start.level.ot", "eager");
    WriteRaw("Shared/Maps/start.level.ot", "shared");
    WriteRaw("Shared/Maps/other.level.ot", "shared");
    ScanArchives();

    zCArchive& rLazy = _Archive("Lazy");
    EXPECT_TRUE(rLazy.m_bLoadOnDemand);
    EXPECT_TRUE(rLazy.m_bWatchUpdates);
    EXPECT_EQ(rLazy.m_lResourceEntries.GetLength(), 0u);
    ASSERT_NE(rLazy.FindEntry(zCTStrLiteral<char>("MAPS/Start.level.ot")), nullptr);
    EXPECT_EQ(rLazy.m_lResourceEntries.GetLength(), 1u);
    EXPECT_TRUE(rLazy.m_bLoaded);

    zCArchive& rEager = _Archive("Eager");
    EXPECT_FALSE(rEager.m_bLoadOnDemand);
    EXPECT_FALSE(rEager.m_bWatchUpdates);
    // Archive.ini itself, and one start.level.ot: the main directory's wins.
    EXPECT_EQ(rEager.m_lResourceEntries.GetLength(), 3u);
    EXPECT_EQ(zToStd(rEager.FindEntry(zCTStrLiteral<char>("Maps\\start.level.ot"))->GetFilePath()),
              Path("Eager/Maps/start.level.ot"));
    EXPECT_NE(rEager.FindEntry(zCTStrLiteral<char>("Maps\\other.level.ot")), nullptr);
    ASSERT_EQ(rEager.GetIncludedDirectories().GetLength(), 2u);
    EXPECT_EQ(zToStd(rEager.GetIncludedDirectories()[1]), Path("Shared/"));
    EXPECT_TRUE(Logged("Include path " + Path("Missing/") + " does not exists (value found 'Missing')"));
    EXPECT_FALSE(Logged("Never"));
    // Every folder of the root is an archive, the shared one too.
    EXPECT_NE(Manager().FindArchive(zCTStrLiteral<char>("shared"), false), nullptr);
}

TEST_F(zCArchiveTest, CookedNamesAreFormedAndDecoded)
{
    WriteRaw("Textures/x", "");
    ScanArchives();
    zCArchive& rArchive = _Archive("Textures");
    const std::string sCooking = Path("_Cooking/Textures/");
    struct zSCase
    {
        const char* m_szStream;
        const char* m_szCooked;
    };
    const zSCase aCases[] = {{"Props\\Trees\\oak.png", "Props\\Trees!oak.png.TestResource.gen"},
                             {"Maps\\start.level.ot", "Maps\\start.level.ot.TestResource.gen"},
                             {"oak.png", "oak.png.TestResource.gen"},
                             {"A\\b#1\\c#2.png", "A\\b_1!c_2.png.TestResource.gen"}};
    for (const zSCase& rCase : aCases)
    {
        zCArchiveEntry& rEntry = rArchive.AddEntry(zCTStr<char>(), zCTStr<char>(rCase.m_szStream));
        zCTString<char> sResult;
        rEntry.BuildCookedFileName(zGetMetaClass<zCTestResource>(), zCTStrLiteral<char>(".gen"),
                                   zCTStrLiteral<char>("_Cooking"), sResult);
        EXPECT_EQ(zToStd(sResult), sCooking + rCase.m_szCooked);
    }
    // The cached path is used when it holds the variant asked for.
    zCArchiveEntry& rCached = rArchive.AddEntry(zCTStr<char>(), zCTStrLiteral<char>("c.png"));
    rCached.m_sCookedFilePath = zCTStrLiteral<char>("\\x\\c.png.[RSCTYPE].gen");
    zCTString<char> sResult;
    rCached.BuildCookedFileName(zGetMetaClass<zCTestResource>(), zCTStrLiteral<char>(".gen"),
                                zCTStrLiteral<char>("_Cooking"), sResult);
    EXPECT_EQ(zToStd(sResult), "\\x\\c.png.TestResource.gen");
    rCached.BuildCookedFileName(zGetMetaClass<zCTestResource>(), zCTStrLiteral<char>(".dx"),
                                zCTStrLiteral<char>("_Cooking"), sResult);
    EXPECT_EQ(zToStd(sResult), sCooking + "c.png.TestResource.dx");

    for (const auto& [szCooked, szStream] : {std::pair{"Props\\Trees!oak.png.Texture.gen", "Props\\Trees\\oak.png"},
                                             std::pair{"Sounds\\a!b.ogg", "Sounds\\a\\b.ogg"}})
    {
        zCTString<char> sName{zCTStr<char>(szCooked)};
        zCArchive::_ComputeBaseFileName(sName);
        EXPECT_EQ(zToStd(sName), szStream);
    }
}

TEST_F(zCArchiveTest, FoldersScanWithPrefixesDuplicatesAndTheCookingFolder)
{
    WriteRaw("@Maps/a.ot", "");
    WriteRaw("Maps/b.ot", "");
    WriteRaw("_CookingOld/c.ot", "");
    WriteRaw("_Cooking/Maps/a.ot", "");
    WriteRaw("_Cooking/Maps/Deep!d.ot.TestResource.gen", "");
    WriteRaw("_Cooking/Extra/e.ot", "");
    ScanArchives("[Debug]\nUseRscCache=0\n[Resource]\nLoadCooking=1\n");
    zCArchive& rMaps = _Archive("Maps");
    EXPECT_TRUE(rMaps.m_bPrefixed);
    EXPECT_EQ(zToStd(rMaps.GetMainDirectory()), Path("@Maps/"));
    EXPECT_EQ(zToStd(rMaps.GetArchiveFolder()), "@Maps\\");
    EXPECT_EQ(rMaps.FindEntry(zCTStrLiteral<char>("b.ot")), nullptr);
    // The cooked a.ot is the source's entry; Deep\d.ot is known from its cooked copy.
    EXPECT_EQ(rMaps.m_lResourceEntries.GetLength(), 0u + (rMaps.LoadIfNeeded(), 2u));
    ASSERT_NE(rMaps.FindEntry(zCTStrLiteral<char>("Deep\\d.ot")), nullptr);
    EXPECT_TRUE(rMaps.FindEntry(zCTStrLiteral<char>("Deep\\d.ot"))->GetFilePath().IsEmpty());
    EXPECT_EQ(Manager().FindArchive(zCTStrLiteral<char>("_CookingOld"), false), nullptr);
    EXPECT_NE(_Archive("Extra").FindEntry(zCTStrLiteral<char>("e.ot")), nullptr);

    EXPECT_EQ(Manager().FindArchiveEntryFromFileName(zCTStrLiteral<char>("D.OT")),
              rMaps.FindEntry(zCTStrLiteral<char>("Deep\\d.ot")));
    EXPECT_EQ(Manager().FindArchiveEntryFromSourceFilePath(_Str(Path("@maps/A.ot"))),
              rMaps.FindEntry(zCTStrLiteral<char>("a.ot")));
}

TEST_F(zCArchiveTest, OverrideSwitchesAreParsedAndLinkedInAnyFolderOrder)
{
    const char* aszArgs[] = {"krumbs",         "-override@Zed@Alpha", "-override@@Alpha",
                             "-override@Zed@", "-override@Zed",       "-override@A@B@C"};
    zCCommandLine oCommandLine(6, aszArgs);
    Manager()._InitRoot(_Str(m_sRoot));
    ASSERT_EQ(Manager().GetOverrides().GetLength(), 2u);
    EXPECT_EQ(zToStd(Manager().GetOverrides()[1].m_sOverriddenArchiveId), "B@C");
    WriteRaw("Alpha/a.ot", "");
    WriteRaw("Zed/a.ot", "");
    ScanArchives();
    EXPECT_EQ(_Archive("Alpha").m_pOverridingArchive, &_Archive("Zed"));
    EXPECT_EQ(_Archive("Zed").m_pOverriddenArchive, &_Archive("Alpha"));
    const zCResourceRef oRef(zCTStrLiteral<char>("alpha"), zCTStrLiteral<char>("A.OT"), nullptr);
    EXPECT_EQ(&Manager().FindArchiveEntry(oRef)->GetArchive(), &_Archive("Zed"));
}

TEST_F(zCArchiveTest, TheCacheBuildsArchivesFromItsRecords)
{
    // Lines of any length: a long one does not lose the records after it.
    const std::string sLong = "deep\\" + std::string(3000, 'd') + ".ot";
    WriteRaw("UsedRscCache.ot.PC", "Maps\n" + sLong +
                                       "\n@Maps\\long.gen\n"
                                       "Maps\nstart.level.ot\n@Maps\\start.level.ot.[RSCTYPE].gen\n"
                                       ">DEFARCHIVE\nx.png\nDefault\\x.png\n"
                                       "Maps\nstart.level.ot\nignored\n"
                                       "Evil\n..\\..\\x\nEvil\\x\n"
                                       "Short\nonly.two\n");
    const char* aszArgs[] = {"krumbs", "-usenocache", "-usecache"};
    {
        zCCommandLine oCommandLine(3, aszArgs);
        ScanArchives("[Debug]\nUseRscCache=1\n");
        EXPECT_FALSE(Manager().m_bUseRscCache);
    }
    Manager().Terminate();
    Manager()._InitRoot(_Str(m_sRoot));
    ScanArchives("[Debug]\nUseRscCache=1\n");
    EXPECT_TRUE(Manager().m_bUseRscCache);
    zCArchive& rMaps = _Archive("Maps");
    EXPECT_TRUE(rMaps.m_bPrefixed);
    EXPECT_EQ(zToStd(rMaps.GetMainDirectory()), Path("@Maps/"));
    zCArchiveEntry* pEntry = rMaps.FindEntry(zCTStrLiteral<char>("start.level.ot"));
    ASSERT_NE(pEntry, nullptr);
    zCTString<char> sCooked;
    pEntry->BuildCookedFileNameUsingCache(zGetMetaClass<zCTestResource>(), sCooked);
    EXPECT_EQ(zToStd(sCooked), Path("_Cooking/@Maps/start.level.ot.TestResource.gen"));
    EXPECT_NE(Manager().GetDefaultArchive().FindEntry(zCTStrLiteral<char>("x.png")), nullptr);
    EXPECT_EQ(Manager().FindArchive(zCTStrLiteral<char>("Evil"), false), nullptr);
    EXPECT_EQ(Manager().FindArchive(zCTStrLiteral<char>("Short"), false), nullptr);
    EXPECT_EQ(rMaps.m_lResourceEntries.GetLength(), 2u);
    EXPECT_NE(rMaps.FindEntry(_Str(sLong)), nullptr);

    // Without a cache file: an error line and no archives, still a success.
    std::filesystem::remove(SystemPath("UsedRscCache.ot.PC"));
    Manager().Terminate();
    Manager()._InitRoot(_Str(m_sRoot));
    ScanArchives("[Debug]\nUseRscCache=1\n");
    EXPECT_TRUE(Logged("** Cache file not found: UsedRscCache.ot.PC"));
    EXPECT_TRUE(Manager().GetArchives().IsEmpty());
}

TEST_F(zCArchiveTest, TheRootSearchReportsAMissingFolder)
{
    zCTString<char> sRoot;
    zCArchiveManager::ComputeResourceRootDirectory(zCTStrLiteral<char>("NoSuchResourceFolder\\"), sRoot);
    EXPECT_TRUE(Logged("Cannot find resource directory in any location."));
    EXPECT_TRUE(Logged("Returning "));
    EXPECT_TRUE(zToStd(sRoot).ends_with("NoSuchResourceFolder\\"));
    EXPECT_EQ(zToStd(zCArchiveManager::GetCommonDirectory()),
              zCFilesTest::ToEngine(std::filesystem::path(m_sSystemRoot).parent_path().parent_path().string()) +
                  "\\CommonResources");
}

TEST_F(zCArchiveTest, AnAbsoluteRootIsTakenAsItIs)
{
    WriteRaw("Elsewhere/Archive/a.txt", "a");
    zCTString<char> sRoot;
    zCArchiveManager::ComputeResourceRootDirectory(_Str(Path("Elsewhere/")), sRoot);
    EXPECT_EQ(zToStd(sRoot), Path("Elsewhere\\"));
    EXPECT_FALSE(Logged("Cannot find resource directory"));
    zCArchiveManager::ComputeResourceRootDirectory(_Str(Path("Nowhere/")), sRoot);
    EXPECT_EQ(zToStd(sRoot), Path("Nowhere\\"));
    EXPECT_TRUE(Logged("Cannot find resource directory " + Path("Nowhere\\")));
}

TEST_F(zCArchiveTest, FilePathsAndReferencesConvertBothWays)
{
    WriteRaw("A/B/C.png", "");
    WriteRaw("@P/x.png", "");
    ScanArchives();
    struct zSCase
    {
        std::string m_sPath;
        bool m_bResult;
        const char* m_szArchive;
        const char* m_szStream;
    };
    const zSCase aCases[] = {
        {Path("A/B/C.png"), true, "A", "B\\C.png"},
        {"@A\\B\\C.png", true, "A", "B\\C.png"},
        {"A/C.png", true, "A", "C.png"},
        {"\\elsewhere\\CommonResources\\A\\C.png", true, "A", "C.png"},
        {Path("@P/x.png"), true, "P", "x.png"},
        {"A\\..\\..\\C.png", false, "", ""},
        {"\\other\\place\\C.png", false, "", ""},
        {"", false, "", ""},
    };
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(rCase.m_sPath);
        zCResourceRef oRef(zCTStrLiteral<char>("Old"), zCTStrLiteral<char>("old.png"), nullptr);
        EXPECT_EQ(oRef.SetFromFilePath(_Str(rCase.m_sPath)), rCase.m_bResult);
        EXPECT_EQ(zToStd(oRef.GetArchiveId()), rCase.m_szArchive);
        EXPECT_EQ(zToStd(oRef.GetStreamId()), rCase.m_szStream);
    }
    // A relative path without separator leaves the reference as it was.
    zCResourceRef oRef(zCTStrLiteral<char>("Old"), zCTStrLiteral<char>("old.png"), nullptr);
    EXPECT_FALSE(oRef.SetFromFilePath(zCTStrLiteral<char>("Folder")));
    EXPECT_EQ(zToStd(oRef.GetArchiveId()), "Old");

    zCTString<char> sPath;
    zCResourceRef(zCTStrLiteral<char>("A"), zCTStrLiteral<char>("B\\C.png"), nullptr).GetSourceFilePath(sPath, true);
    EXPECT_EQ(zToStd(sPath), Path("A/B/C.png"));
    zCResourceRef(zCTStrLiteral<char>("A"), zCTStrLiteral<char>("none.png"), nullptr).GetSourceFilePath(sPath, true);
    EXPECT_EQ(zToStd(sPath), Path("A/none.png"));
    EXPECT_TRUE(Logged("Entry none.png not found in archive A"));
    zCResourceRef(zCTStrLiteral<char>("Z"), zCTStrLiteral<char>("z.png"), nullptr).GetSourceFilePath(sPath, true);
    EXPECT_EQ(zToStd(sPath), Path("Z/z.png"));
    EXPECT_TRUE(Logged("Archive Z not found"));
}

TEST_F(zCArchiveTest, FilesAreFoundNearAStreamAndInAnArchive)
{
    WriteRaw("A/S/F", "");
    WriteRaw("A/B/M.x", "");
    WriteRaw("A/Deep/Tex/n.png", "");
    WriteRaw("A/Other/n.png", "");
    ScanArchives();
    const zCResourceRef oStream(zCTStrLiteral<char>("A"), zCTStrLiteral<char>("B\\M.x"), nullptr);
    zCResourceRef oFound(&zGetMetaClass<zCTestResource>());
    // A\B\F, A\B\S\F, then the archive's top: F, S\F.
    ASSERT_TRUE(zResourceFindFile(oStream, zCTStrLiteral<char>("F"), zCTStrLiteral<char>("S"), oFound));
    EXPECT_EQ(zToStd(oFound.GetStreamId()), "S\\F");
    EXPECT_EQ(oFound.GetResourceTypeMetaClass(), &zGetMetaClass<zCTestResource>());
    EXPECT_FALSE(zResourceFindFile(oStream, zCTStrLiteral<char>("G"), zCTStrLiteral<char>("S"), oFound));
    EXPECT_TRUE(oFound.IsRefEmpty());

    ASSERT_TRUE(zResourceFindFileInArchive(zCTStrLiteral<char>("A"), zCTStrLiteral<char>("\\x\\Tex\\N.png"), oFound,
                                           zCTStr<char>()));
    EXPECT_EQ(zToStd(oFound.GetStreamId()), "Deep\\Tex\\n.png");
    ASSERT_TRUE(zResourceFindFileInArchive(zCTStrLiteral<char>("A"), zCTStrLiteral<char>("\\x\\Nope\\n.png"), oFound,
                                           zCTStrLiteral<char>("Other")));
    EXPECT_EQ(zToStd(oFound.GetStreamId()), "Other\\n.png");
    EXPECT_FALSE(
        zResourceFindFileInArchive(zCTStrLiteral<char>("Q"), zCTStrLiteral<char>("n.png"), oFound, zCTStr<char>()));
}

// Names from the command line, from archive files, from cooked file names and from
// code never reach past the resource root and the common folder beside it.
TEST_F(zCArchiveTest, NamesThatWouldClimbOutOfTheRootAreRefused)
{
    const std::string sOutside = std::filesystem::path(m_sSystemRoot).parent_path().parent_path().string();
    WriteRaw("../Outside/F", "outside");
    WriteRaw("../CommonResources/Fonts/f.ot", "common");
    const char* aszArgs[] = {"krumbs", "-override@..\\Evil@Arch", "-override@Arch@..\\..\\x", "-override@Arch@A/B",
                             "-override@Patch@Arch"};
    zCCommandLine oCommandLine(5, aszArgs);
    Manager()._InitRoot(_Str(m_sRoot));
    ASSERT_EQ(Manager().GetOverrides().GetLength(), 1u);
    EXPECT_EQ(zToStd(Manager().GetOverrides()[0].m_sOverridingArchiveId), "Patch");
    EXPECT_TRUE(Logged("Override switch -override@..\\Evil@Arch refused"));
    EXPECT_TRUE(Logged("Override switch -override@Arch@A/B refused"));

    WriteRaw("Arch/Archive.ini", "[Updates]\nLoadOnDemand=0\n[Include]\nInclude0=../../Outside\nInclude1=..\\Outside\n"
                                 "Include2=../CommonResources/Fonts\nInclude3=Deep/../Arch2\n");
    WriteRaw("Arch/a.ot", "");
    WriteRaw("Arch2/b.ot", "");
    WriteRaw("_Cooking/Arch/..!..!x.ot.TestResource.gen", "");
    ScanArchives("[Debug]\nUseRscCache=0\n[Resource]\nLoadCooking=1\n");
    zCArchive& rArch = _Archive("Arch");
    EXPECT_TRUE(Logged("Include path " + zCFilesTest::ToEngine(sOutside) +
                       "\\Outside\\ leaves the resource folder "
                       "(value found '..\\Outside')"));
    EXPECT_TRUE(Logged("leaves the resource folder (value found '..\\..\\Outside')"));
    // The common folder and a detour that comes back into the root are fine.
    ASSERT_EQ(rArch.GetIncludedDirectories().GetLength(), 3u);
    EXPECT_NE(rArch.FindEntry(zCTStrLiteral<char>("f.ot")), nullptr);
    EXPECT_NE(rArch.FindEntry(zCTStrLiteral<char>("b.ot")), nullptr);
    EXPECT_EQ(rArch.FindEntry(zCTStrLiteral<char>("F")), nullptr);
    EXPECT_EQ(rArch.FindEntry(zCTStrLiteral<char>("..\\..\\x.ot")), nullptr);

    // References set by code: no source path, and no file found beside them.
    for (const char* szArchive : {"..\\Outside", "..", "C:"})
    {
        SCOPED_TRACE(szArchive);
        zCTString<char> sPath(zCTStrLiteral<char>("old"));
        const zCResourceRef oRef(zCTStr<char>(szArchive), zCTStrLiteral<char>("F"), nullptr);
        oRef.GetSourceFilePath(sPath, true);
        EXPECT_TRUE(sPath.IsEmpty());
        EXPECT_TRUE(Logged(std::string("Resource reference [") + szArchive + "\\F] leaves the resource folder"));
        zCResourceRef oFound;
        EXPECT_FALSE(zResourceFindFile(oRef, zCTStrLiteral<char>("F"), zCTStrLiteral<char>("S"), oFound));
    }
    zCTString<char> sPath;
    zCResourceRef(zCTStrLiteral<char>("Arch"), zCTStrLiteral<char>("\\etc\\passwd"), nullptr)
        .GetSourceFilePath(sPath, false);
    EXPECT_TRUE(sPath.IsEmpty());
}

// Stream ids are told apart by their hash, and by their names where two share
// one: both files are resources; a lookup by the hash alone finds the first.
TEST_F(zCArchiveTest, TwoNamesWithOneIdAreBothReachable)
{
    // Names of one length never share a CRC; this pair was found by search.
    const std::string sFirst = "n2683599.ot";
    const std::string sSecond = "n10000060.ot";
    ASSERT_EQ(zCHashId::BuildId(_Str(sFirst), zCHashId::c_uFlagCaseInsensitive),
              zCHashId::BuildId(_Str(sSecond), zCHashId::c_uFlagCaseInsensitive));
    WriteRaw("Clash/" + sFirst, "first");
    WriteRaw("Clash/" + sSecond, "second");
    ScanArchives();
    zCArchive& rClash = _Archive("Clash");
    rClash.LoadIfNeeded();
    EXPECT_EQ(rClash.m_lResourceEntries.GetLength(), 2u);
    for (const std::string& rsName : {sFirst, sSecond})
    {
        const zCArchiveEntry* pEntry = rClash.FindEntry(_Str(rsName));
        ASSERT_NE(pEntry, nullptr) << rsName;
        EXPECT_EQ(zToStd(pEntry->GetStreamId()), rsName);
    }
    EXPECT_EQ(rClash.FindEntry(_Str("N2683599.OT")), rClash.FindEntry(_Str(sFirst)));
    const zCArchiveEntry* const* ppIndexed =
        rClash.m_vEntryIndex.FindByKey(zCHashId::BuildId(_Str(sFirst), zCHashId::c_uFlagCaseInsensitive));
    ASSERT_NE(ppIndexed, nullptr);
    const std::string sKept = zToStd((*ppIndexed)->GetStreamId());
    const std::string sOther = sKept == sFirst ? sSecond : sFirst;
    EXPECT_TRUE(Logged("Stream id " + sOther + " has the same id as " + sKept +
                       ": it is found by its name; where only the id is known, " + sKept + " is the one found"));
}

// Names that differ only in letter case are one resource, and one archive.
TEST_F(zCArchiveTest, NamesDifferingOnlyInLetterCaseAreReported)
{
    WriteRaw("Gui/Menu.txt", "upper");
    WriteRaw("Gui/menu.TXT", "lower");
    WriteRaw("gui/Other.txt", "other");
    ScanArchives();
    zCArchive& rGui = _Archive("Gui");
    rGui.LoadIfNeeded();
    EXPECT_EQ(rGui.m_lResourceEntries.GetLength(), 1u);
    const zCArchiveEntry* pMenu = rGui.FindEntry(_Str("MENU.txt"));
    ASSERT_NE(pMenu, nullptr);
    EXPECT_TRUE(Logged("Files " + zToStd(pMenu->GetFilePath()) + " and "));
    EXPECT_TRUE(Logged(" differ only in letter case: " + zToStd(pMenu->GetFilePath()) + " is the resource " +
                       zToStd(pMenu->GetStreamId())));
    EXPECT_TRUE(Logged("Archive folders "));
    EXPECT_TRUE(Logged(" are one archive: "));
}
