#include "zResourceTestSupport.h"

#include "Files/zCDirectoryWatcher.h"
#include "Kernel/zCommandLine.h"

#include <filesystem>
#include <poll.h>

namespace
{
using zCLibraryTest = zCResourceTest;
} // namespace

TEST_F(zCLibraryTest, LoadsFromSourceAndFindsTheSameResourceAgain)
{
    WriteResource("Arch/Props/a.ot", "source text", false);
    ScanArchives();
    constexpr zUInt32 c_uRequest = zCRscRequest::InstallAfterLoad | zCRscRequest::NoCooking;
    zCTResourcePtr<zCTestResource> oPtr = Load("Arch", "Props\\a.ot", c_uRequest);
    ASSERT_NE(oPtr.Get(), nullptr);
    EXPECT_EQ(zToStd(oPtr->m_sText), "source text");
    EXPECT_FALSE(oPtr->m_bFromCooking);
    EXPECT_TRUE(oPtr.IsReady());
    EXPECT_TRUE(oPtr->IsInstalled());
    EXPECT_EQ(oPtr->GetRefCount(), 1u);

    // Same names (other case, "/" separator) and word: the same object.
    zCTResourcePtr<zCTestResource> oAgain = Load("arch", "props/A.ot", c_uRequest);
    EXPECT_EQ(oAgain.Get(), oPtr.Get());
    EXPECT_EQ(oPtr->GetRefCount(), 2u);
    // Another request word: a second object of the same file.
    zCTResourcePtr<zCTestResource> oOther = Load("Arch", "Props\\a.ot", zCRscRequest::NoCooking);
    EXPECT_NE(oOther.Get(), oPtr.Get());
    EXPECT_FALSE(oOther->IsInstalled());
    EXPECT_EQ(g_oTestResourceLibrary.GetFileResources().GetLength(), 2u);
}

TEST_F(zCLibraryTest, LoadsFromTheCookedCopyUnderCooking)
{
    WriteResource("Arch/Props/a.ot", "source text", false);
    // The cooked name: first folder kept, deeper separators as "!", type and variant.
    WriteResource("_Cooking/Arch/Props/Deep!b.ot.TestResource.gen", "cooked text", true);
    WriteResource("Arch/Props/Deep/b.ot", "source of b", false);
    ScanArchives();
    EXPECT_EQ(zToStd(Load("Arch", "Props\\Deep\\b.ot")->m_sText), "cooked text");
    EXPECT_TRUE(Load("Arch", "Props\\Deep\\b.ot")->m_bFromCooking);
    // No cooked copy: cooking fails, the request still gives default content.
    zCTResourcePtr<zCTestResource> oPtr = Load("Arch", "Props\\a.ot");
    EXPECT_EQ(zToStd(oPtr->m_sText), "default");
    EXPECT_TRUE(oPtr->IsLoaded());
    EXPECT_TRUE(oPtr->IsLoadedDefault());
    // Asked not to cook: the source.
    EXPECT_EQ(zToStd(Load("Arch", "Props\\a.ot", zCRscRequest::NoCooking)->m_sText), "source text");
}

TEST_F(zCLibraryTest, FollowsAnOverrideAndFallsBackToTheOverriddenArchive)
{
    const char* aszArgs[] = {"krumbs", "-override@Patch@Textures"};
    zCCommandLine oCommandLine(2, aszArgs);
    Manager()._ParseOverrideSwitches(oCommandLine);
    WriteResource("Textures/a.ot", "original a", false);
    WriteResource("Textures/b.ot", "original b", false);
    WriteResource("Patch/a.ot", "patched a", false);
    ScanArchives();
    zCArchive* pTextures = Manager().FindArchive(zCTStrLiteral<char>("Textures"), false);
    zCArchive* pPatch = Manager().FindArchive(zCTStrLiteral<char>("Patch"), false);
    ASSERT_NE(pTextures, nullptr);
    ASSERT_NE(pPatch, nullptr);
    EXPECT_EQ(Manager().FindArchive(zCTStrLiteral<char>("Textures"), true), pPatch);
    EXPECT_EQ(Manager().FindArchive(zCTStrLiteral<char>("Patch"), true), pPatch);
    EXPECT_EQ(zToStd(Load("Textures", "a.ot", zCRscRequest::NoCooking)->m_sText), "patched a");
    EXPECT_EQ(zToStd(Load("Textures", "b.ot", zCRscRequest::NoCooking)->m_sText), "original b");
}

TEST_F(zCLibraryTest, CountedPointersKeepAResourceAndTheFlushFreesIt)
{
    WriteResource("Arch/a.ot", "a", false);
    ScanArchives();
    {
        zCTResourcePtr<zCTestResource> oPtr = Load("Arch", "a.ot");
        zCTResourcePtr<zCTestResource> oCopy = oPtr;
        oCopy = oPtr.Get(); // the pointer already held: no change
        EXPECT_EQ(oPtr->GetRefCount(), 2u);
        EXPECT_EQ(Libraries().FlushUnusedResources(), 0u);
        EXPECT_EQ(zCTestResource::ms_uLiving, 1u);
    }
    // Unreferenced file resources stay loaded until the flush.
    Libraries().Update();
    EXPECT_EQ(zCTestResource::ms_uLiving, 1u);
    EXPECT_EQ(Libraries().FlushUnusedResources(), 1u);
    EXPECT_EQ(zCTestResource::ms_uLiving, 0u);

    // Dynamic resources wait in the flush list until the end of the step.
    zCTResourcePtr<zCTestResource> oDynamic = g_oTestResourceLibrary.CreateDynamicResource();
    EXPECT_TRUE(oDynamic->IsDynamic());
    oDynamic.Reset();
    EXPECT_EQ(g_oTestResourceLibrary.GetFlushResources().GetLength(), 1u);
    EXPECT_EQ(zCTestResource::ms_uLiving, 1u);
    Libraries().Update();
    EXPECT_EQ(zCTestResource::ms_uLiving, 0u);
}

TEST_F(zCLibraryTest, AFlushFollowsReferencesHeldByFlushedResources)
{
    WriteResource("Arch/parent.ot", "parent", false, "Arch", "child.ot");
    WriteResource("Arch/child.ot", "child", false);
    ScanArchives();
    Load("Arch", "parent.ot", zCRscRequest::NoCooking);
    EXPECT_EQ(zCTestResource::ms_uLiving, 2u);
    EXPECT_EQ(Libraries().FlushUnusedResources(), 2u);
    EXPECT_EQ(zCTestResource::ms_uLiving, 0u);
}

TEST_F(zCLibraryTest, ReloadsAfterTheWatcherSeesAChange)
{
    WriteResource("Arch/a.ot", "first", false);
    ScanArchives();
    zCDirectoryWatcher oWatcher;
    ASSERT_TRUE(oWatcher.Setup(zCTStr<char>(Path("Arch/").c_str()), true));
    zCTResourcePtr<zCTestResource> oPtr =
        Load("Arch", "a.ot", zCRscRequest::InstallAfterLoad | zCRscRequest::NoCooking);
    std::vector<zCRscEvent::EType> vEvents;
    auto fOnEvent = [&vEvents](const zCRscEvent& a_rEvent) { vEvents.push_back(a_rEvent.GetType()); };
    const auto oCall = zCTCall1<const zCRscEvent&, void>::FromFunctor(fOnEvent);
    oPtr->GrabEventSignal().Add(oCall);

    WriteResource("Arch/a.ot", "second", false);
    pollfd oPoll = {oWatcher.GetNotificationHandle(), POLLIN, 0};
    ::poll(&oPoll, 1, 1000);
    ASSERT_TRUE(oWatcher.Check());
    Libraries().ReloadResourceByRef(zCResourceRef(zCTStrLiteral<char>("Arch"), zCTStrLiteral<char>("a.ot"), nullptr));
    EXPECT_EQ(zToStd(oPtr->m_sText), "second");
    EXPECT_TRUE(oPtr->IsInstalled());
    EXPECT_EQ(vEvents, (std::vector<zCRscEvent::EType>{zCRscEvent::Reloading, zCRscEvent::Reloaded}));
    oPtr->GrabEventSignal().Remove(oCall);
}

// The other ways an editor changes a file: saved to a temporary file renamed over
// the old one, or created only after the resource was asked for (default content
// until then). The watcher sees both and the reload reads the new file.
TEST_F(zCLibraryTest, ReloadsAFileReplacedOrCreatedAfterTheRequest)
{
    WriteResource("Arch/Sub/replaced.ot", "first", false);
    ScanArchives();
    zCDirectoryWatcher oWatcher;
    ASSERT_TRUE(oWatcher.Setup(zCTStr<char>(Path("Arch/").c_str()), true));
    constexpr zUInt32 c_uRequest = zCRscRequest::InstallAfterLoad | zCRscRequest::NoCooking;
    zCTResourcePtr<zCTestResource> oReplaced = Load("Arch", "Sub\\replaced.ot", c_uRequest);
    zCTResourcePtr<zCTestResource> oCreated = Load("Arch", "Sub\\created.ot", c_uRequest);
    ASSERT_TRUE(oCreated->IsLoadedDefault());
    EXPECT_TRUE(Logged("File may be missing"));
    // Nothing changed yet: no signal.
    EXPECT_FALSE(oWatcher.Check());

    WriteResource("Arch/Sub/replaced.tmp", "second", false);
    std::filesystem::rename(SystemPath("Arch/Sub/replaced.tmp"), SystemPath("Arch/Sub/replaced.ot"));
    WriteResource("Arch/Sub/created.ot", "created", false);
    pollfd oPoll = {oWatcher.GetNotificationHandle(), POLLIN, 0};
    ::poll(&oPoll, 1, 1000);
    ASSERT_TRUE(oWatcher.Check());
    Libraries().ReloadResourceByRef(
        zCResourceRef(zCTStrLiteral<char>("arch"), zCTStrLiteral<char>("SUB\\Replaced.ot"), nullptr));
    Libraries().ReloadResourceByRef(
        zCResourceRef(zCTStrLiteral<char>("Arch"), zCTStrLiteral<char>("Sub\\created.ot"), nullptr));
    EXPECT_EQ(zToStd(oReplaced->m_sText), "second");
    EXPECT_EQ(zToStd(oCreated->m_sText), "created");
    EXPECT_FALSE(oCreated->IsLoadedDefault());
    EXPECT_TRUE(oReplaced->IsInstalled());
    EXPECT_TRUE(oCreated->IsInstalled());
}

// Bad data never stops a request: each case gives default content and says why.
TEST_F(zCLibraryTest, BadInputGivesDefaultContentWithItsWarning)
{
    WriteResource("Arch/good.ot", "good", false);
    WriteRaw("Arch/broken.ot", "this is not an object file");
    WriteRaw("_Cooking/Arch/cooked.ot.TestResource.gen", "broken cooked bytes");
    WriteResource("Arch/cooked.ot", "source", false);
    ScanArchives();
    struct zSCase
    {
        const char* m_szArchive;
        const char* m_szStream;
        const char* m_szLogged;
    };
    const zSCase aCases[] = {
        {"Missing", "a.ot", "Archive <Missing> not found (filename <a.ot>). Loading default Test resource."},
        {"Arch", "missing.ot", "Entry [Arch\\missing.ot] not found. File may be missing. Loading default"},
        {"Arch", "Folder\\", ""},
        {"Arch", "\\etc\\passwd", "leaves the resource folder"},
        {"Arch", "C:\\x.ot", "leaves the resource folder"},
        {"..", "x.ot", "leaves the resource folder"},
        {"Arch", "broken.ot", ""},
        {"Arch", "cooked.ot", ""},
    };
    for (const zSCase& rCase : aCases)
    {
        SCOPED_TRACE(std::string(rCase.m_szArchive) + " " + rCase.m_szStream);
        zCStoppedErrors oStopped;
        zCTResourcePtr<zCTestResource> oPtr = Load(rCase.m_szArchive, rCase.m_szStream);
        ASSERT_NE(oPtr.Get(), nullptr);
        EXPECT_EQ(zToStd(oPtr->m_sText), "default");
        EXPECT_TRUE(oPtr->IsLoadedDefault());
        if (rCase.m_szLogged[0] != 0)
        {
            EXPECT_TRUE(Logged(rCase.m_szLogged));
        }
    }
    // The default resource is built once and shared.
    EXPECT_EQ(Load("Missing", "b.ot").Get(), Load("Arch", "Other\\").Get());
    // A reference to a missing file creates its entry: the second request finds it.
    EXPECT_EQ(Load("Arch", "missing.ot").Get(), Load("Arch", "missing.ot").Get());
}

TEST_F(zCLibraryTest, AReferenceCycleIsHandedOutOnceAndReported)
{
    // Cooked copies only: the children load with the default request, as the parent.
    WriteResource("_Cooking/Arch/a.ot.TestResource.gen", "a", true, "Arch", "b.ot");
    WriteResource("_Cooking/Arch/b.ot.TestResource.gen", "b", true, "Arch", "a.ot");
    ScanArchives();
    zCTResourcePtr<zCTestResource> oA = Load("Arch", "a.ot");
    ASSERT_NE(oA->m_oChild.GetPtr().Get(), nullptr);
    EXPECT_EQ(zToStd(oA->m_oChild->m_sText), "b");
    EXPECT_EQ(oA->m_oChild->m_oChild.GetPtr().Get(), oA.Get());
    EXPECT_TRUE(Logged("Resource reference cycle through [Arch\\a.ot]"));
    EXPECT_EQ(zCTestResource::ms_uLiving, 2u);
    // The two hold each other: the clear at shutdown frees them (with its warnings).
    oA.Reset();
}

TEST_F(zCLibraryTest, AFailedInstallLeavesTheResourceLoadedAndReportsIt)
{
    WriteResource("Arch/a.ot", "a", false);
    ScanArchives();
    zCStoppedErrors oStopped;
    zCTestResource::ms_bFailInstall = true;
    zCTResourcePtr<zCTestResource> oPtr =
        Load("Arch", "a.ot", zCRscRequest::InstallAfterLoad | zCRscRequest::NoCooking);
    zCTestResource::ms_bFailInstall = false;
    EXPECT_TRUE(oPtr->IsLoaded());
    EXPECT_FALSE(oPtr->IsInstalled());
    EXPECT_TRUE(oStopped.Has("Engine cannot install resource"));
    EXPECT_TRUE(oStopped.Has("InstallResource failed for Test resource"));
}

TEST_F(zCLibraryTest, ReportListsEveryResource)
{
    zCTString<char> sReport;
    Libraries().BuildResourceReport(sReport);
    EXPECT_EQ(zToStd(sReport), "F/D;Type;Path;Refs;Ram;VRam;Info;DbgName;\n");
    WriteResource("Arch/a.ot", "a", false);
    ScanArchives();
    zCTResourcePtr<zCTestResource> oPtr = Load("Arch", "a.ot", 0);
    zCTResourcePtr<zCTestResource> oDynamic = g_oTestResourceLibrary.CreateDynamicResource();
    sReport.Clear();
    Libraries().BuildResourceReport(sReport);
    const std::string sSize = std::to_string(zGetMetaClass<zCTestResource>().GetSizeAlign().m_stSize);
    EXPECT_NE(zToStd(sReport).find("FILE;Test resource;Arch\\a.ot;1;" + sSize + ";0;;a.ot;\n"), std::string::npos);
    EXPECT_NE(zToStd(sReport).find("DYNA;Test resource;;1;" + sSize + ";0;;[dynamic Test resource];\n"),
              std::string::npos);
    EXPECT_EQ(Libraries().GetFileResourceCount(), 1u);
    EXPECT_EQ(Libraries().GetDynamicResourceCount(), 1u);
}

TEST_F(zCLibraryTest, LoadingAnEmptyReferenceReleasesThePointer)
{
    zCTResourcePtr<zCTestResource> oDynamic = g_oTestResourceLibrary.CreateDynamicResource();
    zCTResourcePtr<zIResource> oOut(oDynamic.Get());
    EXPECT_EQ(oDynamic->GetRefCount(), 2u);
    _zLoadResourceByType(zCResourceRef(), zGetMetaClass<zCTestResource>(), oOut);
    EXPECT_EQ(oOut.Get(), nullptr);
    EXPECT_EQ(oDynamic->GetRefCount(), 1u);
}

TEST_F(zCLibraryTest, ContextLossReloadsStatsAndLockers)
{
    WriteResource("Arch/a.ot", "a", false);
    ScanArchives();
    constexpr zUInt32 c_uRequest = zCRscRequest::InstallAfterLoad | zCRscRequest::NoCooking;
    zCTResourcePtr<zCTestResource> oPtr = Load("Arch", "a.ot", c_uRequest);
    zCTResourcePtr<zCTestResource> oMissing = Load("Arch", "missing.ot", c_uRequest);
    zCTResourcePtr<zCTestResource> oDefault = Load("Nowhere", "x.ot", c_uRequest);

    g_oTestResourceLibrary.HardwareContextLost();
    EXPECT_FALSE(oPtr->IsInstalled());
    EXPECT_TRUE(oPtr->IsHardwareContextLost());
    g_oTestResourceLibrary.HardwareContextRestored();
    EXPECT_FALSE(oPtr->IsHardwareContextLost());
    // Resources of the default archive keep their flag.
    EXPECT_TRUE(oDefault->IsHardwareContextLost());

    // Default content is not reloaded.
    WriteResource("Arch/missing.ot", "now here", false);
    g_oTestResourceLibrary.ReloadAllResources();
    EXPECT_EQ(zToStd(oMissing->m_sText), "default");
    oMissing->ForceDiskReload();
    EXPECT_EQ(zToStd(oMissing->m_sText), "now here");

    zSLibraryMemoryStat oStat;
    g_oTestResourceLibrary.ComputeMemoryStat(oStat);
    EXPECT_EQ(oStat.m_uTypeId, 4600001u);
    EXPECT_EQ(oStat.m_uFileCount, 3u);
    EXPECT_EQ(oStat.m_uDynamicCount, 0u);

    {
        zCRscLocker oLocker(*oPtr);
        EXPECT_TRUE(oPtr->IsLocked());
        oLocker.Unlock();
        oLocker.Lock();
    }
    EXPECT_FALSE(oPtr->IsLocked());
    oPtr->Ui_SetLocked(false); // unlocked already: nothing
    EXPECT_FALSE(oPtr->IsLocked());

    zCTString<char> sText;
    zAppendResourcePtrText(sText, oPtr);
    zAppendResourcePtrText(sText, zCTResourcePtr<zCTestResource>());
    EXPECT_EQ(zToStd(sText), "a.ot<null rsc ptr>");

    zCExpectAssertions oExpect;
    const zCTResourcePtr<zCTestResource> oNull;
    EXPECT_EQ(oNull.operator->(), nullptr);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "Resource pointer is null");
    oDefault.Reset();
}
