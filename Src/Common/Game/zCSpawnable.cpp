#include "Game/zCSpawnable.h"

#include "Game/zCSpawnableSettings.h"
#include "Game/zCSpawner.h"

namespace
{
using zTReleaseCall = zCTCall1<const zCSpawnableSettings*, void>;
} // namespace

zCSpawnable::zCSpawnable(zCSpawnableSettings& a_rSettings) : m_pSettings(&a_rSettings)
{
    a_rSettings.m_oReleaseSignal.Add(zTReleaseCall::FromMethod<&zCSpawnable::_DespawnAtOnce>(*this));
}

zCSpawnable::~zCSpawnable()
{
    // The signal's removal keeps a firing in progress on the next handler.
    m_pSettings->m_oReleaseSignal.Remove(zTReleaseCall::FromMethod<&zCSpawnable::_DespawnAtOnce>(*this));
}

void zCSpawnable::AskDespawn(bool a_bImmediate)
{
    zASSERT_NOT_NULL(m_pSpawn);
    if (m_pSpawn == nullptr) [[unlikely]]
        return;
    m_pSpawn->AskDespawn(*this, a_bImmediate);
}

void zCSpawnable::DebugDraw(zCImRenderer& a_rRenderer, const zCDebugDrawInfo& a_rInfo) const
{
    (void)a_rRenderer;
    (void)a_rInfo;
}

void zCSpawnable::OnSpawn(const zCSpawnData* a_pSpawnData)
{
    (void)a_pSpawnData;
    m_pSettings->m_lInitList.Remove(*this);
    m_pSettings->m_lSpawnedList.InsertLast(*this);
}

void zCSpawnable::OnDespawn()
{
    m_pSettings->m_lSpawnedList.Remove(*this);
    m_pSettings->m_lInitList.InsertLast(*this);
    m_pSettings->_UpdatePool();
}

void zCSpawnable::SetGameScene(zCGameScene& a_rGameScene)
{
    zASSERT_MSG(m_pGameScene == nullptr, "m_pGameScene == 0");
    if (m_pGameScene != nullptr) [[unlikely]]
        return;
    m_pGameScene = &a_rGameScene;
}

void zCSpawnable::SetSpawn(zCSpawner& a_rSpawn)
{
    zASSERT_MSG(m_pSpawn == nullptr, "m_pSpawn == 0");
    if (m_pSpawn != nullptr) [[unlikely]]
        return;
    m_pSpawn = &a_rSpawn;
}

void zCSpawnable::UnsetSpawn(zCSpawner& a_rSpawn)
{
    zASSERT(m_pSpawn == &a_rSpawn);
    if (m_pSpawn != &a_rSpawn) [[unlikely]]
        return;
    m_pSpawn = nullptr;
}

void zCSpawnable::_DespawnAtOnce(const zCSpawnableSettings* a_pSettings)
{
    (void)a_pSettings;
    // Only a spawned spawnable has a spawner to despawn it.
    if (m_pSpawn != nullptr)
        AskDespawn(true);
}
