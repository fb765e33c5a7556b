#pragma once

// A call from data into game code: a reflected method, named by its member id,
// of a game object named by a pointer (or of one of that object's sub-objects).
// The holder initialises the delegate with itself as owner, resolves it when it
// registers with the game, asks CanInvoke before Invoke, unresolves it when it
// leaves and uninitialises it before it is destroyed:
//
//     m_oDelegate.InitializeT<zCGameObject>(*this);  // in the constructor
//     m_oDelegate.Resolve();                         // in OnGameRegister
//     if (m_oDelegate.CanInvoke())
//         m_oDelegate.Invoke(vArgs, &oResult);
//     m_oDelegate.Unresolve();                       // in OnGameUnregister
//     m_oDelegate.Uninitialize();                    // in the destructor
//
// The delegate owns its target pointer; the pointer's context questions go to
// the holder.

#include "Basis/zBasisCommon.h"
#include "Engine/zCGoDelegateArgument.h"
#include "Engine/zCTGoPtr.h"
#include "Kernel/zCTVector.h"

class zCGameObject;
class zCGameReport;
class zIGameAtom;
class zIMetaMethod;
class zISerializable;

class zCGoDelegate : public zIGoPtrOwner
{
    zMETA_CLASS(zCGoDelegate, zCNullClass, 8331) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    static constexpr zInt32 eDelegateNoSubOjectId = -1;

    zCGoDelegate();
    zCGoDelegate(const zCGoDelegate&) = delete;
    // The method, the target's name, the sub-object and the arguments; the
    // delegate keeps its own owner.
    zCGoDelegate& operator=(const zCGoDelegate& a_rOther);
    ~zCGoDelegate() override;

    // Binds the delegate to its holder; a target name already set is kept.
    template <class T>
    void InitializeT(zIGoPtrOwner& a_rOwner)
    {
        _Initialize(a_rOwner, *T::ms_pMetaClass);
    }
    void Uninitialize();
    bool IsInitialized() const { return m_pOwner != nullptr; }

    void Resolve();
    void Unresolve();
    // True when the resolved object changed.
    bool SceneChanged();

    bool CanInvoke() const;
    // Why the delegate cannot be invoked, first reason first; empty when it can.
    const char* GetCannotInvokeReason() const;
    // The method on the target or its sub-object; a null result drops the value.
    void Invoke(const zCTBuffer<zCVariant>& a_rvArguments, zCVariant* a_pResult) const;
    // Invokes without arguments when it can.
    bool TryInvoke(zCVariant* a_pResult) const;
    // The method the delegate would call, null when none.
    const zIMetaMethod* FindMethod() const;
    // The sub-object of the resolved target, null when there is none.
    static zISerializable* FindSubObject(const zCTGoPtr<zCGameObject>& a_rPtr, zInt32 a_iSubObjectId);

    // "<not found>" for a missing target, its name (local for "level:"), the
    // sub-object, '.' and the method's label when found.
    void AppendDescription(zCTString<char>& a_rsOut) const;
    // The target's name, '.' and the method's label ("<None>", "<not found>").
    void AppendText(zCTString<char>& a_rsOut) const;
    void GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport, const zIGameAtom* a_pAtom,
                   const zCTStr<char>& a_sLabel) const;

    // A version (3), the method id, the sub-object, the target and a spare flag.
    zCStatus Serialize(zISerializer& a_rSerializer, const char* a_szName);

    void SetMethodId(zUInt32 a_uId) { m_uMethodId = a_uId; }
    zUInt32 GetMethodId() const { return m_uMethodId; }
    void SetSubObjectId(zInt32 a_iId) { m_iSubObject = a_iId; }
    zInt32 GetSubObjectId() const { return m_iSubObject; }
    zCTGoPtr<zCGameObject>& GrabGoPtr() { return m_pGo; }
    const zCTGoPtr<zCGameObject>& GetGoPtr() const { return m_pGo; }
    bool IsResolved() const { return m_bResolved; }
    // Rebuilds the arguments from the method's declared ones (emptied without one).
    void SetupArguments();
    const zCTVector<zCGoDelegateArgument>& GetArguments() const { return m_vArguments; }
    zCGoDelegateArgument& GrabArgument(zUInt a_uIndex) { return m_vArguments[a_uIndex]; }

    // The holder's contexts.
    zCTBuffer<zCGameObject*> GetContextGos(const zCTStr<char>& a_sContext) const override;
    zCGameObject* FindGoInContext(const zCTStr<char>& a_sGoName, const zCTStr<char>& a_sContext) const override;
    void ListContexts(zIGoPtrOwnerContextLister& a_rLister) const override;
    void GoPtrResolved(zSGoPtrResolvingChangeReason::EType a_eReason, const zIGoPtr& a_rPtr) override;
    void GoPtrUnresolving(zSGoPtrResolvingChangeReason::EType a_eReason, const zIGoPtr& a_rPtr) override;

    // The target handling that readers share. Binds the target to its holder,
    // keeping a name already set (a bare context is dropped).
    static void _BindTarget(zCTGoPtr<zCGameObject>& a_rPtr, zIGoPtrOwner& a_rOwner, const zIMetaClass& a_rTargetType);
    // Unresolves the target and leaves it without owner or name.
    static void _ReleaseTarget(zCTGoPtr<zCGameObject>& a_rPtr);
    // "<not found>" for a missing target, then its name (local for "level:").
    static void _AppendTargetDescription(const zCTGoPtr<zCGameObject>& a_rPtr, zCTString<char>& a_rsOut);
    // The scene-context and target checks under "<label> <description> target error".
    static void _CheckTarget(const zCTGoPtr<zCGameObject>& a_rPtr, zSGameCheck::EType a_eCheck, zCGameReport& a_rReport,
                             const zIGameAtom* a_pAtom, const zCTStr<char>& a_sLabel,
                             const zCTStr<char>& a_sDescription);
    // An error entry formatted with the label and the description.
    static void _AddCheckError(zCGameReport& a_rReport, const char* a_szFormat, const zIGameAtom* a_pAtom,
                               const zCTStr<char>& a_sLabel, const zCTStr<char>& a_sDescription);

private:
    void _Initialize(zIGoPtrOwner& a_rOwner, const zIMetaClass& a_rTargetType);
    const zIMetaMethod* _FindMethod(zISerializable*& a_rpSubObject) const;
    const zIMetaMethod* _FindMethodIn(const zIMetaClass& a_rClass) const;
    void _CheckOwnPtr(const zIGoPtr& a_rPtr) const;

    zUInt32 m_uMethodId = 0;
    zCTGoPtr<zCGameObject> m_pGo;
    zIGoPtrOwner* m_pOwner = nullptr;
    bool m_bResolved = false;
    zInt32 m_iSubObject = eDelegateNoSubOjectId;
    zCTVector<zCGoDelegateArgument> m_vArguments;
    // The last lookup: classes never change their methods once registered.
    mutable const zIMetaClass* m_pLookupClass = nullptr;
    mutable zUInt32 m_uLookupId = 0;
    mutable const zIMetaMethod* m_pLookupMethod = nullptr;
};
