#include "Engine/zCGoReader.h"

#include "Engine/zCGameObject.h"
#include "Engine/zCGoDelegate.h"
#include "Reflection/zCMetaClassLister.h"
#include "Reflection/zIMetaField.h"
#include "Reflection/zIMetaMethod.h"
#include "Reflection/zMetaLabels.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zSTSerialize.h"

void zCGoReader::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Reader"));
}

zCGoReader& zCGoReader::operator=(const zCGoReader& a_rOther)
{
    if (this == &a_rOther)
        return *this;
    m_uMemberId = a_rOther.m_uMemberId;
    m_pMember = a_rOther.m_pMember;
    m_pValueType = a_rOther.m_pValueType;
    m_pGo = a_rOther.m_pGo;
    return *this;
}

zCGoReader::~zCGoReader()
{
    zASSERT(IsInitialized() == false);
    if (m_pGo.IsResolved())
        m_pGo.Unresolve();
}

void zCGoReader::_Initialize(zIGoPtrOwner& a_rOwner, const zIMetaType& a_rValueType, const zIMetaClass& a_rTargetType)
{
    zASSERT(HasActualOwner() == false);
    if (HasActualOwner()) [[unlikely]]
        return;
    SetRelayedOwner(&a_rOwner);
    m_pValueType = &a_rValueType;
    zCGoDelegate::_BindTarget(m_pGo, *this, a_rTargetType);
}

void zCGoReader::Uninitialize()
{
    zCGoDelegate::_ReleaseTarget(m_pGo);
    m_pMember = nullptr;
    m_bResolved = false;
    SetRelayedOwner(nullptr);
}

const zIMetaMember* zCGoReader::_FindMember() const
{
    const zIMetaClass& rClass = m_pGo.GetTargetBestMetaClass();
    if (const zIMetaMember* pMethod = rClass.FindMethod(m_uMemberId))
        return pMethod;
    if (const zIMetaMember* pField = rClass.FindField(m_uMemberId, true))
        return pField;
    return rClass.FindMember(m_uMemberId, true);
}

void zCGoReader::Resolve()
{
    zASSERT(IsInitialized());
    zASSERT(m_pGo.IsResolved() == false);
    zASSERT(m_pMember == 0);
    if (!IsInitialized() || m_pGo.IsResolved()) [[unlikely]]
        return;
    m_bResolved = true;
    if (m_pGo.Resolve() != nullptr && HasMember())
        m_pMember = _FindMember();
}

void zCGoReader::Unresolve()
{
    zASSERT(HasActualOwner());
    m_pGo.Unresolve();
    m_pMember = nullptr;
    m_bResolved = false;
}

void zCGoReader::SceneChanged()
{
    if (m_pGo.SceneChanged() && HasMember())
        m_pMember = m_pGo.IsResolved() ? _FindMember() : nullptr;
}

void zCGoReader::Read(zCVariant& a_rValue) const
{
    zASSERT(CanRead());
    zCGameObject* pGo = m_pGo.GetResolved();
    if (pGo == nullptr || m_pMember == nullptr) [[unlikely]]
        return;
    zCGoLogContextScope oScope(*pGo);
    const zUInt uKind = m_pMember->GetItemType();
    if (uKind == zIMetaItem::Property || uKind == zIMetaItem::Attribute)
        static_cast<const zIMetaField*>(m_pMember)->GetValue(pGo, a_rValue);
    else if (m_pMember->GetItemType() == zIMetaItem::Method)
    {
        static const zCTBuffer<zCVariant> s_vNoArguments;
        static_cast<const zIMetaMethod*>(m_pMember)->Invoke(pGo, s_vNoArguments, &a_rValue);
    }
}

bool zCGoReader::TryRead(zCVariant& a_rValue) const
{
    if (!CanRead())
        return false;
    Read(a_rValue);
    return true;
}

void zCGoReader::AppendDescription(zCTString<char>& a_rsOut) const
{
    zCGoDelegate::_AppendTargetDescription(m_pGo, a_rsOut);
    a_rsOut += '.';
    if (m_pMember != nullptr)
        zStripNamePrefixes(m_pMember->GetName(), a_rsOut);
}

void zCGoReader::GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport, const zIGameAtom* a_pAtom,
                           const zCTStr<char>& a_sLabel) const
{
    zASSERT(IsInitialized());
    zCTString<char> sDescription;
    AppendDescription(sDescription);
    zCGoDelegate::_CheckTarget(m_pGo, a_eCheck, a_rReport, a_pAtom, a_sLabel, sDescription);
    if (!m_pGo.IsTargetFound())
        return;
    if (!HasMember())
        zCGoDelegate::_AddCheckError(a_rReport, "{0} {1} method not set", a_pAtom, a_sLabel, sDescription);
    else if (m_pGo.TestResolve() != nullptr && _FindMember() == nullptr)
        zCGoDelegate::_AddCheckError(a_rReport, "{0} {1} method not found", a_pAtom, a_sLabel, sDescription);
}

zCStatus zCGoReader::Serialize(zISerializer& a_rSerializer, const char*)
{
    zUInt32 uVersion = 0;
    zCMetaTypeFullId oTypeId;
    if (a_rSerializer.IsSaving() && m_pValueType != nullptr)
        m_pValueType->AppendFullId(oTypeId);
    if (a_rSerializer.Serialize(uVersion, "").IsFailure() || a_rSerializer.SerializeValue(oTypeId, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (a_rSerializer.IsLoading())
    {
        // An unknown type keeps the one the holder gave.
        if (oTypeId.GetLength() == 0)
            m_pValueType = nullptr;
        else if (const zIMetaClass* pType = zCMetaClassLister::GrabInstance().TryFindMetaClassByFullId(oTypeId))
            m_pValueType = pType;
    }
    if (a_rSerializer.Serialize(m_uMemberId, "").IsFailure() || m_pGo.Serialize(a_rSerializer, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCGoReader::_CheckCallback(const zIGoPtr& a_rPtr) const
{
    zASSERT(HasActualOwner());
    zASSERT(&a_rPtr == &m_pGo);
    zASSERT((m_pMember == 0) || (m_uMemberId != eReaderInvalidMemberId));
}

void zCGoReader::GoPtrResolved(zSGoPtrResolvingChangeReason::EType, const zIGoPtr& a_rPtr)
{
    _CheckCallback(a_rPtr);
}

void zCGoReader::GoPtrUnresolving(zSGoPtrResolvingChangeReason::EType a_eReason, const zIGoPtr& a_rPtr)
{
    _CheckCallback(a_rPtr);
    if (a_eReason != zSGoPtrResolvingChangeReason::Assignment || !HasMember() || m_pMember == nullptr)
        return;
    // Members of zCGameObject and its bases exist on any target; others are
    // searched again on the next one.
    const zIMetaClass* pDeclaring = m_pMember->GetClass();
    if (pDeclaring == nullptr || !zCGameObject::MetaClass().IsKindOf(*pDeclaring))
        m_pMember = nullptr;
}
