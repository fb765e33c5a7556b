// Save games of a scene whose stored objects are 100, 1k and 10k lamps of one
// streamed level, all listed by one mono-state store.
//
// Capture: SynchroEntriesWithScene and SaveStates over every object (a save that
// already holds the items, as on every save after the first).
// Write / Read: the whole game save as ".ob" data in memory, and read back.
// Apply: LoadStates of a loaded save onto the scene's objects.
// Capturing pairs each store entry with its item by a scan of the items, so it
// grows with the square of the object count; the target is 1k objects captured
// and applied under 10 ms each.

#include "Engine/zCGameSave.h"
#include "Engine/zCGameScene.h"
#include "Engine/zCMonoStateStoreGo.h"
#include "Engine/zCStreamedGameLevel.h"
#include "Files/zCMemoryBinaryStream.h"
#include "Serialization/zISerializer.h"
#include "zEngineBenchStartUp.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
class zCBenchLampState : public zIGoState
{
    zMETA_CLASS(zCBenchLampState, zIGoState, 4400020) public : zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        if (zIGoState::Serialize(a_rSerializer).IsFailure() || a_rSerializer.Serialize(m_iLight, "").IsFailure())
            return zFailure;
        return zSuccess;
    }
    zInt32 m_iLight = 0;
};

class zCBenchLampGo : public zCGameObject
{
    zMETA_CLASS(zCBenchLampGo, zCGameObject, 4400021) public : const zIMetaClass& GetGoStateType() const override
    {
        return zGetMetaClass<zCBenchLampState>();
    }
    void SaveGoState(zIGoState& a_rState) const override
    {
        static_cast<zCBenchLampState&>(a_rState).m_iLight = m_iLight;
    }
    void LoadGoState(const zIGoState& a_rState) override
    {
        m_iLight = static_cast<const zCBenchLampState&>(a_rState).m_iLight;
    }
    zInt32 m_iLight = 0;
};

struct zSStartedUp
{
    zSStartedUp() { zEngineBenchStartUp(); }
};

// A started scene with one streamed level "L" of lamps and their store, and a
// save bound to it that captured them once.
class zCBenchSaveScene
{
public:
    explicit zCBenchSaveScene(zUInt a_uCount)
    {
        m_oScene._SetGame(m_oGame);
        zCStreamedGameLevel* pLevel = m_oScene.GetStreamer().AddEmptyMasterLevel();
        pLevel->m_oIdentifier.m_sShortId = zCTStrLiteral<char>("L");
        zCMonoStateStoreGo* pStore = new zCMonoStateStoreGo();
        pStore->SetName(zCTStrLiteral<char>("Store"));
        pLevel->m_oLevel.AddGameObject(*pStore);
        for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
        {
            zCBenchLampGo* pLamp = new zCBenchLampGo();
            pLamp->SetName(zCTStr<char>(("Lamp" + std::to_string(uIndex)).c_str()));
            pLamp->m_iLight = zInt32(uIndex);
            pLevel->m_oLevel.AddGameObject(*pLamp);
            pStore->AddGo(*pLamp);
        }
        m_oScene.GameStart();
        m_oSave.SetScene(m_oScene);
        Capture();
    }
    ~zCBenchSaveScene()
    {
        m_oSave.ClearScene();
        m_oScene.GameStop();
        m_oScene.GetStreamer().RemoveAllMasterLevels();
        m_oScene._ClearGame();
    }
    void Capture()
    {
        m_oSave.m_oStateSave.SynchroEntriesWithScene();
        m_oSave.m_oStateSave.SaveStates(zCTStr<char>());
    }

    zSStartedUp m_oStartedUp;
    zCBenchGame m_oGame;
    zCGameScene m_oScene;
    zCGameSave m_oSave;
};

void BM_StateSaveCapture(benchmark::State& a_rState)
{
    zCBenchSaveScene oScene(zUInt(a_rState.range(0)));
    for (auto _ : a_rState)
        oScene.Capture();
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}

void BM_StateSaveWriteOb(benchmark::State& a_rState)
{
    zCBenchSaveScene oScene(zUInt(a_rState.range(0)));
    for (auto _ : a_rState)
    {
        zCMemoryBinaryStream oStream;
        benchmark::DoNotOptimize(zISerializable::SaveContentToBinaryStream(oScene.m_oSave, oStream).IsSuccess());
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}

void BM_StateSaveReadOb(benchmark::State& a_rState)
{
    zCBenchSaveScene oScene(zUInt(a_rState.range(0)));
    zCMemoryBinaryStream oStream;
    if (zISerializable::SaveContentToBinaryStream(oScene.m_oSave, oStream).IsFailure())
        a_rState.SkipWithError("the save was not written");
    for (auto _ : a_rState)
    {
        zCGameSave oLoaded;
        benchmark::DoNotOptimize(oLoaded.LoadGameSaveFromStream(oStream).IsSuccess());
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}

void BM_StateSaveApply(benchmark::State& a_rState)
{
    zCBenchSaveScene oScene(zUInt(a_rState.range(0)));
    for (auto _ : a_rState)
        oScene.m_oSave.m_oStateSave.LoadStates(zCTStr<char>());
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}
} // namespace

BENCHMARK(BM_StateSaveCapture)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StateSaveWriteOb)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StateSaveReadOb)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StateSaveApply)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
