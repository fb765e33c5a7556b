#pragma once

// A part of a game object (a geometry, a shape list, a navigation mark...). A
// component belongs to one object and follows its life cycle: registered,
// started and stopped in attach order after the object's sub-atoms, unregistered
// in reverse order; updated each frame when it asks for it; told of the object's
// moves; and its game-object pointers resolve exactly as its object's.
//
// Components are members of a game-object subclass (attached with
// AddExistingComponent, never deleted by the object) or created by the object
// (AddNewComponent, deleted with it).

#include "Basis/zIGameAtom.h"
#include "Basis/zIGoPtrOwner.h"
#include "Kernel/zCTCall1.h"
#include "Kernel/zCTTinyNodeList.h"
#include "Resource/zCResourceRef.h"

class zCDebugDrawInfo;
class zCGameObject;
class zCGameScene;
class zCImRenderer;
class zCVec3;
class zIGame;

class zCGoComponent : public zIGameAtom, public zIGoPtrOwner, public zCTTinyNode<zCGoComponent, 0>
{
    zMETA_CLASS(zCGoComponent, zIGameAtom, 3845428) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCGoComponent() = default;
    ~zCGoComponent() override;

    // The atom part only; files of versions 1.1 and 1.2 carry a settings
    // reference that is read and dropped.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    // A recorded "zISerializable" base reads as "zIGameAtom".
    bool HandleSerializationChange(zCSerializationChangeInfo& a_rInfo) override;
    // The name, else the class label (else its name).
    void GetDebugName(zCTString<char>& a_rsOut) const override;

    virtual void DebugDraw(zCImRenderer& /*a_rRenderer*/, const zCDebugDrawInfo& /*a_rInfo*/) const {}
    // The object moved by the delta.
    virtual void OnGoTranslated(const zCVec3& /*a_rv3Delta*/) {}

    // The object's answers.
    zCTBuffer<zCGameObject*> GetContextGos(const zCTStr<char>& a_sContext) const override;
    zCGameObject* FindGoInContext(const zCTStr<char>& a_sGoName, const zCTStr<char>& a_sContext) const override;
    void ListContexts(zIGoPtrOwnerContextLister& a_rLister) const override;

    bool HasGo() const { return m_pGo != nullptr; }
    zCGameObject& GetGo() const { return *m_pGo; }
    zIGame* GetGame() const { return m_pGame; }
    zCGameScene* GetScene() const { return m_pScene; }
    const zCTString<char>& GetName() const { return m_sName; }
    void SetName(const zCTStr<char>& a_sName) { m_sName = a_sName; }

    // Adds (or removes) two members of the component class T as the object's
    // transform callbacks: the first for the initial transform, the second for
    // the current one; each receives the change bits.
    template <class t_GoCpt, void (t_GoCpt::*t_pfInit)(zUInt32), void (t_GoCpt::*t_pfCur)(zUInt32)>
    void RegisterGoTransformChangedCallbacks(bool a_bRegister);

    // The object's context text, '.', and the component's name or class label.
    static void GetComponentPath(zCTString<char>& a_rsOut, const zCGoComponent* a_pComponent);
    // Registers the object again and tells its level it was modified.
    void RefreshGo();

    // For the owning object.
    void _SetGo(zCGameObject* a_pGo) { m_pGo = a_pGo; }
    void _SetGameAndScene(zIGame* a_pGame, zCGameScene* a_pScene)
    {
        m_pGame = a_pGame;
        m_pScene = a_pScene;
    }

private:
    void _RegisterTransformCallbacks(const zCTCall1<zUInt32, void>& a_rInit, const zCTCall1<zUInt32, void>& a_rCur,
                                     bool a_bRegister);

    zCTString<char> m_sName;
    zIGame* m_pGame = nullptr;
    zCGameScene* m_pScene = nullptr;
    zCGameObject* m_pGo = nullptr;
};

template <class t_GoCpt, void (t_GoCpt::*t_pfInit)(zUInt32), void (t_GoCpt::*t_pfCur)(zUInt32)>
void zCGoComponent::RegisterGoTransformChangedCallbacks(bool a_bRegister)
{
    if (!GetMetaClass().IsKindOf(zGetMetaClass<t_GoCpt>())) [[unlikely]]
    {
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("GetMetaClass()", GetMetaClass())};
        zAssertion::_FailWithOperands("IsKindOf<t_GoCpt>()", "IsKindOf<t_GoCpt>()", zCODE_REF, aOperands, 1);
        return;
    }
    t_GoCpt& rThis = static_cast<t_GoCpt&>(*this);
    _RegisterTransformCallbacks(zCTCall1<zUInt32, void>::FromMethod<t_pfInit>(rThis),
                                zCTCall1<zUInt32, void>::FromMethod<t_pfCur>(rThis), a_bRegister);
}

// A serialized reference to a settings resource, read from old component data
// and dropped.
class zCGoSettingsRef : public zISerializable
{
public:
    zCGoSettingsRef() = default;
    explicit zCGoSettingsRef(zCGoComponent* a_pOwner) : m_pOwner(a_pOwner) {}
    // The reference only, without owner.
    zCGoSettingsRef(const zCGoSettingsRef& a_rVal) : zISerializable(), m_oRef(a_rVal.m_oRef) {}

    // The owning component must be set; loading drops the reference read.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zCGoComponent* m_pOwner = nullptr;
    zCResourceRef m_oRef;
};
