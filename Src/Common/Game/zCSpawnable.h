#pragma once

// An object made in numbers at run time and handed out to a scene by spawners.
// Its settings create it into their pool and own it until they destroy it; a
// spawner only links it while it is spawned. Two list memberships: the spawner's
// list of what it spawned (id 0) and one of the settings' two lists (id 1: pooled
// or spawned, never both).

#include "Kernel/zCTNodeList.h"
#include "Reflection/zMetaClassDeclaration.h"

class zCDebugDrawInfo;
class zCGameScene;
class zCImRenderer;
class zCSpawnData;
class zCSpawnableSettings;
class zCSpawner;

class zCSpawnable : public zCTNodeListNode<zCSpawnable, 0>, public zCTNodeListNode<zCSpawnable, 1>
{
    zMETA_CLASS(zCSpawnable, zCNullClass, 205152170) public : using zCSpawnerNode = zCTNodeListNode<zCSpawnable, 0>;
    using zCSettingsNode = zCTNodeListNode<zCSpawnable, 1>;

    // Subscribes to the settings' release signal, which despawns it at once.
    explicit zCSpawnable(zCSpawnableSettings& a_rSettings);
    zCSpawnable(const zCSpawnable&) = delete;
    zCSpawnable& operator=(const zCSpawnable&) = delete;
    virtual zUInt32 GetClassId() const { return c_uMetaClassId; }
    virtual ~zCSpawnable();

    // Once, right after the settings created it and gave it its scene.
    virtual void Initialize() {}
    // Right before the settings destroy it.
    virtual void Terminate() {}
    // Through the spawner that has it spawned.
    virtual void AskDespawn(bool a_bImmediate);
    virtual void DebugDraw(zCImRenderer& a_rRenderer, const zCDebugDrawInfo& a_rInfo) const;
    // Moves it from the pool to the settings' spawned list; the data is for the
    // derived classes.
    virtual void OnSpawn(const zCSpawnData* a_pSpawnData);
    // Moves it back to the pool, which then returns to its wanted size.
    virtual void OnDespawn();

    // Set once.
    void SetGameScene(zCGameScene& a_rGameScene);
    void SetSpawn(zCSpawner& a_rSpawn);
    void UnsetSpawn(zCSpawner& a_rSpawn);

    zCGameScene* GetGameScene() const { return m_pGameScene; }
    zCSpawner* GetSpawn() const { return m_pSpawn; }
    zCSpawnableSettings& GetSettings() const { return *m_pSettings; }

private:
    void _DespawnAtOnce(const zCSpawnableSettings* a_pSettings);

    zCGameScene* m_pGameScene = nullptr;
    zCSpawner* m_pSpawn = nullptr;
    zCSpawnableSettings* m_pSettings;
};

// A spawner's list of what it spawned.
using zCSpawnableList = zCTNodeList<zCSpawnable, 0>;
