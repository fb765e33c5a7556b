// Spawning and despawning pooled spawnables.
//
// SpawnDespawn: a pool of 10k spawnables, all spawned by one spawner and then
// despawned at once one by one, against the same round trip through a
// std::vector used as a free list of the same objects (pop to hand one out,
// push to take it back). Neither side allocates once the pool is full.

#include "Engine/zCGameObject.h"
#include "Engine/zCGameScene.h"
#include "Game/zCSpawnableSettings.h"
#include "Game/zCSpawner.h"

#include "../Engine/zEngineBenchStartUp.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
class zCBenchOwnerGo : public zCGameObject
{
};

void BM_SpawnDespawnPooled(benchmark::State& a_rState)
{
    zEngineBenchStartUp();
    const zUInt32 uCount = zUInt32(a_rState.range(0));
    zCGameScene oScene;
    zCBenchOwnerGo oOwner;
    oOwner._SetScene(&oScene);
    zCSpawnableSettings oSettings;
    oSettings.SetOwner(&oOwner);
    oSettings.SetPoolSize(uCount);
    zCSpawner oSpawner;
    oSpawner.SetGameScene(oScene);
    std::vector<zCSpawnable*> vpSpawned(uCount);
    for (auto _ : a_rState)
    {
        for (zUInt32 uIndex = 0; uIndex < uCount; ++uIndex)
            vpSpawned[uIndex] = &oSpawner.Spawn(oSettings, nullptr);
        for (zCSpawnable* pSpawnable : vpSpawned)
            pSpawnable->AskDespawn(true);
        benchmark::ClobberMemory();
    }
    oSpawner.UnsetGameScene(oScene);
    oSettings.ReleaseSpawnables();
    oOwner._SetScene(nullptr);
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}

struct zSPeerSpawnable
{
    void* m_pOwner = nullptr;
};

void BM_StdVectorFreeList(benchmark::State& a_rState)
{
    const zSizeT stCount = zSizeT(a_rState.range(0));
    std::vector<std::unique_ptr<zSPeerSpawnable>> vpStorage;
    std::vector<zSPeerSpawnable*> vpFree;
    for (zSizeT stIndex = 0; stIndex < stCount; ++stIndex)
    {
        vpStorage.push_back(std::make_unique<zSPeerSpawnable>());
        vpFree.push_back(vpStorage.back().get());
    }
    std::vector<zSPeerSpawnable*> vpSpawned(stCount);
    int iOwner = 0;
    for (auto _ : a_rState)
    {
        for (zSizeT stIndex = 0; stIndex < stCount; ++stIndex)
        {
            zSPeerSpawnable* pSpawnable = vpFree.back();
            vpFree.pop_back();
            pSpawnable->m_pOwner = &iOwner;
            vpSpawned[stIndex] = pSpawnable;
        }
        for (zSPeerSpawnable* pSpawnable : vpSpawned)
        {
            pSpawnable->m_pOwner = nullptr;
            vpFree.push_back(pSpawnable);
        }
        benchmark::ClobberMemory();
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * a_rState.range(0));
}
} // namespace

BENCHMARK(BM_SpawnDespawnPooled)->Arg(10000);
BENCHMARK(BM_StdVectorFreeList)->Arg(10000);
