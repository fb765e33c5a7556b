#pragma once

// A small serialized action that a game-call signal holds and runs through the
// scene's delayed-call step. While it runs, the firing's information is in its
// signal's current info. The game-object pointers a call holds resolve through
// the pointer owner of its signal.

#include "Basis/zBasisCommon.h"
#include "Basis/zIGoPtrOwner.h"
#include "Kernel/zCTNodeList.h"
#include "Serialization/zISerializableCall0.h"

class zCGameCallSignal;
class zCGameCallSignalInfo;
class zCGameReport;
class zCContextStackLogContext;
class zCGameScene;
class zIGameAtom;

class zIGameCall : public zISerializableCall0, public zCTNodeListNode<zIGameCall, 0>, public zIGoPtrOwner
{
    zMETA_CLASS_ABSTRACT(zIGameCall, zISerializableCall0, 8235) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zIGameCall() = default;
    // The copy starts in no signal.
    zIGameCall(const zIGameCall& a_rOther);
    zIGameCall& operator=(const zIGameCall&) = delete;
    ~zIGameCall() override;

    // Files whose class minor version is 0 hold no delay.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    void AddedToSignal(zCSerializableCallSignal0& a_rSignal) override;
    void RemovingFromSignal(const zCSerializableCallSignal0& a_rSignal) override;
    virtual void GameCheck(zSGameCheck::EType /*a_eCheck*/, zCGameReport& /*a_rReport*/,
                           const zIGameAtom* /*a_pAtom*/) const
    {
    }
    virtual void OnGameRegister() {}
    virtual void OnGameUnregister() {}
    virtual void OnSceneChanged() {}

    // The delay a firing uses: a negative or NaN delay, which would sort the
    // occurrence before those already due, is reported and runs without delay.
    float _GetValidDelay() const;
    // One queued occurrence; only the delayed-call step runs it.
    void _Call(const zCGameCallSignalInfo& a_rInfo);

    zCGameCallSignal* GetSignal() const { return m_pSignal; }
    // The information of the running occurrence, null outside it.
    const zCGameCallSignalInfo* GetCurrentInfo() const;
    // The scene of the signal while it is registered.
    zCGameScene* GetSignalScene() const;

    // Relayed to the pointer owner of the signal.
    zCTBuffer<zCGameObject*> GetContextGos(const zCTStr<char>& a_sContext) const override;
    zCGameObject* FindGoInContext(const zCTStr<char>& a_sGoName, const zCTStr<char>& a_sContext) const override;
    void ListContexts(zIGoPtrOwnerContextLister& a_rLister) const override;

    float m_fDelay = 0.0f;

protected:
    zCGameCallSignal* m_pSignal = nullptr;
};

// The log-context printer of a game call: "GC:" and its class label.
void _zGameCallAppendType(zCTString<char>& a_rsOut, const void* a_pData, const zCContextStackLogContext& a_rContext);
