// The game streamer: masters, manual levels and the links they bring, the counts
// each hold and link takes, cycles, failures rolled back, and master changes
// asked of the scene.

#include "Kernel/zLogChannels.h"
#include "Kernel/zPlatform.h"
#include "Resource/zCTResourceRef.h"
#include "Support/zTestAssert.h"
#include "Support/zTestErrors.h"
#include "zLevelTestSupport.h"

namespace
{
class GameStreamer : public zCLevelRootTest
{
protected:
    zCGameScene& Scene() { return m_pScene->m_oScene; }
    zCGameStreamer& Streamer() { return Scene().GetStreamer(); }
    zCStreamedGameLevel* AddMaster(const std::string& a_sName)
    {
        zCStreamedGameLevel* pLevel = nullptr;
        EXPECT_TRUE(Streamer().AddMasterLevel(Ref(Stream(a_sName)), pLevel, true).IsSuccess()) << TakeError();
        return pLevel;
    }
    zCStreamedGameLevel* Find(const std::string& a_sName) { return Streamer().FindStreamedLevel(Ref(Stream(a_sName))); }
    // The record's text form, or "-" when it is not loaded.
    std::string Text(const std::string& a_sName)
    {
        zCStreamedGameLevel* pLevel = Find(a_sName);
        return pLevel == nullptr ? std::string("-") : zToStd(pLevel->GetText());
    }
    bool InScene(const std::string& a_sName)
    {
        zCStreamedGameLevel* pLevel = Find(a_sName);
        return pLevel != nullptr && pLevel->m_oLevel.GetRegisteredScene() == &Scene();
    }
    // Short names of the scene's levels, newest first.
    std::vector<std::string> SceneLevels()
    {
        std::vector<std::string> vsNames;
        const zCTNodeList<zCGameLevel, 0>& rLevels = Scene().GetLevels();
        for (const zCGameLevel* pLevel = rLevels.Begin(); pLevel != rLevels.End(); pLevel = rLevels.Next(pLevel))
        {
            zCTString<char> sName;
            Streamer().GetLevelShortName(pLevel, sName);
            vsNames.push_back(zToStd(sName));
        }
        return vsNames;
    }
    void TearDown() override
    {
        Streamer().RemoveAllMasterLevels();
        EXPECT_TRUE(Streamer().GetLevels().IsEmpty());
        EXPECT_TRUE(Scene().GetLevels().IsEmpty());
        zCLevelRootTest::TearDown();
    }
};
} // namespace

TEST_F(GameStreamer, AMasterBringsItsLinkedLevelsFirstAndReleasingUnloadsAll)
{
    WriteLevel("Root", {"Root", {"Dep"}, {"Sib"}, 2});
    WriteLevel("Dep", {"Dep", {}, {}, 1});
    WriteLevel("Sib", {"Sib", {}, {}, 1});
    Mount();
    zCStreamedGameLevel* pRoot = AddMaster("Root");
    ASSERT_NE(pRoot, nullptr);
    EXPECT_EQ(Text("Root"), "'Root',M1/S0/D0");
    EXPECT_EQ(Text("Dep"), "'Dep',M0/S0/D1");
    EXPECT_EQ(Text("Sib"), "'Sib',M0/S1/D0");
    EXPECT_TRUE(pRoot->m_oLevel.IsMaster());
    EXPECT_FALSE(Find("Dep")->m_oLevel.IsMaster());
    // Scene levels are newest first: the master entered last.
    EXPECT_EQ(SceneLevels(), (std::vector<std::string>{"Root", "Dep", "Sib"}));
    EXPECT_EQ(Scene().GetGameObjects().GetLength(), 4u);
    EXPECT_EQ(Streamer().FindLevelFromShortName(zCTStrLiteral<char>("Dep")), &Find("Dep")->m_oLevel);
    EXPECT_EQ(Streamer().FindLevelFromShortName(zCTStrLiteral<char>("None")), nullptr);
    zCTString<char> sPath;
    EXPECT_TRUE(Streamer().GetLevelPathWithoutExtension(pRoot->m_oLevel, sPath));
    EXPECT_EQ(zToStd(sPath), "Root");
    // The stream is let go once the level is built.
    EXPECT_EQ(pRoot->m_rrStream.GetPtr().Get(), nullptr);

    for (const bool bChannel : {false, true})
    {
        if (bChannel)
            AddMaster("Root");
        zCEngineLogCapture oLog;
        g_oLogChannelGameStreamer.SetActive(bChannel);
        Streamer().RemoveMasterLevel(Ref(Stream("Root")));
        g_oLogChannelGameStreamer.SetActive(false);
        EXPECT_EQ(oLog.Has(zSLogLevel::Info, "Streamer : RemoveInternalLevel (ref reached 0) [Levels\\Root.level.ot]"),
                  bChannel);
        EXPECT_TRUE(Streamer().GetLevels().IsEmpty());
        EXPECT_TRUE(Scene().GetLevels().IsEmpty());
        EXPECT_TRUE(Scene().GetGameObjects().IsEmpty());
        EXPECT_TRUE(Streamer().GetRequiredMasters().IsEmpty());
    }
}

TEST_F(GameStreamer, SharedAndRepeatedLinksCountOncePerPath)
{
    WriteLevel("A", {"A", {"Common"}, {}, 1});
    WriteLevel("B", {"B", {"Common"}, {}, 1});
    WriteLevel("Twice", {"Twice", {"Common", "Common"}, {}, 1});
    WriteLevel("Common", {"Common", {}, {}, 1});
    WriteLevel("Mid", {"Mid", {"Common"}, {}, 1});
    WriteLevel("Top", {"Top", {"Mid"}, {}, 1});
    Mount();
    AddMaster("A");
    AddMaster("B");
    EXPECT_EQ(Text("Common"), "'Common',M0/S0/D2");
    Streamer().RemoveMasterLevel(Ref(Stream("A")));
    EXPECT_EQ(Text("Common"), "'Common',M0/S0/D1");
    EXPECT_TRUE(InScene("Common"));
    Streamer().RemoveMasterLevel(Ref(Stream("B")));
    EXPECT_EQ(Text("Common"), "-");

    AddMaster("Twice");
    EXPECT_EQ(Text("Common"), "'Common',M0/S0/D2");
    Streamer().RemoveMasterLevel(Ref(Stream("Twice")));
    EXPECT_EQ(Text("Common"), "-");

    // A master already loaded as a dependency: nothing new, its links walked again.
    AddMaster("Top");
    const zUInt uLevels = Streamer().GetLevels().GetLength();
    AddMaster("Mid");
    EXPECT_EQ(Streamer().GetLevels().GetLength(), uLevels);
    EXPECT_EQ(Text("Mid"), "'Mid',M1/S0/D1");
    EXPECT_EQ(Text("Common"), "'Common',M0/S0/D2");
    EXPECT_TRUE(Find("Mid")->m_oLevel.IsMaster());
    Streamer().RemoveMasterLevel(Ref(Stream("Top")));
    EXPECT_EQ(Text("Mid"), "'Mid',M1/S0/D0");
    EXPECT_EQ(Text("Common"), "'Common',M0/S0/D1");
}

TEST_F(GameStreamer, CyclesAreReportedCountedAndReleased)
{
    // Through a listed level: Listed is loaded before the master reaches it again.
    WriteLevel("Listed", {"Listed", {"Back"}, {}, 1});
    WriteLevel("Back", {"Back", {"Listed"}, {}, 1});
    WriteLevel("X", {"X", {"Y"}, {}, 1});
    WriteLevel("Y", {"Y", {"Z"}, {}, 1});
    WriteLevel("Z", {"Z", {"Y"}, {"X"}, 1});
    Mount();
    {
        zCEngineLogCapture oLog;
        AddMaster("Listed");
        EXPECT_TRUE(
            oLog.Has(zSLogLevel::Error, "Circular dependencies found. Skipping '[Levels\\Listed.level.ot]' loading."));
        EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "    Load stack: '[Levels\\Listed.level.ot]'"));
        EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "    Load stack: '[Levels\\Back.level.ot]'"));
    }
    EXPECT_EQ(Text("Listed"), "'Listed',M1/S0/D1");
    EXPECT_EQ(Text("Back"), "'Back',M0/S0/D1");
    AddMaster("Back");
    EXPECT_EQ(Text("Listed"), "'Listed',M1/S0/D2");
    Streamer().RemoveMasterLevel(Ref(Stream("Back")));
    Streamer().RemoveMasterLevel(Ref(Stream("Listed")));
    EXPECT_TRUE(Streamer().GetLevels().IsEmpty());
    EXPECT_TRUE(zErrorStatus::IsErrorStackEmpty()) << TakeError();

    // Among levels none of which is listed yet: caught, bounded, released.
    AddMaster("X");
    EXPECT_EQ(Text("Y"), "'Y',M0/S0/D2");
    EXPECT_EQ(Text("Z"), "'Z',M0/S0/D1");
    EXPECT_EQ(Text("X"), "'X',M1/S1/D0");
    Streamer().RemoveMasterLevel(Ref(Stream("X")));
    EXPECT_TRUE(Streamer().GetLevels().IsEmpty());
    EXPECT_TRUE(Scene().GetLevels().IsEmpty());
}

TEST_F(GameStreamer, ManualLevelsAndMasterSetsFollowTheirHolds)
{
    WriteLevel("Ui", {"Ui", {"Common"}, {}, 1});
    WriteLevel("Common", {"Common", {}, {}, 1});
    WriteLevel("A", {"A", {"Common"}, {}, 1});
    WriteLevel("B", {"B", {}, {}, 1});
    Mount();
    zCStreamedGameLevel* pFirst = nullptr;
    zCStreamedGameLevel* pSecond = nullptr;
    ASSERT_TRUE(Streamer().AddManualLevelIfNotExist(Ref(Stream("Ui")), pFirst).IsSuccess()) << TakeError();
    ASSERT_TRUE(Streamer().AddManualLevelIfNotExist(Ref(Stream("Ui")), pSecond).IsSuccess()) << TakeError();
    EXPECT_EQ(pFirst, pSecond);
    EXPECT_EQ(Text("Ui"), "'Ui',M2/S0/D0");
    EXPECT_EQ(Text("Common"), "'Common',M0/S0/D2");
    Streamer()._RemoveInternalLevel(*pFirst);
    EXPECT_TRUE(InScene("Ui"));
    Streamer()._RemoveInternalLevel(*pFirst);
    EXPECT_EQ(Text("Ui"), "-");
    EXPECT_EQ(Text("Common"), "-");

    // AddManualLevel makes a second record of a loaded level.
    ASSERT_TRUE(Streamer().AddManualLevel(Ref(Stream("B")), pFirst).IsSuccess()) << TakeError();
    ASSERT_TRUE(Streamer().AddManualLevel(Ref(Stream("B")), pSecond).IsSuccess()) << TakeError();
    EXPECT_NE(pFirst, pSecond);
    EXPECT_EQ(Streamer().GetLevels().GetLength(), 2u);
    Streamer()._RemoveInternalLevel(*pFirst);
    Streamer()._RemoveInternalLevel(*pSecond);
    EXPECT_TRUE(Streamer().GetLevels().IsEmpty());

    // Replacing with the same set touches nothing; a disjoint set with purge
    // unloads the old masters before loading the new ones.
    AddMaster("A");
    zCStreamedGameLevel* pA = Find("A");
    zCTVector<zCResourceRef> vMasters;
    vMasters.AddCopy(Ref(Stream("A")));
    ASSERT_TRUE(Streamer().ReplaceMasterLevels(vMasters, true).IsSuccess());
    EXPECT_EQ(Find("A"), pA);
    vMasters.Clear();
    vMasters.AddCopy(Ref(Stream("B")));
    vMasters.AddCopy(Ref(Stream("Ui")));
    ASSERT_TRUE(Streamer().ReplaceMasterLevels(vMasters, true).IsSuccess()) << TakeError();
    EXPECT_EQ(Text("A"), "-");
    EXPECT_EQ(Text("B"), "'B',M1/S0/D0");
    EXPECT_EQ(Text("Common"), "'Common',M0/S0/D1");
    ASSERT_EQ(Streamer().GetRequiredMasters().GetLength(), 2u);
    EXPECT_EQ(zToStd(Streamer().GetRequiredMasters()[1].GetStreamId()), "Ui.level.ot");
}

TEST_F(GameStreamer, TheMasterFlagSwitchesOncePerTransition)
{
    zCStreamedGameLevel oRecord;
    std::vector<bool> vbChanges;
    struct zSListener
    {
        std::vector<bool>* m_pvbChanges;
        void OnChange(bool a_bVal) { m_pvbChanges->push_back(a_bVal); }
    } oListener{&vbChanges};
    oRecord.m_oLevel.GetMasterChangedSignal().Add(zCTCall1<bool, void>::FromMethod<&zSListener::OnChange>(oListener));
    oRecord.IncMasterCount();
    oRecord.IncMasterCount();
    oRecord.DecMasterCount();
    EXPECT_TRUE(oRecord.m_oLevel.IsMaster());
    oRecord.DecMasterCount();
    EXPECT_FALSE(oRecord.m_oLevel.IsMaster());
    EXPECT_EQ(vbChanges, (std::vector<bool>{true, false}));
    {
        zCExpectAssertions oExpect;
        oRecord.DecMasterCount();
        EXPECT_TRUE(oExpect.Has("(m_uMasterRefCount) > (zUInt(0))"));
    }
    oRecord.IncDependenciesCount(true);
    oRecord.IncDependenciesCount(false);
    oRecord.DecDependenciesCount(false);
    EXPECT_EQ(oRecord.m_uDependantFromMasterRefCount, 1u);
    oRecord.m_rrRequired.Set(zCTStrLiteral<char>("Levels"), zCTStrLiteral<char>("Game_Root.level.ot"));
    EXPECT_EQ(zToStd(oRecord.GetText()), "'Game_Root',M0/S0/D1");
    oRecord.m_oLevel.GetMasterChangedSignal().m_vCalls.Clear();
}

TEST_F(GameStreamer, FailuresAreReportedRolledBackAndLeaveTheSceneUnchanged)
{
    WriteLevel("Keep", {"Keep", {"Shared"}, {}, 1});
    WriteLevel("Shared", {"Shared", {}, {}, 1});
    WriteLevel("Broken", {"Broken", {"Shared", "Fresh", "Missing"}, {""}, 1});
    WriteLevel("Fresh", {"Fresh", {}, {}, 1});
    WriteRaw("Levels/Garbage.level.ot", "not a level");
    Mount();
    AddMaster("Keep");
    const std::vector<std::string> vsBefore = SceneLevels();
    {
        zCEngineLogCapture oLog;
        zCStreamedGameLevel* pLevel = nullptr;
        EXPECT_TRUE(Streamer().AddMasterLevel(Ref(Stream("Broken")), pLevel, true).IsFailure());
        EXPECT_EQ(pLevel, nullptr);
        const std::string sError = TakeError();
        EXPECT_NE(sError.find("Master level [Levels\\Broken.level.ot] cannot be loaded"), std::string::npos) << sError;
        EXPECT_NE(sError.find("1/3 dependencies failed"), std::string::npos) << sError;
        EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "Error loading dependency 1/3 [Levels\\Missing.level.ot]"));
        EXPECT_TRUE(oLog.Has(zSLogLevel::Warn, "Empty link 0/1 of level 'Broken'"));
    }
    EXPECT_EQ(SceneLevels(), vsBefore);
    EXPECT_EQ(Text("Shared"), "'Shared',M0/S0/D1");
    EXPECT_EQ(Text("Fresh"), "-");
    EXPECT_EQ(Text("Broken"), "-");
    EXPECT_EQ(Streamer().GetRequiredMasters().GetLength(), 1u);

    // A file that is no level at all, and the stop answer.
    zCStreamedGameLevel* pLevel = nullptr;
    EXPECT_TRUE(Streamer().AddMasterLevel(Ref(Stream("Garbage")), pLevel, true).IsFailure());
    EXPECT_NE(TakeError().find("cannot be loaded"), std::string::npos);
    EXPECT_EQ(SceneLevels(), vsBefore);

    // By hand too: the record goes, its dependency's count is taken back.
    zCStreamedGameLevel* pManual = nullptr;
    EXPECT_TRUE(Streamer().AddManualLevel(Ref(Stream("Broken")), pManual).IsFailure());
    const std::string sManualError = TakeError();
    EXPECT_NE(sManualError.find("dependencies cannot be loaded"), std::string::npos) << sManualError;
    EXPECT_NE(sManualError.find("Cannot load level"), std::string::npos) << sManualError;
    EXPECT_EQ(pManual, nullptr);
    EXPECT_EQ(Text("Shared"), "'Shared',M0/S0/D1");
    EXPECT_EQ(SceneLevels(), vsBefore);

    // Removing a level that is not loaded reports it and changes nothing.
    zCEngineLogCapture oLog;
    Streamer().RemoveMasterLevel(Ref(Stream("Fresh")));
    EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "Game streamer could not find master level"));
    EXPECT_EQ(Streamer().GetRequiredMasters().GetLength(), 1u);
}

TEST_F(GameStreamer, TheSceneCarriesOutAMasterChangeAtItsNextUpdate)
{
    WriteLevel("A", {"A", {}, {}, 1});
    WriteLevel("B", {"B", {}, {}, 1});
    Mount();
    AddMaster("A");
    std::vector<std::string> vsChanged;
    struct zSListener
    {
        std::vector<std::string>* m_pvs;
        void OnChanged(const zCResourceRef& a_rRef) { m_pvs->push_back(zToStd(a_rRef.GetStreamId())); }
    } oListener{&vsChanged};
    Scene().GetMasterLevelChangedSignal().Add(
        zCTCall1<const zCResourceRef&, void>::FromMethod<&zSListener::OnChanged>(oListener));
    Scene().AsyncChangeMasterLevel(Find("A")->m_oLevel);
    m_pScene->Step(0.1f);
    EXPECT_EQ(vsChanged, (std::vector<std::string>{"A.level.ot"}));
    EXPECT_TRUE(Find("A") != nullptr);
    Scene().RequestMasterLevel(Ref(Stream("B")));
    m_pScene->Step(0.1f);
    EXPECT_EQ(Text("A"), "-");
    EXPECT_EQ(Text("B"), "'B',M1/S0/D0");
    EXPECT_TRUE(Scene().GetRequestedMasterLevel().IsRefEmpty());
    Scene().GetMasterLevelChangedSignal().Remove(
        zCTCall1<const zCResourceRef&, void>::FromMethod<&zSListener::OnChanged>(oListener));
}

TEST_F(GameStreamer, ASceneDestroyedWithStreamedLevelsReleasesThemAfterItsLines)
{
    WriteLevel("Root", {"Root", {"Dep"}, {}, 1});
    WriteLevel("Dep", {"Dep", {}, {}, 1});
    Mount();
    zCEngineLogCapture oLog;
    {
        // The process has one game: the fixture's.
        zCGameScene oScene;
        oScene._SetGame(m_pScene->m_oGame);
        zCStreamedGameLevel* pLevel = nullptr;
        ASSERT_TRUE(oScene.GetStreamer().AddMasterLevel(Ref(Stream("Root")), pLevel, true).IsSuccess());
        ASSERT_TRUE(oScene.GetStreamer().AddManualLevel(Ref(Stream("Dep")), pLevel).IsSuccess());
        oScene._ClearGame();
    }
    EXPECT_EQ(oLog.Count(zSLogLevel::Error), 3u);
    EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "Level [Levels\\Root.level.ot] is still loaded when destructing scene."));
}

TEST_F(GameStreamer, LinkedNamesWithoutTheLevelExtensionPrintWhole)
{
    zCStreamedGameLevel oRecord;
    oRecord.m_rrStream.Set(zCTStrLiteral<char>("Levels"), zCTStrLiteral<char>("Game\\NoExtension"));
    oRecord.m_oIdentifier.m_sShortId = zCTStrLiteral<char>("Bare");
    Streamer().GetLevels().InsertFirst(oRecord);
    Scene().AddLevel(oRecord.m_oLevel, false);
    zCTString<char> sName;
    oRecord.m_oLevel.AppendNameFromSceneStreamer(sName);
    EXPECT_EQ(zToStd(sName), "NoExtension");
    zCTString<char> sPrinted;
    zCGameStreamerAppendLvl(sPrinted, &static_cast<const zCResourceRef&>(oRecord.m_rrStream));
    EXPECT_EQ(zToStd(sPrinted), "NoExtension");
    Scene().RemoveLevel(oRecord.m_oLevel);
    Streamer().GetLevels().Remove(oRecord);
}

// The meta-class of a reference to a game stream: its two-part full id, the plain
// reference as its super class, and values built, copied and destroyed through it.
TEST(GameStreamReference, TheMetaClassBuildsEmptyAndCopiedReferences)
{
    const zIMetaClass& rClass = zGetMetaClass<zCTResourceRef<zCGameStream>>();
    zCMetaTypeFullId oExpected;
    oExpected.Append(17615505, false);
    oExpected.Append(21770687, false);
    EXPECT_EQ(zCMetaClassLister::GrabInstance().TryFindMetaClassByFullId(oExpected), &rClass);
    EXPECT_EQ(rClass.GetSuperClass(), &zGetMetaClass<zCResourceRef>());
    EXPECT_EQ(rClass.GetSizeAlign().m_stSize, sizeof(zCTResourceRef<zCGameStream>));

    auto* prrEmpty = static_cast<zCTResourceRef<zCGameStream>*>(rClass.CreateObject());
    ASSERT_NE(prrEmpty, nullptr);
    EXPECT_EQ(prrEmpty->GetResourceTypeMetaClass(), &zGetMetaClass<zCGameStream>());
    const zCTResourceRef<zCGameStream> rrSource(zCTStr<char>("Levels"), zCTStr<char>("Sample.ot"));
    auto* prrCopy = static_cast<zCTResourceRef<zCGameStream>*>(rClass.CreateObjectCopy(&rrSource));
    ASSERT_NE(prrCopy, nullptr);
    EXPECT_EQ(prrCopy->GetStreamId(), rrSource.GetStreamId());
    EXPECT_EQ(prrCopy->GetArchiveId(), rrSource.GetArchiveId());
    rClass.DeleteObject(prrEmpty);
    rClass.DeleteObject(prrCopy);
}
