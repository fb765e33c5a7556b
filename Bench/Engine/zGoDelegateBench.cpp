// Game-object pointers and delegates.
//
// ResolvePointers: 1k, 10k and 100k pointers resolved by name in a scene of as
// many objects, each pointer naming another object of the level ("level:").
// Unresolving them again is left out of the timing.
//
// DelegateInvoke / DirectVirtualCall: a data call through a resolved
// zCGoDelegate (method lookup by id in the target's class, the argument checks,
// the call through the member pointer) against the same member called through
// the object's virtual table; the void method allocates nothing, the float one
// fills a result variant.

#include "Engine/zCGameScene.h"
#include "Engine/zCGoDelegate.h"
#include "Reflection/zMetaMemberDeclaration.h"

#include "zEngineBenchStartUp.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

class zCBenchCallGo : public zCGameObject
{
    zMETA_CLASS(zCBenchCallGo, zCGameObject, 4932001) public : static void StaticConstructor(zCMetaClass& a_rMetaClass)
    {
        zMETA_METHOD(4932010, Sc_Tick);
        zMETA_METHOD(4932011, Sc_GetValue);
    }

    zCBenchCallGo() { m_pTarget.Initialize(*this, zSGoPtrContext::_Count); }
    virtual void Sc_Tick() { ++m_uTicks; }
    virtual float Sc_GetValue() { return float(m_uTicks); }

    zCTGoPtr<zCGameObject> m_pTarget;
    zUInt m_uTicks = 0;
};

namespace
{
// The kernel starts before the scene is built.
struct zSStartedUp
{
    zSStartedUp() { zEngineBenchStartUp(); }
};

// A running scene with one level of named objects.
class zCBenchScene
{
public:
    explicit zCBenchScene(zUInt a_uCount)
    {
        for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
        {
            zCBenchCallGo* pGo = new zCBenchCallGo();
            pGo->SetName(zCTStr<char>(("Object" + std::to_string(uIndex)).c_str()));
            const std::string sTarget = "level:Object" + std::to_string((uIndex * 7 + 1) % a_uCount);
            pGo->m_pTarget.SetTargetName(zCTStr<char>(sTarget.c_str()));
            m_oLevel.AddGameObject(*pGo);
        }
        m_oScene._SetGame(m_oGame);
        m_oScene.AddLevel(m_oLevel, true);
        m_oScene.GameStart();
    }
    ~zCBenchScene()
    {
        m_oScene.GameStop();
        m_oScene.RemoveLevel(m_oLevel);
        m_oScene._ClearGame();
    }
    zCBenchCallGo& Go(zUInt a_uIndex) { return static_cast<zCBenchCallGo&>(*m_oLevel.GetGameObjects()[a_uIndex]); }

    zSStartedUp m_oStartedUp;
    zCBenchGame m_oGame;
    zCGameScene m_oScene;
    zCGameLevel m_oLevel;
};

void BM_ResolvePointers(benchmark::State& a_rState)
{
    const zUInt uCount = zUInt(a_rState.range(0));
    zCBenchScene oScene(uCount);
    for (auto _ : a_rState)
    {
        for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
            benchmark::DoNotOptimize(oScene.Go(uIndex).m_pTarget.Resolve());
        a_rState.PauseTiming();
        for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
            oScene.Go(uIndex).m_pTarget.Unresolve();
        a_rState.ResumeTiming();
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * zInt64(uCount));
}

// A holder of one delegate on Object0.
class zCBenchDelegateHolder
{
public:
    zCBenchDelegateHolder(zCBenchScene& a_rScene, zUInt32 a_uMethodId)
    {
        m_oDelegate.GrabGoPtr().SetTargetName(zCTStrLiteral<char>("level:Object0"));
        m_oDelegate.SetMethodId(a_uMethodId);
        m_oDelegate.InitializeT<zCGameObject>(a_rScene.Go(1));
        m_oDelegate.Resolve();
    }
    ~zCBenchDelegateHolder()
    {
        m_oDelegate.Unresolve();
        m_oDelegate.Uninitialize();
    }
    zCGoDelegate m_oDelegate;
};

void BM_DelegateInvokeVoid(benchmark::State& a_rState)
{
    zCBenchScene oScene(2);
    zCBenchDelegateHolder oHolder(oScene, 4932010);
    const zCTBuffer<zCVariant> vNoArguments;
    for (auto _ : a_rState)
        oHolder.m_oDelegate.Invoke(vNoArguments, nullptr);
    benchmark::DoNotOptimize(oScene.Go(0).m_uTicks);
    a_rState.SetItemsProcessed(a_rState.iterations());
}

void BM_DelegateInvokeFloatResult(benchmark::State& a_rState)
{
    zCBenchScene oScene(2);
    zCBenchDelegateHolder oHolder(oScene, 4932011);
    const zCTBuffer<zCVariant> vNoArguments;
    zCVariant oResult;
    for (auto _ : a_rState)
        oHolder.m_oDelegate.Invoke(vNoArguments, &oResult);
    benchmark::DoNotOptimize(oResult.GetValuePtr());
    a_rState.SetItemsProcessed(a_rState.iterations());
}

[[gnu::noinline]] zCBenchCallGo* _Launder(zCBenchCallGo* a_pGo)
{
    return a_pGo;
}

void BM_DirectVirtualCall(benchmark::State& a_rState)
{
    zCBenchScene oScene(2);
    zCBenchCallGo* pGo = _Launder(&oScene.Go(0));
    for (auto _ : a_rState)
    {
        pGo->Sc_Tick();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(pGo->m_uTicks);
    a_rState.SetItemsProcessed(a_rState.iterations());
}
} // namespace

BENCHMARK(BM_ResolvePointers)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DelegateInvokeVoid)->Iterations(1000000);
BENCHMARK(BM_DelegateInvokeFloatResult)->Iterations(1000000);
BENCHMARK(BM_DirectVirtualCall)->Iterations(1000000);
