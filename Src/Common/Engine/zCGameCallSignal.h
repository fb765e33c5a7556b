#pragma once

// The signal of level logic: an ordered list of game calls that a game object
// (or any serialized object) holds. Firing never runs a call at once: every
// enabled call is queued on the scene's delayed-call step, due at scene time
// plus its delay. The holder passes its life cycle on (register with the scene,
// scene change, unregister); the calls' pointers resolve through the owner given
// at construction.

#include "Engine/zCGameCallSignalInfo.h"
#include "Engine/zIGameCall.h"
#include "Serialization/zCSerializableCallSignal0.h"

class zCGameCallSignal : public zCSerializableCallSignal0
{
    zMETA_CLASS(zCGameCallSignal, zCSerializableCallSignal0, 8210) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    explicit zCGameCallSignal(zIGoPtrOwner* a_pPtrOwner = nullptr) : m_pPtrOwner(a_pPtrOwner) {}
    zCGameCallSignal(const zCGameCallSignal&) = delete;
    // Clones of the other signal's calls; owner, scene and registration stay.
    zCGameCallSignal& operator=(const zCGameCallSignal& a_rOther);
    ~zCGameCallSignal() override;

    zUInt32 GetMetaClassId() const override { return c_uMetaClassId; }
    // Attaches the loaded calls in stored order.
    zCStatus Serialize(zISerializer& a_rSerializer, const char* a_szName) override;
    void OnCallAdded(zISerializableCall0& a_rCall, bool a_bNew) override;
    void OnCallRemoving(zISerializableCall0& a_rCall) override;

    // Queues every enabled call; needs a scene.
    void Call(const zCGameCallSignalInfo& a_rInfo);
    void OnGameRegister(zCGameScene& a_rScene);
    void OnSceneChanged();
    void OnGameUnregister();
    void GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport, const zIGameAtom* a_pAtom) const;

    // The pointer owner as an atom, null when it is none.
    zIGameAtom* GetOwnerAtom() const;
    // The largest delay among the enabled calls.
    float GetMaxDelay() const;
    // "empty", "1 call" or "{0} calls".
    void GetDescription(zCTString<char>& a_rsOut) const;

    zIGoPtrOwner* GetPtrOwner() const { return m_pPtrOwner; }
    void SetPtrOwner(zIGoPtrOwner* a_pOwner) { m_pPtrOwner = a_pOwner; }
    zCGameScene* GetScene() const { return m_pScene; }
    bool IsGameRegistered() const { return m_bGameRegistered; }
    const zCTNodeList<zIGameCall, 0>& GetGameCalls() const { return m_lGameCalls; }
    // Lets go of every call without deleting it, for a loader that frees every
    // object itself; calls a failed load never linked are not told.
    void _ForgetCalls();

    const zCGameCallSignalInfo* m_pCurrentInfo = nullptr;

private:
    friend class zIGameCall;

    void _LinkLoadedCalls();

    zIGoPtrOwner* m_pPtrOwner;
    zCGameScene* m_pScene = nullptr;
    zCTNodeList<zIGameCall, 0> m_lGameCalls;
    bool m_bGameRegistered = false;
};
