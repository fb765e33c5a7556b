#include "Serialization/zISynchronizable.h"

#include "Kernel/zCast.h"
#include "Kernel/zLog.h"
#include "Reflection/zCVariant.h"
#include "Reflection/zIMetaAspect.h"
#include "Reflection/zIMetaClass.h"
#include "Reflection/zIMetaField.h"
#include "Serialization/zISerializer.h"

namespace
{
const zUInt* _FindDeclaredMode(const zIMetaItem& a_rItem)
{
    return a_rItem.FindUserDataValue<zUInt>(c_uSyncModeMetaItemUserDataId);
}
} // namespace

void zISynchronizable::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Synchronized"));
    a_rMetaClass.SetVersion(1, 1);
    a_rMetaClass.SetAbstract(true);
}

zISynchronizable::~zISynchronizable()
{
    zASSERT(m_lSyncChildren.IsEmpty());
    // Neither list may keep a link to a destroyed object.
    while (m_lSyncChildren.IsNotEmpty())
        m_lSyncChildren.RemoveFirst().m_pSyncParent = nullptr;
    if (m_pSyncParent != nullptr)
        m_pSyncParent->m_lSyncChildren.Remove(*this);
}

void zISynchronizable::SetSyncAllowed(bool a_bVal)
{
    m_bSyncAllowed = a_bVal;
    if (a_bVal)
    {
        RefreshSyncFieldModes();
        return;
    }
    // Without synchronisation the object has no parent: it leaves the parent's list too.
    if (m_pSyncParent != nullptr)
        m_pSyncParent->m_lSyncChildren.Remove(*this);
    m_pSyncParent = nullptr;
    m_vSyncFields.Clear();
    m_bSyncFieldModesRefreshed = false;
}

zISynchronizable& zISynchronizable::GetSyncParent() const
{
    zASSERT_NOT_NULLPTR(m_pSyncParent);
    return *m_pSyncParent;
}

void zISynchronizable::SetSyncParent(zISynchronizable& a_rParent)
{
    zASSERT(m_bSyncAllowed);
    zASSERT_IS_NULLPTR(m_pSyncParent);
    zASSERT(&a_rParent != this);
    // A cycle would make every walk down the tree endless.
    zASSERT(!a_rParent.IsSyncAncestor(*this));
    if (!m_bSyncAllowed || m_pSyncParent != nullptr || &a_rParent == this || a_rParent.IsSyncAncestor(*this))
        [[unlikely]]
        return;
    m_pSyncParent = &a_rParent;
    a_rParent.m_lSyncChildren.InsertFirst(*this);
    SyncFieldApplyAllFromParent();
    _ApplyAllToSubtree();
}

void zISynchronizable::_ApplyAllToSubtree()
{
    for (zISynchronizable* pChild = m_lSyncChildren.GetFirstNode(); pChild != m_lSyncChildren.End();
         pChild = m_lSyncChildren.Next(pChild))
    {
        pChild->SyncFieldApplyAllFromParent();
        pChild->_ApplyAllToSubtree();
    }
}

void zISynchronizable::ClearSyncParent()
{
    zASSERT(m_bSyncAllowed);
    zASSERT_NOT_NULLPTR(m_pSyncParent);
    if (m_pSyncParent == nullptr) [[unlikely]]
        return;
    m_pSyncParent->m_lSyncChildren.Remove(*this);
    m_pSyncParent = nullptr;
}

void zISynchronizable::ClearSyncChildren()
{
    while (m_lSyncChildren.IsNotEmpty())
    {
        zISynchronizable& rChild = m_lSyncChildren.GetFirstObject();
        // A child without synchronisation cannot clear its parent itself.
        if (!rChild.m_bSyncAllowed) [[unlikely]]
        {
            rChild.SetSyncAllowed(false);
            continue;
        }
        rChild.ClearSyncParent();
    }
}

bool zISynchronizable::IsSyncAncestor(const zISynchronizable& a_rObject) const
{
    for (const zISynchronizable* pParent = m_pSyncParent; pParent != nullptr; pParent = pParent->m_pSyncParent)
        if (pParent == &a_rObject)
            return true;
    return false;
}

zUInt32 zISynchronizable::GetDeclaredSyncMode(const zIMetaField& a_rField)
{
    const zUInt* puMode = _FindDeclaredMode(a_rField);
    const zIMetaType* pType = a_rField.GetType();
    if (puMode == nullptr && pType != nullptr)
    {
        if (pType->GetItemType() == zIMetaItem::Class)
        {
            for (const zIMetaClass* pClass = static_cast<const zIMetaClass*>(pType);
                 pClass != nullptr && puMode == nullptr; pClass = pClass->GetSuperClass())
                puMode = _FindDeclaredMode(*pClass);
        }
        else
        {
            puMode = _FindDeclaredMode(*pType);
        }
    }
    if (puMode == nullptr)
        return zSSyncMode::_Count;
    return zEnumStructCast<zSSyncMode>(*puMode);
}

bool zISynchronizable::IsSyncFieldAllowed(const zIMetaField& a_rField)
{
    return a_rField.GetAspect() != nullptr && a_rField.GetAspect()->IsDefault() && !a_rField.IsIndexed() &&
           !a_rField._GetFlag(zIMetaItem::eFlagReadOnly) && a_rField._CanSetValue() &&
           GetDeclaredSyncMode(a_rField) != zSSyncMode::Disabled;
}

const zSSyncFieldInfo* zISynchronizable::_FindSyncField(zUInt32 a_uFieldId) const
{
    for (const zSSyncFieldInfo& rInfo : _zItems(m_vSyncFields))
        if (rInfo.m_pField->GetId() == a_uFieldId)
            return &rInfo;
    return nullptr;
}

zUInt32 zISynchronizable::GetSyncFieldMode(const zIMetaField& a_rField) const
{
    return GetSyncFieldMode(a_rField.GetId());
}

zUInt32 zISynchronizable::GetSyncFieldMode(zUInt32 a_uFieldId) const
{
    if (!m_bSyncAllowed)
        return zSSyncMode::_Count;
    const zSSyncFieldInfo* pInfo = _FindSyncField(a_uFieldId);
    return pInfo != nullptr ? pInfo->m_uMode : zUInt32(zSSyncMode::Disabled);
}

void zISynchronizable::SetSyncFieldMode(const zIMetaField& a_rField, zUInt32 a_uMode)
{
    zASSERT(m_bSyncAllowed);
    zASSERT_LE(a_uMode, zUInt32(zSSyncMode::Sync));
    if (!m_bSyncAllowed || a_uMode > zSSyncMode::Sync) [[unlikely]]
        return;
    for (zSSyncFieldInfo& rInfo : _zItems(m_vSyncFields))
        if (rInfo.m_pField == &a_rField)
            rInfo.m_uMode = a_uMode;
}

void zISynchronizable::SyncFieldApplyFromParent(const zIMetaField& a_rField)
{
    zASSERT(m_bSyncAllowed);
    zASSERT(IsSyncFieldAllowed(a_rField));
    zASSERT_NOT_NULLPTR(m_pSyncParent);
    if (!m_bSyncAllowed || m_pSyncParent == nullptr) [[unlikely]]
        return;
    zCVariant vValue;
    a_rField.GetValue(m_pSyncParent->_GetFieldObject(), vValue, zIMetaField::mc_uInvalidIndex, 0);
    if (vValue.IsConstructed())
        a_rField.SetValue(_GetFieldObject(), vValue, zIMetaField::mc_uInvalidIndex, 0);
    else
        zLOG_WARN("Failed to get value from field {}", a_rField);
}

void zISynchronizable::SyncFieldApplyAllFromParent()
{
    zASSERT(m_bSyncAllowed);
    zASSERT(HasSyncParent());
    if (!m_bSyncAllowed || m_pSyncParent == nullptr) [[unlikely]]
        return;
    zAssertion::TestPtrEq(&GetMetaClass(), &m_pSyncParent->GetMetaClass(), true, "&GetMetaClass()",
                          "&m_pSyncParent->GetMetaClass()", zCODE_REF);
    if (&GetMetaClass() != &m_pSyncParent->GetMetaClass()) [[unlikely]]
        return;
    zCTVector<const zIMetaField*> vpFields;
    GetMetaClass().GetFields(vpFields, true);
    for (const zIMetaField* pField : _zItems(vpFields))
    {
        if (!IsSyncFieldAllowed(*pField))
            continue;
        const zSSyncFieldInfo* pInfo = _FindSyncField(pField->GetId());
        if (pInfo != nullptr && pInfo->m_uMode == zSSyncMode::Sync)
            SyncFieldApplyFromParent(*pField);
    }
}

void zISynchronizable::SyncFieldApplyToChildren(const zIMetaField& a_rField)
{
    for (zISynchronizable* pChild = m_lSyncChildren.GetFirstNode(); pChild != m_lSyncChildren.End();
         pChild = m_lSyncChildren.Next(pChild))
    {
        if (!pChild->m_bSyncAllowed)
            continue;
        const zSSyncFieldInfo* pInfo = pChild->_FindSyncField(a_rField.GetId());
        if (pInfo == nullptr || pInfo->m_uMode != zSSyncMode::Sync)
            continue;
        pChild->SyncFieldApplyFromParent(a_rField);
        pChild->SyncFieldApplyToChildren(a_rField);
    }
}

zISynchronizable& zISynchronizable::GetSyncFieldSource(zUInt32 a_uFieldId)
{
    zISynchronizable* pObject = this;
    for (;;)
    {
        const bool bHasField = pObject->GetMetaClass().FindField(a_uFieldId, true) != nullptr;
        zASSERT(bHasField);
        if (!bHasField || pObject->m_pSyncParent == nullptr)
            return *pObject;
        const zSSyncFieldInfo* pInfo = pObject->_FindSyncField(a_uFieldId);
        if (pInfo == nullptr || pInfo->m_uMode != zSSyncMode::Sync)
            return *pObject;
        pObject = pObject->m_pSyncParent;
    }
}

void zISynchronizable::RefreshSyncFieldModes()
{
    if (!m_bSyncAllowed || m_bSyncFieldModesRefreshed)
        return;
    m_bSyncFieldModesRefreshed = true;
    zCTVector<const zIMetaField*> vpFields;
    GetMetaClass().GetFields(vpFields, true);
    for (const zIMetaField* pField : _zItems(vpFields))
    {
        const bool bAllowed = IsSyncFieldAllowed(*pField);
        zUInt uEntry = 0;
        while (uEntry < m_vSyncFields.GetLength() && m_vSyncFields[uEntry].m_pField != pField)
            ++uEntry;
        if (uEntry < m_vSyncFields.GetLength())
        {
            if (!bAllowed)
                m_vSyncFields.RemoveAt(uEntry);
            continue;
        }
        if (!bAllowed)
            continue;
        zUInt32 uMode = GetDeclaredSyncMode(*pField);
        zASSERT_LE(uMode, zUInt32(zSSyncMode::_Count));
        zASSERT_NE(uMode, zUInt32(zSSyncMode::Disabled));
        if (uMode == zSSyncMode::_Count)
            uMode = m_uDefaultSyncMode;
        zSSyncFieldInfo& rInfo = m_vSyncFields.Add();
        rInfo.m_pField = pField;
        rInfo.m_uMode = uMode;
    }
}

zCStatus zISynchronizable::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.IsLoading() && a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor < 1)
        return zSuccess;
    if (a_rSerializer.Serialize(m_bSyncAllowed, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (a_rSerializer.IsLoading())
    {
        // The list is the loaded one, refreshed against the class as it is now.
        m_vSyncFields.Clear();
        m_bSyncFieldModesRefreshed = false;
    }
    if (!m_bSyncAllowed)
    {
        zASSERT(m_vSyncFields.IsEmpty());
        return zSuccess;
    }
    if (a_rSerializer.Serialize(m_uDefaultSyncMode, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (a_rSerializer.IsSaving())
    {
        zUInt32 uCount = m_vSyncFields.GetLength();
        if (a_rSerializer.Serialize(uCount, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        for (const zSSyncFieldInfo& rInfo : _zItems(m_vSyncFields))
        {
            zUInt32 uFieldId = rInfo.m_pField->GetId();
            zUInt32 uMode = rInfo.m_uMode;
            if (a_rSerializer.Serialize(uFieldId, "").IsFailure() || a_rSerializer.Serialize(uMode, "").IsFailure())
                return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        }
        return zSuccess;
    }
    // A mode out of [0, _Count) from the data would make the default one that
    // no field can take: the default follows the parent then.
    if (m_uDefaultSyncMode > zSSyncMode::Sync)
        m_uDefaultSyncMode = zSSyncMode::Sync;
    zUInt32 uCount = 0;
    if (a_rSerializer.Serialize(uCount, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    // Each entry is read before anything is kept: a count the data does not back
    // ends at the first missing entry.
    for (zUInt32 uIndex = 0; uIndex < uCount; ++uIndex)
    {
        zUInt32 uFieldId = 0xFFFFFFFFu;
        zUInt32 uMode = 0xFFFFFFFFu;
        if (a_rSerializer.Serialize(uFieldId, "").IsFailure() || a_rSerializer.Serialize(uMode, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        // Fields the class no longer has, repeats and modes no field can take
        // are passed over.
        const zIMetaField* pField = GetMetaClass().FindField(uFieldId, true);
        if (pField == nullptr || uMode > zSSyncMode::Sync || _FindSyncField(uFieldId) != nullptr)
            continue;
        zSSyncFieldInfo& rInfo = m_vSyncFields.Add();
        rInfo.m_pField = pField;
        rInfo.m_uMode = uMode;
    }
    RefreshSyncFieldModes();
    return zSuccess;
}
