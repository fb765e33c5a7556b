#pragma once

// Makes a set of game objects follow the current state of a multi-state store:
// it names the store, lists its targets and holds one snapshot of the targets'
// states per state of the store. Registered with the store from game start to
// unregistration, it pushes the matching snapshot whenever the store loads a
// state.

#include "Basis/zCGoPtrOwnerRelay.h"
#include "Engine/zCGoStateBuffer.h"
#include "Engine/zCTGoPtr.h"
#include "Engine/zIImmaterialGo.h"
#include "Kernel/zCTNodeListNode.h"

class zCMultiStateApplyGo;
class zCMultiStateStoreGo;

// One target of an apply object; its pointer resolves in the apply object's
// contexts.
class zCStateApplyTarget : public zISerializable, public zCGoPtrOwnerRelay
{
    zMETA_CLASS(zCStateApplyTarget, zISerializable, 112031141) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCStateApplyTarget();
    zCStateApplyTarget(const zCStateApplyTarget&) = delete;
    zCStateApplyTarget& operator=(const zCStateApplyTarget&) = delete;

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void GetDebugName(zCTString<char>& a_rsOut) const override;
    void SetOwner(zCMultiStateApplyGo* a_pOwner);
    zCGameObject* GetTargetGo() const { return m_pGo.TestResolve(); }
    // The editor's view of the target: a copy of the pointer, bound to the same
    // owner; setting takes the other pointer's name.
    const zCTGoPtr<zCGameObject>& UiGetObject() const { return m_pGo; }
    void UiSetObject(const zCTGoPtr<zCGameObject>& a_rPtr) { m_pGo = a_rPtr; }

    zCTGoPtr<zCGameObject> m_pGo;
    zCMultiStateApplyGo* m_pApplyGo = nullptr;
};

// One snapshot: slot j belongs to target j.
class zCStateApplyState : public zISerializable
{
    zMETA_CLASS(zCStateApplyState, zISerializable, 112029823) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCStateApplyState() = default;
    zCStateApplyState(const zCStateApplyState&) = delete;
    zCStateApplyState& operator=(const zCStateApplyState&) = delete;

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void Prepare(const zCTBuffer<zCGameObject*>& a_rvpGos) { m_oState.Prepare(a_rvpGos); }
    void Save(const zCTBuffer<zCGameObject*>& a_rvpGos) { m_oState.Save(a_rvpGos); }
    void Load(const zCTBuffer<zCGameObject*>& a_rvpGos) const { m_oState.Load(a_rvpGos); }

    zCGoStateBuffer m_oState;
    zCMultiStateApplyGo* m_pApplyGo = nullptr;
};

class zCMultiStateApplyGo : public zIImmaterialGo, public zCTNodeListNode<zCMultiStateApplyGo, 0>
{
    zMETA_CLASS(zCMultiStateApplyGo, zIImmaterialGo, 112028825) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCMultiStateApplyGo();
    ~zCMultiStateApplyGo() override;

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void OnPostLoad(zISerializerPostLoad& a_rSerializer) override;
    bool GetHasPostLoad() const override { return true; }
    void GetDebugName(zCTString<char>& a_rsOut) const override;
    void OnGameUnregister() override;
    // Registers with the store and shows its current state.
    void GameStart() override;

    void RegisterStore();
    void UnregisterStore();
    // The store went while this object was registered with it.
    void _OnStoreDestroyed() { m_pRegisteredStore = nullptr; }
    zCMultiStateStoreGo* GetRegisteredStore() const { return m_pRegisteredStore; }
    void LoadStateByIndex(zUInt32 a_uIndex);
    // Two states, one per state name of the store, each prepared for the targets.
    void PrepareStates();
    // One entry per target: its object, or null when it is not found.
    void GetTargetGos(zCTVector<zCGameObject*>& a_rvpGos) const;
    zCStateApplyTarget& AddTarget(const zCTStr<char>& a_sTargetName);

    zCTGoPtr<zCMultiStateStoreGo> m_pStore;
    zCTVector<zCStateApplyTarget*> m_vpTargets;
    zCTVector<zCStateApplyState*> m_vpStates;

private:
    zCMultiStateStoreGo* m_pRegisteredStore = nullptr;
};
