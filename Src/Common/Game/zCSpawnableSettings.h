#pragma once

// What can be spawned, with its pool: the spawnables it created and keeps ready
// (m_lInitList) and those currently spawned (m_lSpawnedList). The pool holds
// m_uPoolSize spawnables in all; surplus pooled ones are destroyed when
// m_bShrinkPool is set. The owner game object gives the created spawnables their
// scene and must clear the pool before the settings go.

#include "Basis/zCGoPtrOwnerRelay.h"
#include "Game/zCSpawnable.h"
#include "Kernel/zCTSafeSignal1.h"
#include "Serialization/zISerializable.h"

class zCGameObject;
class zCSpawnData;

class zCSpawnableSettings : public zISerializable, public zCGoPtrOwnerRelay
{
    zMETA_CLASS(zCSpawnableSettings, zISerializable, 205152176) public
        : using zTReleaseSignal = zCTCallSafeSignal1<const zCSpawnableSettings*, void>;
    using zCPoolList = zCTNodeList<zCSpawnable, 1>;

    static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCSpawnableSettings() = default;
    // The pool and its subscribers belong to one settings object.
    zCSpawnableSettings(const zCSpawnableSettings&) = delete;
    zCSpawnableSettings& operator=(const zCSpawnableSettings&) = delete;
    ~zCSpawnableSettings() override;

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    // Null clears both the owner and the relay.
    virtual void SetOwner(zCGameObject* a_pOwnerGo);
    virtual zCSpawnData* CreateSpawnData() const;
    virtual void OnOwnerRegistered() {}
    // Clears the pool, then despawns at once whatever spawnable is still alive.
    virtual void ReleaseSpawnables();
    virtual zCSpawnable* CreateSpawnable();

    // The first pooled spawnable, which stays pooled until spawned; a new one
    // appended to the pool when it is empty.
    zCSpawnable& GetPooledSpawnable();
    void SetPoolSize(zUInt32 a_uPoolSize);
    zUInt32 GetPoolSize() const { return m_uPoolSize; }
    void SetShrinkPool(bool a_bShrinkPool) { m_bShrinkPool = a_bShrinkPool; }
    // Despawns every spawned spawnable at once and destroys every pooled one.
    void ClearPool();
    // Creates or destroys pooled spawnables until the two lists hold
    // m_uPoolSize; spawned ones are never destroyed.
    void _UpdatePool();

    zCGameObject* GetOwner() const { return m_pOwnerGo; }
    const zCPoolList& GetInitList() const { return m_lInitList; }
    const zCPoolList& GetSpawnedList() const { return m_lSpawnedList; }
    zTReleaseSignal& GetReleaseSignal() { return m_oReleaseSignal; }

private:
    friend class zCSpawnable;

    zCSpawnable& _CreateSpawnable();
    void _DestroyPooled(zCSpawnable& a_rSpawnable);

    zTReleaseSignal m_oReleaseSignal;
    zCGameObject* m_pOwnerGo = nullptr;
    zCPoolList m_lInitList;
    zCPoolList m_lSpawnedList;
    zUInt32 m_uPoolSize = 0;
    bool m_bShrinkPool = true;
};
