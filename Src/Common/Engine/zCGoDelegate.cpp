#include "Engine/zCGoDelegate.h"

#include "Basis/zCGameReport.h"
#include "Engine/zCGameObject.h"
#include "Engine/zGameCheckGoPtr.h"
#include "Reflection/zIMetaMethod.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zSTSerialize.h"

namespace
{
// Files older than this minor version store no delegate version.
constexpr zUInt16 c_u16FirstVersionedMinor = 9;
constexpr zUInt32 c_uVersion = 3;

const zCTBuffer<zCVariant>& _NoArguments()
{
    static const zCTBuffer<zCVariant> s_vEmpty;
    return s_vEmpty;
}
} // namespace

void zCGoDelegate::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Method"));
}

zCGoDelegate::zCGoDelegate() = default;

zCGoDelegate& zCGoDelegate::operator=(const zCGoDelegate& a_rOther)
{
    if (this == &a_rOther)
        return *this;
    m_uMethodId = a_rOther.m_uMethodId;
    m_pGo = a_rOther.m_pGo;
    m_iSubObject = a_rOther.m_iSubObject;
    m_vArguments = a_rOther.m_vArguments;
    // The copies belong to this delegate.
    for (zUInt uIndex = 0; uIndex < m_vArguments.GetLength(); ++uIndex)
        m_vArguments[uIndex].m_pDelegate = this;
    return *this;
}

zCGoDelegate::~zCGoDelegate()
{
    zASSERT(IsInitialized() == false);
    if (m_pGo.IsResolved())
        m_pGo.Unresolve();
}

void zCGoDelegate::_Initialize(zIGoPtrOwner& a_rOwner, const zIMetaClass& a_rTargetType)
{
    zASSERT(m_pOwner == 0);
    if (m_pOwner != nullptr) [[unlikely]]
        return;
    m_pOwner = &a_rOwner;
    _BindTarget(m_pGo, *this, a_rTargetType);
}

void zCGoDelegate::_BindTarget(zCTGoPtr<zCGameObject>& a_rPtr, zIGoPtrOwner& a_rOwner, const zIMetaClass& a_rTargetType)
{
    // The target's own owner is the delegate or reader, which relays to the holder.
    if (a_rPtr.IsNotEmpty())
    {
        const zCTString<char> sName(a_rPtr.GetTargetName());
        a_rPtr.Unresolve();
        a_rPtr.ResetTargetName();
        a_rPtr.Initialize(a_rOwner, zSGoPtrContext::_Count);
        a_rPtr.SetTargetName(sName);
    }
    else
        a_rPtr.Initialize(a_rOwner, zSGoPtrContext::_Count);
    if (&a_rTargetType != &a_rPtr.GetTargetType() && a_rTargetType.IsKindOf(a_rPtr.GetTargetType()))
        a_rPtr.SetTargetType(a_rTargetType);
}

void zCGoDelegate::_ReleaseTarget(zCTGoPtr<zCGameObject>& a_rPtr)
{
    a_rPtr.Unresolve();
    a_rPtr.SetOwner(nullptr);
    a_rPtr.ResetTargetName();
}

void zCGoDelegate::Uninitialize()
{
    _ReleaseTarget(m_pGo);
    m_bResolved = false;
    m_pOwner = nullptr;
}

void zCGoDelegate::Resolve()
{
    zASSERT(IsInitialized());
    zASSERT(m_pGo.IsResolved() == false);
    if (!IsInitialized() || m_pGo.IsResolved()) [[unlikely]]
        return;
    m_pGo.Resolve();
    m_bResolved = true;
}

void zCGoDelegate::Unresolve()
{
    zASSERT_NOT_NULL(m_pOwner);
    m_pGo.Unresolve();
    m_bResolved = false;
}

bool zCGoDelegate::SceneChanged()
{
    return m_pGo.SceneChanged();
}

zISerializable* zCGoDelegate::FindSubObject(const zCTGoPtr<zCGameObject>& a_rPtr, zInt32 a_iSubObjectId)
{
    zASSERT(a_iSubObjectId != eDelegateNoSubOjectId);
    zCGameObject* pGo = a_rPtr.GetResolved();
    if (pGo == nullptr || a_iSubObjectId == eDelegateNoSubOjectId)
        return nullptr;
    return pGo->FindSubElement(a_iSubObjectId);
}

const zIMetaMethod* zCGoDelegate::_FindMethod(zISerializable*& a_rpSubObject) const
{
    a_rpSubObject = nullptr;
    if (m_uMethodId == 0)
        return nullptr;
    if (m_iSubObject != eDelegateNoSubOjectId)
    {
        a_rpSubObject = FindSubObject(m_pGo, m_iSubObject);
        if (a_rpSubObject == nullptr)
            return nullptr;
        return _FindMethodIn(a_rpSubObject->GetMetaClass());
    }
    return _FindMethodIn(m_pGo.GetTargetBestMetaClass());
}

const zIMetaMethod* zCGoDelegate::_FindMethodIn(const zIMetaClass& a_rClass) const
{
    if (&a_rClass != m_pLookupClass || m_uMethodId != m_uLookupId)
    {
        m_pLookupClass = &a_rClass;
        m_uLookupId = m_uMethodId;
        m_pLookupMethod = a_rClass.FindMethod(m_uMethodId);
    }
    return m_pLookupMethod;
}

const zIMetaMethod* zCGoDelegate::FindMethod() const
{
    zISerializable* pSubObject = nullptr;
    return _FindMethod(pSubObject);
}

bool zCGoDelegate::CanInvoke() const
{
    return m_pGo.IsResolved() && FindMethod() != nullptr;
}

const char* zCGoDelegate::GetCannotInvokeReason() const
{
    if (m_pGo.IsEmpty())
        return "GO pointer is empty";
    if (!m_pGo.IsResolved())
        return "GO pointer is not resolved";
    if (m_uMethodId == 0)
        return "Method is empty";
    if (FindMethod() == nullptr)
        return "Method not found";
    return "";
}

void zCGoDelegate::Invoke(const zCTBuffer<zCVariant>& a_rvArguments, zCVariant* a_pResult) const
{
    zCGameObject* pGo = m_pGo.GetResolved();
    zISerializable* pSubObject = nullptr;
    const zIMetaMethod* pMethod = pGo != nullptr ? _FindMethod(pSubObject) : nullptr;
    if (pMethod == nullptr) [[unlikely]]
    {
        zASSERT(CanInvoke());
        return;
    }
    zCGoLogContextScope oScope(*pGo);
    void* pObject = pSubObject != nullptr ? static_cast<void*>(pSubObject) : static_cast<void*>(pGo);
    pMethod->Invoke(pObject, a_rvArguments, a_pResult);
}

bool zCGoDelegate::TryInvoke(zCVariant* a_pResult) const
{
    if (!CanInvoke())
        return false;
    Invoke(_NoArguments(), a_pResult);
    return true;
}

void zCGoDelegate::SetupArguments()
{
    const zIMetaMethod* pMethod = FindMethod();
    if (pMethod == nullptr)
    {
        m_vArguments.Clear();
        return;
    }
    const zCTVector<zCMetaArgument*>& rvpArgs = pMethod->GetArgs();
    while (m_vArguments.GetLength() > rvpArgs.GetLength())
        m_vArguments.RemoveAt(m_vArguments.GetLength() - 1);
    while (m_vArguments.GetLength() < rvpArgs.GetLength())
        m_vArguments.Add();
    for (zUInt uIndex = 0; uIndex < rvpArgs.GetLength(); ++uIndex)
        m_vArguments[uIndex].Setup(*this, *rvpArgs[uIndex]);
}

void zCGoDelegate::_AppendTargetDescription(const zCTGoPtr<zCGameObject>& a_rPtr, zCTString<char>& a_rsOut)
{
    if (a_rPtr.TestResolve() == nullptr)
        a_rsOut += "<not found>";
    if (a_rPtr.IsContextLevel())
        a_rsOut += a_rPtr.GetGoNameOnly();
    else
        a_rsOut += a_rPtr.GetTargetName();
}

void zCGoDelegate::AppendDescription(zCTString<char>& a_rsOut) const
{
    _AppendTargetDescription(m_pGo, a_rsOut);
    if (m_iSubObject != eDelegateNoSubOjectId)
    {
        a_rsOut += '.';
        if (!m_pGo.IsResolved())
            a_rsOut += zCTString<char>("Sub Object ({0})", m_iSubObject);
        else if (const zISerializable* pSubObject = FindSubObject(m_pGo, m_iSubObject))
            pSubObject->GetDebugName(a_rsOut);
    }
    a_rsOut += '.';
    if (const zIMetaMethod* pMethod = FindMethod())
        a_rsOut += pMethod->GetLabel();
}

void zCGoDelegate::AppendText(zCTString<char>& a_rsOut) const
{
    a_rsOut += m_pGo.GetTargetName();
    a_rsOut += '.';
    if (m_uMethodId == 0)
        a_rsOut += "<None>";
    else if (const zIMetaMethod* pMethod = FindMethod())
        a_rsOut += pMethod->GetLabel();
    else
        a_rsOut += "<not found>";
}

void zCGoDelegate::_CheckTarget(const zCTGoPtr<zCGameObject>& a_rPtr, zSGameCheck::EType a_eCheck,
                                zCGameReport& a_rReport, const zIGameAtom* a_pAtom, const zCTStr<char>& a_sLabel,
                                const zCTStr<char>& a_sDescription)
{
    zGameCheckGoPtrNotInScene(a_rPtr, a_eCheck, a_rReport, a_pAtom, zCODE_REF);
    zGameCheckGoPtrSet(a_rReport, a_rPtr, zCTString<char>("{0} {1} target error", a_sLabel, a_sDescription), zCODE_REF,
                       a_pAtom);
}

void zCGoDelegate::_AddCheckError(zCGameReport& a_rReport, const char* a_szFormat, const zIGameAtom* a_pAtom,
                                  const zCTStr<char>& a_sLabel, const zCTStr<char>& a_sDescription)
{
    zCGameReportEntry& rEntry = a_rReport.AddEntry(
        zSGameReportLevel::Error, zStringFormat(a_szFormat, a_sLabel, a_sDescription), zCODE_REF, nullptr);
    rEntry.m_pAtom = a_pAtom;
}

void zCGoDelegate::GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport, const zIGameAtom* a_pAtom,
                             const zCTStr<char>& a_sLabel) const
{
    zASSERT(IsInitialized());
    zCTString<char> sDescription;
    AppendDescription(sDescription);
    _CheckTarget(m_pGo, a_eCheck, a_rReport, a_pAtom, a_sLabel, sDescription);
    if (!m_pGo.IsTargetFound())
        return;
    if (m_iSubObject != eDelegateNoSubOjectId && m_pGo.IsResolved() && FindSubObject(m_pGo, m_iSubObject) == nullptr)
        _AddCheckError(a_rReport, "{0} {1} Sub Object Invalid", a_pAtom, a_sLabel, sDescription);
    else if (m_uMethodId == 0)
        _AddCheckError(a_rReport, "{0} {1} method not set", a_pAtom, a_sLabel, sDescription);
    else if (m_pGo.TestResolve() != nullptr && FindMethod() == nullptr)
        _AddCheckError(a_rReport, "{0} {1} method not found", a_pAtom, a_sLabel, sDescription);
}

zCStatus zCGoDelegate::Serialize(zISerializer& a_rSerializer, const char*)
{
    const bool bSaving = a_rSerializer.IsSaving();
    zUInt32 uVersion = c_uVersion;
    if (!bSaving && a_rSerializer.GetFileVersion().m_u16Minor < c_u16FirstVersionedMinor)
        uVersion = 0;
    else if (a_rSerializer.Serialize(uVersion, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (a_rSerializer.Serialize(m_uMethodId, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (uVersion >= 3 && a_rSerializer.Serialize(m_iSubObject, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (m_pGo.Serialize(a_rSerializer, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (uVersion >= 1)
    {
        bool bSpare = false;
        if (a_rSerializer.Serialize(bSpare, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    }
    return zSuccess;
}

zCTBuffer<zCGameObject*> zCGoDelegate::GetContextGos(const zCTStr<char>& a_sContext) const
{
    zASSERT_NOT_NULL(m_pOwner);
    if (m_pOwner == nullptr) [[unlikely]]
        return zCTBuffer<zCGameObject*>();
    return m_pOwner->GetContextGos(a_sContext);
}

zCGameObject* zCGoDelegate::FindGoInContext(const zCTStr<char>& a_sGoName, const zCTStr<char>& a_sContext) const
{
    zASSERT_NOT_NULL(m_pOwner);
    return m_pOwner != nullptr ? m_pOwner->FindGoInContext(a_sGoName, a_sContext) : nullptr;
}

void zCGoDelegate::ListContexts(zIGoPtrOwnerContextLister& a_rLister) const
{
    zASSERT_NOT_NULL(m_pOwner);
    if (m_pOwner != nullptr)
        m_pOwner->ListContexts(a_rLister);
}

void zCGoDelegate::_CheckOwnPtr(const zIGoPtr& a_rPtr) const
{
    zASSERT(m_pOwner != 0);
    zASSERT(a_rPtr.GetOwner() == m_pGo.GetOwner());
}

void zCGoDelegate::GoPtrResolved(zSGoPtrResolvingChangeReason::EType, const zIGoPtr& a_rPtr)
{
    _CheckOwnPtr(a_rPtr);
}

void zCGoDelegate::GoPtrUnresolving(zSGoPtrResolvingChangeReason::EType, const zIGoPtr& a_rPtr)
{
    _CheckOwnPtr(a_rPtr);
}
