#pragma once

// Hands spawnables out to one game scene and remembers what it spawned until it
// is despawned. Despawns may be asked at once or deferred: deferred ones are
// queued (each once) and run by the owner at a safe moment through
// ExecuteAskedDespawns. Every spawnable must have been despawned before the
// spawner goes.

#include "Game/zCSpawnable.h"
#include "Kernel/zCTSignal1.h"
#include "Kernel/zCTVector.h"

class zCSpawnableSettings;

class zCSpawner : public zCTNodeListNode<zCSpawner, 0>
{
    zMETA_CLASS(zCSpawner, zCNullClass, 205236841) public
        : using zTDespawnAskedSignal = zCTCallSignal1<zCSpawnable&, void>;

    zCSpawner() = default;
    zCSpawner(const zCSpawner&) = delete;
    zCSpawner& operator=(const zCSpawner&) = delete;
    virtual ~zCSpawner();

    void SetGameScene(zCGameScene& a_rGameScene);
    void UnsetGameScene(zCGameScene& a_rGameScene);
    zCGameScene* GetGameScene() const { return m_pGameScene; }

    // Takes a spawnable from the settings' pool and spawns it; never null.
    zCSpawnable& Spawn(zCSpawnableSettings& a_rSettings, const zCSpawnData* a_pSpawnData);
    // For callers that took the spawnable from a pool themselves.
    void _Spawn(zCSpawnable& a_rObject, const zCSpawnData* a_pSpawnData);
    // At once, or queued once and announced through the despawn-asked signal.
    void AskDespawn(zCSpawnable& a_rObject, bool a_bImmediate);
    // The queued despawns, in the order asked.
    void ExecuteAskedDespawns();
    // Everything this spawner spawned, at once; the queue is dropped.
    void DespawnAll();

    zUInt GetSpawnedCount() const { return m_lSpawnedObject.GetLength(); }
    bool HasSpawned() const { return m_lSpawnedObject.IsNotEmpty(); }
    const zCSpawnableList& GetSpawnedObjects() const { return m_lSpawnedObject; }
    const zCTVector<zCSpawnable*>& GetSpawnedObjectsToDespawn() const { return m_vpSpawnedObjectToDespawn; }
    zTDespawnAskedSignal& GetDespawnAskedSignal() { return m_oDespawnAskedSignal; }

private:
    void _Despawn(zCSpawnable& a_rObject);

    zCGameScene* m_pGameScene = nullptr;
    zCSpawnableList m_lSpawnedObject;
    zCTVector<zCSpawnable*> m_vpSpawnedObjectToDespawn;
    zTDespawnAskedSignal m_oDespawnAskedSignal;
};
