// State saves and game saves: entries made from the scene's stores, capture and
// application by level, the save file and its faults, and a save game that brings
// a streamed level and its states back after the master level changed.

#include "Basis/zCGameReport.h"
#include "Engine/zCGameSave.h"
#include "Engine/zCGoStateBuffer.h"
#include "Engine/zCMonoStateStoreGo.h"
#include "Engine/zCMultiStateApplyGo.h"
#include "Engine/zCMultiStateStoreGo.h"
#include "Files/zCMemoryBinaryStream.h"
#include "Serialization/zISerializer.h"
#include "Support/zTestAssert.h"
#include "zLevelTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace
{
class zCTestSaveLampState : public zIGoState
{
    zMETA_CLASS(zCTestSaveLampState, zIGoState, 4931390) public : zInt32 m_iLight = 0;
    zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        if (zIGoState::Serialize(a_rSerializer).IsFailure() || a_rSerializer.Serialize(m_iLight, "").IsFailure())
            return zFailure;
        return zSuccess;
    }
};

class zCTestSaveOtherState : public zIGoState
{
    zMETA_CLASS(zCTestSaveOtherState, zIGoState, 4931391)
};

// A lamp whose state is its light; its state class can be switched.
class zCTestSaveLampGo : public zCGameObject
{
    zMETA_CLASS(zCTestSaveLampGo, zCGameObject, 4931392) public : zCTestSaveLampGo() = default;
    explicit zCTestSaveLampGo(const char* a_szName) { SetName(zCTStr<char>(a_szName)); }
    const zIMetaClass& GetGoStateType() const override
    {
        if (m_iStateKind == 1)
            return zGetMetaClass<void>();
        if (m_iStateKind == 2)
            return zGetMetaClass<zCTestSaveOtherState>();
        return zGetMetaClass<zCTestSaveLampState>();
    }
    void SaveGoState(zIGoState& a_rState) const override
    {
        if (m_iStateKind == 0)
            static_cast<zCTestSaveLampState&>(a_rState).m_iLight = m_iLight;
    }
    void LoadGoState(const zIGoState& a_rState) override
    {
        if (m_iStateKind == 0)
            m_iLight = static_cast<const zCTestSaveLampState&>(a_rState).m_iLight;
    }

    zInt32 m_iLight = 0;
    zInt32 m_iStateKind = 0;
};

zCMonoStateStoreGo* _NewStore(const char* a_szName)
{
    zCMonoStateStoreGo* pStore = new zCMonoStateStoreGo();
    pStore->SetName(zCTStr<char>(a_szName));
    return pStore;
}

void _AddToStore(zCMonoStateStoreGo& a_rStore, const std::string& a_sTarget)
{
    zCMonoStateStoreGoEntry* pEntry = new zCMonoStateStoreGoEntry();
    pEntry->SetOwner(&a_rStore);
    pEntry->m_pTarget.SetTargetName(zCTStr<char>(a_sTarget.c_str()));
    a_rStore.m_vpStoreEntries.AddCopy(pEntry);
}

std::string _ReadFile(const std::string& a_sPath)
{
    std::ifstream oFile(a_sPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(oFile), std::istreambuf_iterator<char>());
}

class StateSaves : public zCLevelRootTest
{
protected:
    zCGameScene& Scene() { return m_pScene->m_oScene; }
    zCStreamedGameLevel* Find(const std::string& a_sName)
    {
        return Scene().GetStreamer().FindStreamedLevel(Ref(Stream(a_sName)));
    }
    zCGameLevel& Level(const std::string& a_sName) { return Find(a_sName)->m_oLevel; }
    template <class T>
    T& Get(const std::string& a_sLevel, const char* a_szName)
    {
        zCGameObject* pGo = Level(a_sLevel).FindGameObjectByName(zCTStr<char>(a_szName));
        EXPECT_NE(pGo, nullptr) << a_szName;
        return *static_cast<T*>(pGo);
    }
    // A level file with the short name, lamps by name, a mono-state store
    // "<Short>Store" that lists every lamp and a switch "<Short>Switch".
    void WriteSaveLevel(const std::string& a_sShort, const std::vector<std::string>& a_vsLamps)
    {
        zCGameLevel oLevel;
        zCMonoStateStoreGo* pStore = _NewStore((a_sShort + "Store").c_str());
        for (const std::string& rsLamp : a_vsLamps)
        {
            oLevel.AddGameObject(*new zCTestSaveLampGo(rsLamp.c_str()));
            _AddToStore(*pStore, a_sShort + ":" + rsLamp);
        }
        oLevel.AddGameObject(*pStore);
        zCMultiStateStoreGo* pSwitch = new zCMultiStateStoreGo();
        pSwitch->SetName(zCTStr<char>((a_sShort + "Switch").c_str()));
        oLevel.AddGameObject(*pSwitch);
        SaveLevel(oLevel, a_sShort);
    }
    void AddMaster(const std::string& a_sName)
    {
        zCStreamedGameLevel* pLevel = nullptr;
        ASSERT_TRUE(Scene().GetStreamer().AddMasterLevel(Ref(Stream(a_sName)), pLevel, true).IsSuccess())
            << TakeError();
    }
    // Levels "L" (lamps A and B) and "M" (lamp A) as masters.
    void LoadLevels()
    {
        WriteSaveLevel("L", {"A", "B"});
        WriteSaveLevel("M", {"A"});
        Mount();
        AddMaster("L");
        AddMaster("M");
    }
    std::string SavePath(const std::string& a_sName) const { return m_pFolder->Item(a_sName); }
    void TearDown() override
    {
        if (m_oSave.m_oStateSave.GetScene() != nullptr)
            m_oSave.ClearScene();
        if (Scene().IsStarted())
            Scene().GameStop();
        Scene().GetStreamer().RemoveAllMasterLevels();
        zCLevelRootTest::TearDown();
    }

    zCGameSave m_oSave;
};

std::vector<std::string> _EntryNames(const zCStateSave& a_rSave)
{
    std::vector<std::string> vsNames;
    for (zUInt uIndex = 0; uIndex < a_rSave.m_vpMonoEntries.GetLength(); ++uIndex)
        vsNames.push_back(zToStd(a_rSave.m_vpMonoEntries[uIndex]->m_pStore.GetTargetName()));
    return vsNames;
}
} // namespace

TEST_F(StateSaves, SynchronisingMakesOneEntryPerNamedStoreOnce)
{
    LoadLevels();
    Level("L").AddGameObject(*_NewStore(""));
    zCStateSave& rSave = m_oSave.m_oStateSave;
    rSave.SetScene(Scene());
    {
        zCEngineLogCapture oLog;
        rSave.SynchroEntriesWithScene();
        EXPECT_EQ(oLog.Count(zSLogLevel::Error), 1u);
        EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "Found MonoStateStore without name. Entries won't be saved."));
    }
    std::vector<std::string> vsNames = _EntryNames(rSave);
    std::sort(vsNames.begin(), vsNames.end());
    EXPECT_EQ(vsNames, (std::vector<std::string>{"scene:LStore", "scene:MStore"}));
    EXPECT_EQ(rSave.m_vpMultiEntries.GetLength(), 2u);
    {
        zCEngineLogCapture oLog;
        rSave.SynchroEntriesWithScene();
        EXPECT_EQ(oLog.Count(zSLogLevel::Error), 1u);
    }
    EXPECT_EQ(rSave.m_vpMonoEntries.GetLength(), 2u);
    EXPECT_EQ(rSave.m_vpMultiEntries.GetLength(), 2u);
    rSave.ClearScene();
}

TEST_F(StateSaves, AMasterRequestMakesTheNextSynchronisationResolveAgain)
{
    LoadLevels();
    zCStateSave& rSave = m_oSave.m_oStateSave;
    rSave.SetScene(Scene());
    rSave.SynchroEntriesWithScene();
    rSave.SynchroEntriesWithScene();
    zCMonoStateSaveEntry& rEntry = *rSave.m_vpMonoEntries[0];
    zCGameObject* pStore = rEntry.m_pStore.GetResolved();
    ASSERT_NE(pStore, nullptr);
    // A stale pointer stays as long as no request came.
    const zCTString<char> sName(rEntry.m_pStore.GetTargetName());
    rEntry.m_pStore.SetTargetName(zCTStr<char>("scene:Nothing"));
    rEntry.m_pStore._SetResolved(zSGoPtrResolvingChangeReason::Requested, *pStore);
    rSave.SynchroEntriesWithScene();
    EXPECT_EQ(rEntry.m_pStore.GetResolved(), pStore);
    Scene().GetMasterLevelRequestedSignal().Call(Ref(Stream("L")));
    EXPECT_TRUE(rSave.IsMasterLevelChanged());
    rSave.SynchroEntriesWithScene();
    EXPECT_FALSE(rSave.IsMasterLevelChanged());
    EXPECT_EQ(rEntry.m_pStore.GetResolved(), nullptr);
    rEntry.m_pStore.SetTargetName(sName);
    rSave.ClearScene();
}

TEST_F(StateSaves, CapturingByLevelShortNameTakesOnlyThatLevelsObjects)
{
    LoadLevels();
    Get<zCTestSaveLampGo>("L", "A").m_iLight = 1;
    Get<zCTestSaveLampGo>("L", "B").m_iLight = 2;
    Get<zCTestSaveLampGo>("M", "A").m_iLight = 3;
    zCStateSave& rSave = m_oSave.m_oStateSave;
    rSave.SetScene(Scene());
    rSave.SynchroEntriesWithScene();
    rSave.SaveStates(zCTStr<char>("L"));
    zUInt uItems = 0;
    for (zUInt uIndex = 0; uIndex < rSave.m_vpMonoEntries.GetLength(); ++uIndex)
        for (zUInt uItem = 0; uItem < rSave.m_vpMonoEntries[uIndex]->m_vpItems.GetLength(); ++uItem, ++uItems)
            EXPECT_TRUE(rSave.m_vpMonoEntries[uIndex]->m_vpItems[uItem]->m_pTarget.IsContextEqualTo(zCTStr<char>("L")));
    EXPECT_EQ(uItems, 2u);
    rSave.SaveStates(zCTStr<char>());
    Get<zCTestSaveLampGo>("L", "A").m_iLight = 0;
    Get<zCTestSaveLampGo>("L", "B").m_iLight = 0;
    Get<zCTestSaveLampGo>("M", "A").m_iLight = 0;
    // Applying one level leaves the other alone.
    rSave.LoadStates(zCTStr<char>("M"));
    EXPECT_EQ(Get<zCTestSaveLampGo>("L", "A").m_iLight, 0);
    EXPECT_EQ(Get<zCTestSaveLampGo>("M", "A").m_iLight, 3);
    rSave.LoadStates(zCTStr<char>());
    EXPECT_EQ(Get<zCTestSaveLampGo>("L", "A").m_iLight, 1);
    EXPECT_EQ(Get<zCTestSaveLampGo>("L", "B").m_iLight, 2);
    zCTString<char> sDebug;
    rSave.m_vpMonoEntries[0]->GetDebugName(sDebug);
    EXPECT_NE(zToStd(sDebug).find("entries saved"), std::string::npos);
    // Nothing stays resolved after a capture or an application.
    for (zUInt uIndex = 0; uIndex < rSave.m_vpMonoEntries.GetLength(); ++uIndex)
        for (zUInt uItem = 0; uItem < rSave.m_vpMonoEntries[uIndex]->m_vpItems.GetLength(); ++uItem)
            EXPECT_FALSE(rSave.m_vpMonoEntries[uIndex]->m_vpItems[uItem]->m_pTarget.HasTriedToResolve());
    rSave.ClearScene();
}

TEST_F(StateSaves, ApplyingWarnsOfStatesNeverSavedAndOfAnotherStateClass)
{
    LoadLevels();
    zCTestSaveLampGo& rLampA = Get<zCTestSaveLampGo>("L", "A");
    zCTestSaveLampGo& rLampB = Get<zCTestSaveLampGo>("L", "B");
    rLampA.m_iStateKind = 1;
    rLampB.m_iLight = 5;
    zCStateSave& rSave = m_oSave.m_oStateSave;
    rSave.SetScene(Scene());
    rSave.SynchroEntriesWithScene();
    rSave.SaveStates(zCTStr<char>("L"));
    rLampB.m_iStateKind = 2;
    rLampB.m_iLight = 9;
    {
        zCEngineLogCapture oLog;
        rSave.LoadStates(zCTStr<char>("L"));
        EXPECT_TRUE(oLog.Has(zSLogLevel::Warn, "Cannot load state for 'A' because it's never been saved"));
        EXPECT_TRUE(oLog.Has(zSLogLevel::Warn, "Cannot load state for 'B' because it's a zCTestSaveOtherState and "
                                               "saved type is a zCTestSaveLampState"));
    }
    EXPECT_EQ(rLampB.m_iLight, 9);
    // A new capture replaces the state object with one of the new class.
    rSave.SaveStates(zCTStr<char>("L"));
    {
        zCEngineLogCapture oLog;
        rSave.LoadStates(zCTStr<char>("L"));
        EXPECT_EQ(oLog.Count(zSLogLevel::Warn), 1u);
    }
    rSave.ClearScene();
}

TEST_F(StateSaves, AppliedSaveKeepsAStoppedSceneStoppedAndRestartsAStartedOne)
{
    LoadLevels();
    m_oSave.SetScene(Scene());
    for (const bool bStarted : {false, true})
    {
        if (bStarted)
            Scene().GameStart();
        m_oSave.m_vLoadedMasters.Clear();
        m_oSave.m_vLoadedMasters.AddCopy(Ref(Stream("L")));
        EXPECT_TRUE(m_oSave._ApplyToScene(true)) << TakeError();
        EXPECT_EQ(Scene().IsStarted(), bStarted);
        // The last master was replaced by the saved one.
        EXPECT_EQ(Scene().GetStreamer().GetRequiredMasters().GetLength(), 1u);
        EXPECT_NE(Find("L"), nullptr);
        EXPECT_EQ(Find("M"), nullptr);
        AddMaster("M");
    }
}

TEST_F(StateSaves, ApplyingASaveWithoutExactlyOneMasterFailsAndChangesNothing)
{
    LoadLevels();
    m_oSave.SetScene(Scene());
    Scene().GameStart();
    for (const zUInt uCount : {0u, 2u})
    {
        m_oSave.m_vLoadedMasters.Clear();
        for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
            m_oSave.m_vLoadedMasters.AddCopy(Ref(Stream("L")));
        zCEngineLogCapture oLog;
        EXPECT_FALSE(m_oSave._ApplyToScene(true));
        EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "master levels instead of 1"));
        EXPECT_TRUE(Scene().IsStarted());
        EXPECT_NE(Find("M"), nullptr);
    }
}

TEST_F(StateSaves, ApplyingWithNoStreamedMasterLoadsTheSavedOne)
{
    WriteSaveLevel("L", {"A"});
    Mount();
    m_oSave.SetScene(Scene());
    m_oSave.m_vLoadedMasters.AddCopy(Ref(Stream("L")));
    EXPECT_TRUE(m_oSave._ApplyToScene(true)) << TakeError();
    EXPECT_EQ(Scene().GetStreamer().GetRequiredMasters().GetLength(), 1u);
    EXPECT_NE(Find("L"), nullptr);
}

TEST_F(StateSaves, ASaveFileRoundTripsAndItsExtensionChoosesTheFormat)
{
    LoadLevels();
    Scene().GameStart();
    Get<zCTestSaveLampGo>("M", "A").m_iLight = 4;
    m_oSave.SetScene(Scene());
    const std::string sBinary = SavePath("Save.ob");
    const std::string sText = SavePath("Text.OB");
    m_oSave.WriteSaveGameToFile(zCTStr<char>(sBinary.c_str()));
    ASSERT_EQ(m_oSave.m_vLoadedMasters.GetLength(), 1u);
    EXPECT_TRUE(m_oSave.m_vLoadedMasters[0] == Ref(Stream("M")));
    ASSERT_TRUE(zISerializable::SaveContentToFile(m_oSave, zCTStr<char>(sText.c_str()), false).IsSuccess());
    for (const std::string& rsPath : {sBinary, sText})
    {
        zCGameSave oLoaded;
        ASSERT_TRUE(oLoaded.LoadGameSaveFromFile(zCTStr<char>(rsPath.c_str())).IsSuccess()) << TakeError();
        EXPECT_EQ(_EntryNames(oLoaded.m_oStateSave), _EntryNames(m_oSave.m_oStateSave));
        ASSERT_EQ(oLoaded.m_vLoadedMasters.GetLength(), 1u);
        EXPECT_TRUE(oLoaded.m_vLoadedMasters[0] == Ref(Stream("M")));
        for (zUInt uIndex = 0; uIndex < oLoaded.m_oStateSave.m_vpMonoEntries.GetLength(); ++uIndex)
            EXPECT_EQ(oLoaded.m_oStateSave.m_vpMonoEntries[uIndex]->GetSave(), &oLoaded.m_oStateSave);
        // Cleared, it holds nothing, and clearing again changes nothing.
        for (zUInt uPass = 0; uPass < 2; ++uPass)
        {
            oLoaded.Clear();
            EXPECT_TRUE(oLoaded.m_oStateSave.m_vpMonoEntries.IsEmpty());
            EXPECT_TRUE(oLoaded.m_oStateSave.m_vpMultiEntries.IsEmpty());
            EXPECT_TRUE(oLoaded.m_vLoadedMasters.IsEmpty());
        }
    }
    // A text file named ".OB" is not binary: the binary one read as text fails.
    std::filesystem::copy_file(sBinary, SavePath("Copy.OB"));
    zCGameSave oWrong;
    EXPECT_TRUE(oWrong.LoadGameSaveFromFile(zCTStr<char>(SavePath("Copy.OB").c_str())).IsFailure());
    EXPECT_NE(TakeError().find("Error loading save"), std::string::npos);
}

TEST_F(StateSaves, AVersionOneSaveKeepsTheLastOfTwinEntries)
{
    zCStateSave oSave;
    for (const zUInt32 uIndex : {1u, 2u})
    {
        zCMonoStateSaveEntry* pEntry = new zCMonoStateSaveEntry();
        pEntry->m_pStore.SetTargetName(zCTStr<char>("scene:Twin"));
        pEntry->m_vpItems.AddCopy(new zCMonoStateSaveEntryItem());
        pEntry->m_vpItems[0]->m_pTarget.SetTargetName(zCTString<char>("L:Go{0}", uIndex));
        oSave.m_vpMonoEntries.AddCopy(pEntry);
    }
    const std::string sPath = SavePath("Twins.ot");
    ASSERT_TRUE(zISerializable::SaveContentToFile(oSave, zCTStr<char>(sPath.c_str()), false).IsSuccess());
    std::string sVersion2 = _ReadFile(sPath);
    // The class table records zCStateSave at 1.2; the same data at 1.1.
    const std::string sMarker = "zCStateSave";
    const size_t stAt = sVersion2.find(sMarker);
    ASSERT_NE(stAt, std::string::npos) << sVersion2;
    std::string sVersion1 = sVersion2;
    const size_t stVersion = sVersion1.find("(1.2)", stAt);
    ASSERT_NE(stVersion, std::string::npos) << sVersion2;
    sVersion1[stVersion + 3] = '1';
    std::ofstream(SavePath("Twins1.ot"), std::ios::binary) << sVersion1;
    for (const bool bOld : {false, true})
    {
        zCStateSave oLoaded;
        const std::string sFile = bOld ? SavePath("Twins1.ot") : sPath;
        ASSERT_TRUE(zISerializable::LoadContentFromFile(oLoaded, zCTStr<char>(sFile.c_str()), false).IsSuccess())
            << TakeError();
        ASSERT_EQ(oLoaded.m_vpMonoEntries.GetLength(), bOld ? 1u : 2u) << sVersion1;
        EXPECT_EQ(zToStd(oLoaded.m_vpMonoEntries.GetLast()->m_vpItems[0]->m_pTarget.GetTargetName()), "L:Go2");
    }
}

TEST_F(StateSaves, DamagedSavesFailWithAnErrorAndNeverCrash)
{
    LoadLevels();
    Scene().GameStart();
    m_oSave.SetScene(Scene());
    const std::string sPath = SavePath("Save.ob");
    m_oSave.WriteSaveGameToFile(zCTStr<char>(sPath.c_str()));
    const std::string sGood = _ReadFile(sPath);
    ASSERT_GT(sGood.size(), 16u);
    zUInt uFailures = 0;
    for (size_t stLength = 0; stLength < sGood.size(); stLength += 7)
    {
        std::string sDamaged = sGood.substr(0, stLength);
        if (stLength % 2 == 1 && stLength > 0)
            sDamaged = sGood, sDamaged[stLength] = char(sDamaged[stLength] ^ 0x5A);
        zCMemoryBinaryStream oStream;
        oStream.Write(sDamaged.data(), sDamaged.size());
        zCGameSave oLoaded;
        if (oLoaded.LoadGameSaveFromStream(oStream).IsFailure())
        {
            ++uFailures;
            EXPECT_NE(TakeError().find("Error loading save"), std::string::npos);
        }
    }
    EXPECT_GT(uFailures, 0u);
}

TEST_F(StateSaves, AnObjectOwnedTwiceInLoadedVectorsFailsTheLoad)
{
    zCStateSave oSave;
    zCMonoStateSaveEntry* pEntry = new zCMonoStateSaveEntry();
    pEntry->m_pStore.SetTargetName(zCTStr<char>("scene:Store"));
    zCMonoStateSaveEntryItem* pItem = new zCMonoStateSaveEntryItem();
    pEntry->m_vpItems.AddCopy(pItem);
    pEntry->m_vpItems.AddCopy(pItem);
    oSave.m_vpMonoEntries.AddCopy(pEntry);
    const std::string sPath = SavePath("Shared.ob");
    ASSERT_TRUE(zISerializable::SaveContentToFile(oSave, zCTStr<char>(sPath.c_str()), true).IsSuccess());
    pEntry->m_vpItems.RemoveAt(1);
    zCStateSave oLoaded;
    EXPECT_TRUE(zISerializable::LoadContentFromFile(oLoaded, zCTStr<char>(sPath.c_str()), true).IsFailure());
    EXPECT_NE(TakeError().find("Object owned twice"), std::string::npos);
}

// The stores and apply objects own their vectors' elements as well: a file naming
// one element twice fails its load instead of leaving it to two deletions, and the
// empty slots of a state buffer keep their places.
TEST_F(StateSaves, StoresAndApplyObjectsRefuseAnElementNamedTwice)
{
    const auto _LoadsAfterSharing = [&](zISerializable& a_rSaved, zISerializable& a_rLoaded, const char* a_szFile,
                                        const std::function<void()>& a_fUnshare)
    {
        const std::string sPath = SavePath(a_szFile);
        const bool bSaved = zISerializable::SaveContentToFile(a_rSaved, zCTStr<char>(sPath.c_str()), true).IsSuccess();
        a_fUnshare();
        EXPECT_TRUE(bSaved) << a_szFile;
        const bool bLoaded =
            zISerializable::LoadContentFromFile(a_rLoaded, zCTStr<char>(sPath.c_str()), true).IsSuccess();
        if (!bLoaded)
        {
            EXPECT_NE(TakeError().find("Object owned twice"), std::string::npos) << a_szFile;
        }
        return bLoaded;
    };

    zCGoStateBuffer oBuffer;
    zCTestSaveLampState* pState = new zCTestSaveLampState();
    oBuffer.m_vpGoStates.AddCopy(pState);
    oBuffer.m_vpGoStates.AddCopy(nullptr);
    oBuffer.m_vpGoStates.AddCopy(pState);
    zCGoStateBuffer oLoadedBuffer;
    EXPECT_FALSE(_LoadsAfterSharing(oBuffer, oLoadedBuffer, "Buffer.ob", [&] { oBuffer.m_vpGoStates[2] = nullptr; }));
    ASSERT_EQ(oLoadedBuffer.m_vpGoStates.GetLength(), 3u);
    EXPECT_NE(oLoadedBuffer.m_vpGoStates[0], nullptr);
    EXPECT_EQ(oLoadedBuffer.m_vpGoStates[1], nullptr);
    EXPECT_EQ(oLoadedBuffer.m_vpGoStates[2], nullptr);
    zCGoStateBuffer oLoadedAgain;
    EXPECT_TRUE(_LoadsAfterSharing(oBuffer, oLoadedAgain, "BufferSlots.ob", [] {}));
    ASSERT_EQ(oLoadedAgain.m_vpGoStates.GetLength(), 3u);
    EXPECT_EQ(oLoadedAgain.m_vpGoStates[1], nullptr);

    zCMonoStateStoreGo oStore;
    zCMonoStateStoreGoEntry* pEntry = new zCMonoStateStoreGoEntry();
    oStore.m_vpStoreEntries.AddCopy(pEntry);
    oStore.m_vpStoreEntries.AddCopy(pEntry);
    zCMonoStateStoreGo oLoadedStore;
    EXPECT_FALSE(_LoadsAfterSharing(oStore, oLoadedStore, "Store.ob", [&] { oStore.m_vpStoreEntries.RemoveAt(1); }));

    zCMultiStateApplyGo oApply;
    zCStateApplyTarget* pTarget = new zCStateApplyTarget();
    oApply.m_vpTargets.AddCopy(pTarget);
    oApply.m_vpTargets.AddCopy(pTarget);
    zCMultiStateApplyGo oLoadedApply;
    EXPECT_FALSE(_LoadsAfterSharing(oApply, oLoadedApply, "Apply.ob", [&] { oApply.m_vpTargets.RemoveAt(1); }));
}

TEST_F(StateSaves, ASaveGameBringsBackTheMasterLevelAndTheStatesOfAStartedScene)
{
    WriteSaveLevel("L", {"A"});
    WriteSaveLevel("M", {"A"});
    Mount();
    AddMaster("L");
    Scene().GameStart();
    zCTestSaveLampGo& rLamp = Get<zCTestSaveLampGo>("L", "A");
    rLamp.m_iLight = 7;
    Get<zCMultiStateStoreGo>("L", "LSwitch").SetCurrentState(1, false);
    const std::string sPath = SavePath("Game.ob");
    Scene().SaveCurrentState(zCTStr<char>(sPath.c_str()));
    ASSERT_TRUE(std::filesystem::exists(sPath));
    // The master changes: L leaves the scene, and with it its states.
    Scene().RequestMasterLevel(Ref(Stream("M")));
    m_pScene->Step(0.1f);
    EXPECT_EQ(Find("L"), nullptr);
    ASSERT_NE(Find("M"), nullptr);
    m_oSave.SetScene(Scene());
    ASSERT_TRUE(m_oSave.LoadGameSaveFromFile(zCTStr<char>(sPath.c_str())).IsSuccess()) << TakeError();
    EXPECT_TRUE(m_oSave._ApplyToScene(true)) << TakeError();
    EXPECT_TRUE(Scene().IsStarted());
    EXPECT_EQ(Find("M"), nullptr);
    ASSERT_NE(Find("L"), nullptr);
    EXPECT_EQ(Get<zCTestSaveLampGo>("L", "A").m_iLight, 7);
    EXPECT_EQ(Get<zCMultiStateStoreGo>("L", "LSwitch").GetCurrentState(), 1u);
}

TEST_F(StateSaves, ASaveRecordedUnderTheOldClassIdLoads)
{
    m_oSave.m_vLoadedMasters.AddCopy(Ref(Stream("L")));
    const std::string sPath = SavePath("Old.ot");
    ASSERT_TRUE(zISerializable::SaveContentToFile(m_oSave, zCTStr<char>(sPath.c_str()), false).IsSuccess());
    std::string sText = _ReadFile(sPath);
    const std::string sId = std::to_string(zCGameSave::c_uMetaClassId);
    const size_t stAt = sText.find(sId);
    ASSERT_NE(stAt, std::string::npos) << sText;
    sText.replace(stAt, sId.size(), std::to_string(zCGameSave::c_uOldClassId));
    std::ofstream(sPath, std::ios::binary | std::ios::trunc) << sText;
    zCGameSave oLoaded;
    ASSERT_TRUE(oLoaded.LoadGameSaveFromFile(zCTStr<char>(sPath.c_str())).IsSuccess()) << TakeError();
    EXPECT_EQ(oLoaded.m_vLoadedMasters.GetLength(), 1u);
}

TEST_F(StateSaves, TheEntryCheckReportsSceneItemsAndEachStoreObjectItMisses)
{
    LoadLevels();
    zCStateSave& rSave = m_oSave.m_oStateSave;
    rSave.SetScene(Scene());
    rSave.SynchroEntriesWithScene();
    zCMonoStateSaveEntry* pEntry = nullptr;
    for (zUInt uIndex = 0; uIndex < rSave.m_vpMonoEntries.GetLength(); ++uIndex)
        if (zToStd(rSave.m_vpMonoEntries[uIndex]->m_pStore.GetTargetName()) == "scene:LStore")
            pEntry = rSave.m_vpMonoEntries[uIndex];
    ASSERT_NE(pEntry, nullptr);
    for (const char* szTarget : {"scene:A", "L:B"})
    {
        zCMonoStateSaveEntryItem* pItem = new zCMonoStateSaveEntryItem();
        pItem->SetEntry(pEntry);
        pItem->m_pTarget.SetTargetName(zCTStr<char>(szTarget));
        pEntry->m_vpItems.AddCopy(pItem);
    }
    zCGameReport oReport;
    pEntry->GameCheck(oReport);
    std::vector<std::pair<zSGameReportLevel::EType, std::string>> vEntries;
    for (zUInt uIndex = 0; uIndex < oReport.GetEntries().GetLength(); ++uIndex)
        vEntries.emplace_back(oReport.GetEntries()[uIndex]->m_eLevel, zToStd(oReport.GetEntries()[uIndex]->m_sMessage));
    EXPECT_EQ(vEntries, (std::vector<std::pair<zSGameReportLevel::EType, std::string>>{
                            {zSGameReportLevel::Error, "Found scene references in scene:LStore"},
                            {zSGameReportLevel::Info, "Save misses entry for L:A of scene:LStore"}}));
    rSave.ClearScene();
}
