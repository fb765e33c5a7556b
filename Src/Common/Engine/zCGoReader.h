#pragma once

// Reads one reflected member of a game object named by a pointer: a field, or a
// method without arguments whose result is the value read. Like a delegate, the
// holder initialises it (with the type of value it expects), resolves it with
// its registration, reads while CanRead holds, unresolves it and uninitialises it
// before it is destroyed. The reader relays its pointer's context questions to
// its holder.

#include "Basis/zBasisCommon.h"
#include "Basis/zCGoPtrOwnerRelay.h"
#include "Engine/zCTGoPtr.h"
#include "Reflection/zCVariant.h"

class zCGameObject;
class zCGameReport;
class zIGameAtom;
class zIMetaMember;

class zCGoReader : public zCGoPtrOwnerRelay
{
    zMETA_CLASS(zCGoReader, zCNullClass, 8339) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    static constexpr zUInt32 eReaderInvalidMemberId = 0;

    zCGoReader() = default;
    zCGoReader(const zCGoReader&) = delete;
    // The member, the expected type and the target's name; the reader keeps its
    // own holder.
    zCGoReader& operator=(const zCGoReader& a_rOther);
    ~zCGoReader() override;

    template <class T>
    void InitializeT(zIGoPtrOwner& a_rOwner, const zIMetaType& a_rValueType)
    {
        _Initialize(a_rOwner, a_rValueType, *T::ms_pMetaClass);
    }
    void Uninitialize();
    bool HasActualOwner() const { return m_pRelayedOwner != nullptr; }
    bool IsInitialized() const { return HasActualOwner(); }

    void Resolve();
    void Unresolve();
    void SceneChanged();
    bool HasMember() const { return m_uMemberId != eReaderInvalidMemberId; }
    bool CanRead() const { return m_pGo.IsResolved() && m_pMember != nullptr; }
    void Read(zCVariant& a_rValue) const;
    // False, with the variant untouched, when it cannot read.
    bool TryRead(zCVariant& a_rValue) const;

    // As a delegate's, then '.' and the member's short name when found.
    void AppendDescription(zCTString<char>& a_rsOut) const;
    void GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport, const zIGameAtom* a_pAtom,
                   const zCTStr<char>& a_sLabel) const;
    // A version (0), the expected type's full id, the member id and the target.
    zCStatus Serialize(zISerializer& a_rSerializer, const char* a_szName);

    void SetMemberId(zUInt32 a_uId) { m_uMemberId = a_uId; }
    zUInt32 GetMemberId() const { return m_uMemberId; }
    const zIMetaMember* GetMember() const { return m_pMember; }
    const zIMetaType* GetValueType() const { return m_pValueType; }
    zCTGoPtr<zCGameObject>& GrabGoPtr() { return m_pGo; }
    const zCTGoPtr<zCGameObject>& GetGoPtr() const { return m_pGo; }

    void GoPtrResolved(zSGoPtrResolvingChangeReason::EType a_eReason, const zIGoPtr& a_rPtr) override;
    void GoPtrUnresolving(zSGoPtrResolvingChangeReason::EType a_eReason, const zIGoPtr& a_rPtr) override;

private:
    void _Initialize(zIGoPtrOwner& a_rOwner, const zIMetaType& a_rValueType, const zIMetaClass& a_rTargetType);
    // Methods first, then fields, then any member, each through the super classes.
    const zIMetaMember* _FindMember() const;
    void _CheckCallback(const zIGoPtr& a_rPtr) const;

    zUInt32 m_uMemberId = eReaderInvalidMemberId;
    const zIMetaMember* m_pMember = nullptr;
    const zIMetaType* m_pValueType = nullptr;
    zCTGoPtr<zCGameObject> m_pGo;
    bool m_bResolved = false;
};
