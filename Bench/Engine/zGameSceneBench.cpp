// The game scene's frame and its level additions.
//
// Step: one scene step over 1k, 10k and 100k updatable game objects, each adding
// the scene's delta to a sum, against a plain loop of virtual calls to the same
// objects' update. The step runs the unscaled scheduler, the scaled one with its
// object-update pass (its checks are the difference), message delivery and an
// empty scene-graph pass. A loop over small plain objects shows what the game
// objects' size costs besides.
//
// AddLevelAndStart: adding a level of 1k and 10k objects to a running scene,
// each object resolving a "level:" pointer to another object of the level when
// it registers. Each lookup walks the level's objects, so resolution grows with
// the square of the object count; the objects are built and taken down outside
// the timing.

#include "Engine/zCGameScene.h"

#include "zEngineBenchStartUp.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
class zCBenchGo : public zCGameObject
{
public:
    zCBenchGo() { SetGameUpdatable(true); }
    void GameUpdate(const zSTime& a_rTime) override
    {
        zCGameObject::GameUpdate(a_rTime);
        m_fSum += a_rTime.m_fDeltaTime;
    }
    float m_fSum = 0.0f;
};

class zCPeerObject
{
public:
    virtual ~zCPeerObject() = default;
    virtual void Update(const zSTime& a_rTime) { m_fSum += a_rTime.m_fDeltaTime; }
    float m_fSum = 0.0f;
};

// Resolves its pointer when it registers, as level objects do.
class zCBenchLinkedGo : public zCGameObject
{
public:
    zCBenchLinkedGo() { m_pTarget.Initialize(*this, zSGoPtrContext::_Count); }
    void OnGameRegister() override
    {
        zCGameObject::OnGameRegister();
        m_pTarget.Resolve();
    }
    void OnGameUnregister() override
    {
        m_pTarget.Unresolve();
        zCGameObject::OnGameUnregister();
    }
    zCTGoPtr<zCGameObject> m_pTarget;
};

void BM_SceneStep(benchmark::State& a_rState)
{
    zEngineBenchStartUp();
    zCBenchGame oGame;
    zCGameScene oScene;
    zCGameLevel oLevel;
    const zUInt uCount = zUInt(a_rState.range(0));
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        oLevel.AddGameObject(*new zCBenchGo());
    oScene._SetGame(oGame);
    oScene.AddLevel(oLevel, true);
    oScene.GameStart();
    zSTime oTime;
    for (auto _ : a_rState)
    {
        oTime.Increment(1.0f / 60.0f);
        oScene.Step(oTime, zSGameSceneStepRequest());
    }
    benchmark::DoNotOptimize(static_cast<zCBenchGo*>(oLevel.GetGameObjects()[0])->m_fSum);
    oScene.GameStop();
    oScene.RemoveLevel(oLevel);
    oScene._ClearGame();
    a_rState.SetItemsProcessed(a_rState.iterations() * zInt64(uCount));
}

// Objects built out of line, so that the loops call through the table.
[[gnu::noinline]] zCGameObject* _NewBenchGo()
{
    return new zCBenchGo();
}

[[gnu::noinline]] zCPeerObject* _NewPeerObject()
{
    return new zCPeerObject();
}

void BM_VirtualLoop(benchmark::State& a_rState)
{
    zEngineBenchStartUp();
    const zUInt uCount = zUInt(a_rState.range(0));
    std::vector<std::unique_ptr<zCGameObject>> vpObjects;
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        vpObjects.emplace_back(_NewBenchGo());
    zSTime oTime;
    for (auto _ : a_rState)
    {
        oTime.Increment(1.0f / 60.0f);
        for (const std::unique_ptr<zCGameObject>& rpObject : vpObjects)
            rpObject->GameUpdate(oTime);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(static_cast<zCBenchGo&>(*vpObjects[0]).m_fSum);
    a_rState.SetItemsProcessed(a_rState.iterations() * zInt64(uCount));
}

void BM_VirtualLoopSmallObjects(benchmark::State& a_rState)
{
    const zUInt uCount = zUInt(a_rState.range(0));
    std::vector<std::unique_ptr<zCPeerObject>> vpObjects;
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        vpObjects.emplace_back(_NewPeerObject());
    zSTime oTime;
    for (auto _ : a_rState)
    {
        oTime.Increment(1.0f / 60.0f);
        for (const std::unique_ptr<zCPeerObject>& rpObject : vpObjects)
            rpObject->Update(oTime);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(vpObjects[0]->m_fSum);
    a_rState.SetItemsProcessed(a_rState.iterations() * zInt64(uCount));
}

void BM_AddLevelAndStart(benchmark::State& a_rState)
{
    zEngineBenchStartUp();
    zCBenchGame oGame;
    zCGameScene oScene;
    oScene._SetGame(oGame);
    oScene.GameStart();
    const zUInt uCount = zUInt(a_rState.range(0));
    std::vector<std::string> vsNames(uCount);
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        vsNames[uIndex] = "Object" + std::to_string(uIndex);
    for (auto _ : a_rState)
    {
        a_rState.PauseTiming();
        zCGameLevel oLevel;
        for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        {
            zCBenchLinkedGo* pGo = new zCBenchLinkedGo();
            pGo->SetName(zCTStr<char>(vsNames[uIndex].c_str()));
            const std::string sTarget = "level:" + vsNames[(uIndex * 7 + 1) % uCount];
            pGo->m_pTarget.SetTargetName(zCTStr<char>(sTarget.c_str()));
            oLevel.AddGameObject(*pGo);
        }
        a_rState.ResumeTiming();
        oScene.AddLevel(oLevel, true);
        a_rState.PauseTiming();
        benchmark::DoNotOptimize(static_cast<zCBenchLinkedGo*>(oLevel.GetGameObjects()[0])->m_pTarget.GetResolved());
        oScene.RemoveLevel(oLevel);
        oLevel.Clear();
        a_rState.ResumeTiming();
    }
    oScene.GameStop();
    oScene._ClearGame();
    a_rState.SetItemsProcessed(a_rState.iterations() * zInt64(uCount));
}
} // namespace

BENCHMARK(BM_SceneStep)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_VirtualLoop)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_VirtualLoopSmallObjects)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_AddLevelAndStart)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
