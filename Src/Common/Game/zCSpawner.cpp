#include "Game/zCSpawner.h"

#include "Game/zCSpawnableSettings.h"

zCSpawner::~zCSpawner()
{
    const zUInt uLength = m_lSpawnedObject.GetLength();
    if (uLength != 0) [[unlikely]]
    {
        zAssertion::TestUIntEq(0, uLength, true, "0", "m_uLength", zCODE_REF);
        // Past the assertion: the spawnables would keep pointing at this spawner.
        DespawnAll();
    }
}

void zCSpawner::SetGameScene(zCGameScene& a_rGameScene)
{
    zASSERT_OP_AS(zSizeT(m_pGameScene), ==, zSizeT(0), "m_pGameScene", "nullptr");
    if (m_pGameScene != nullptr) [[unlikely]]
        return;
    m_pGameScene = &a_rGameScene;
}

void zCSpawner::UnsetGameScene(zCGameScene& a_rGameScene)
{
    zASSERT_OP_AS(zSizeT(m_pGameScene), ==, zSizeT(&a_rGameScene), "m_pGameScene", "&a_rGameScene");
    if (m_pGameScene != &a_rGameScene) [[unlikely]]
        return;
    m_pGameScene = nullptr;
}

zCSpawnable& zCSpawner::Spawn(zCSpawnableSettings& a_rSettings, const zCSpawnData* a_pSpawnData)
{
    zCSpawnable& rSpawnable = a_rSettings.GetPooledSpawnable();
    _Spawn(rSpawnable, a_pSpawnData);
    return rSpawnable;
}

void zCSpawner::_Spawn(zCSpawnable& a_rObject, const zCSpawnData* a_pSpawnData)
{
    m_lSpawnedObject.InsertFirst(a_rObject);
    a_rObject.SetSpawn(*this);
    a_rObject.OnSpawn(a_pSpawnData);
}

void zCSpawner::AskDespawn(zCSpawnable& a_rObject, bool a_bImmediate)
{
    if (a_rObject.zCSpawnableList::zCNode::GetList() != &m_lSpawnedObject) [[unlikely]]
    {
        zAssertion::_Fail("a_rObject.zCSpawnableList::zCNode::GetList() == &m_lSpawnedObject",
                          "a_rObject.zCSpawnableList::zCNode::GetList() == &m_lSpawnedObject", zCODE_REF);
        return;
    }
    const bool bQueued = m_vpSpawnedObjectToDespawn.Find(&a_rObject);
    if (a_bImmediate)
    {
        // A queued one despawned now would be despawned again by the queue.
        if (bQueued) [[unlikely]]
        {
            zAssertion::_Fail("m_vpSpawnedObjectToDespawn.Find(&a_rObject) == false",
                              "m_vpSpawnedObjectToDespawn.Find(&a_rObject) == false", zCODE_REF);
            return;
        }
        _Despawn(a_rObject);
        return;
    }
    if (bQueued)
        return;
    m_vpSpawnedObjectToDespawn.AddCopy(&a_rObject);
    m_oDespawnAskedSignal.Call(a_rObject);
}

void zCSpawner::ExecuteAskedDespawns()
{
    const zUInt uCount = m_vpSpawnedObjectToDespawn.GetLength();
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        _Despawn(*m_vpSpawnedObjectToDespawn[uIndex]);
    m_vpSpawnedObjectToDespawn.Clear();
}

void zCSpawner::DespawnAll()
{
    while (m_lSpawnedObject.IsNotEmpty())
        _Despawn(m_lSpawnedObject.GetFirstObject());
    m_vpSpawnedObjectToDespawn.Clear();
}

void zCSpawner::_Despawn(zCSpawnable& a_rObject)
{
    a_rObject.UnsetSpawn(*this);
    m_lSpawnedObject.Remove(a_rObject);
    a_rObject.OnDespawn();
}
