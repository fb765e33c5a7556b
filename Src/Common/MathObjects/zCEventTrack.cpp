#include "MathObjects/zCEventTrack.h"

#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Kernel/zUnits.h"
#include "Math/zMathEditorHelpers.h"
#include "Reflection/zCMetaClassLister.h"
#include "Reflection/zMemberDeclarationRoutines.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zSTSerialize.h"

void zIEventTrackKey::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Event track key"));
    zMETA_ATTRIBUTE(0, m_fTime).SetUnit(g_oUnitSecond);
}

zCStatus zIEventTrackKey::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.Serialize(m_fTime, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "", zCODE_REF);
    return zSuccess;
}

void zIEventTrackKey::GetDebugName(zCTString<char>& a_rsOut) const
{
    a_rsOut += zCTString<char>("{0}s : {1}", m_fTime, GetMetaClass().GetLabel());
}

void zCEventTrackKeyString::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("String key"));
    zMETA_ATTRIBUTE(0, m_sEventName);
}

zCStatus zCEventTrackKeyString::Serialize(zISerializer& a_rSerializer)
{
    if (zIEventTrackKey::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIEventTrackKey", zCODE_REF);
    if (a_rSerializer.Serialize(m_sEventName, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "", zCODE_REF);
    return zSuccess;
}

void zCEventTrackKeyString::GetDebugName(zCTString<char>& a_rsOut) const
{
    a_rsOut += zCTString<char>("{0}s : {1}", m_fTime, m_sEventName);
}

void zCEventTrackKeyString::Trigger(const zIEventTrackParam&) const
{
    zLOG_INFO("Triggered anim key '{0}'", m_sEventName);
}

void zCEventTrack::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Event track"));
    zMETA_ATTRIBUTE(109158496, m_vpKeys).SetLabel(zCTStrLiteral<char>("Keys"));
    __zDeclareProperty<zCEventTrack>(zCODE_REF, 8211, zCTStrLiteral<char>("Ui_GetKeyBaseClassId/Ui_CreateKey"),
                                     &zCEventTrack::Ui_GetKeyBaseClassId, &zCEventTrack::Ui_CreateKey)
        .SetLabel(zCTStrLiteral<char>("Add new"));
}

zCEventTrack::~zCEventTrack()
{
    _ReleaseKeys();
}

void zCEventTrack::_ReleaseKeys()
{
    for (zUInt uIndex = 0; uIndex < m_vpKeys.GetLength(); ++uIndex)
    {
        zIEventTrackKey* pKey = m_vpKeys[uIndex];
        pKey->OnRemovingFromTrack();
        _DestroyKey(pKey);
    }
    m_vpKeys.Clear();
}

zCStatus zCEventTrack::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.IsSaving())
    {
        if (a_rSerializer.SerializeValue(m_vpKeys, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, "", zCODE_REF);
        return zSuccess;
    }
    _ReleaseKeys();
    const zCStatus oStatus = a_rSerializer.SerializeValue(m_vpKeys, "");
    // Slots a failed load did not reach are null; a key named twice would be
    // destroyed twice.
    for (zUInt uIndex = m_vpKeys.GetLength(); uIndex-- > 0;)
    {
        zIEventTrackKey* pKey = m_vpKeys[uIndex];
        bool bKept = pKey != nullptr;
        for (zUInt uEarlier = 0; bKept && uEarlier < uIndex; ++uEarlier)
            bKept = m_vpKeys[uEarlier] != pKey;
        if (!bKept)
            m_vpKeys.RemoveAt(uIndex);
    }
    if (oStatus.IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "", zCODE_REF);
    return zSuccess;
}

void zCEventTrack::_DestroyKey(zIEventTrackKey* a_pKey)
{
    delete a_pKey;
}

void zCEventTrack::AddKey(zIEventTrackKey& a_rKey)
{
    zASSERT(m_vpKeys.Contains(&a_rKey) == false);
    if (m_vpKeys.Contains(&a_rKey)) [[unlikely]]
        return;
    m_vpKeys.AddCopy(&a_rKey);
    a_rKey.OnAddedToTrack();
}

void zCEventTrack::RemoveKey(zIEventTrackKey& a_rKey)
{
    if (!m_vpKeys.Remove(&a_rKey)) [[unlikely]]
    {
        zASSERT(m_vpKeys.Contains(&a_rKey));
        return;
    }
    zASSERT(m_vpKeys.Contains(&a_rKey) == false);
    a_rKey.OnRemovingFromTrack();
    _DestroyKey(&a_rKey);
}

void zCEventTrack::RemoveKeyAt(zUInt a_uIndex)
{
    zASSERT(a_uIndex < m_vpKeys.GetLength());
    if (a_uIndex >= m_vpKeys.GetLength()) [[unlikely]]
        return;
    zIEventTrackKey* pKey = m_vpKeys[a_uIndex];
    pKey->OnRemovingFromTrack();
    _DestroyKey(pKey);
    m_vpKeys.RemoveAt(a_uIndex);
}

void zCEventTrack::NotifyKeysAdded()
{
    for (zUInt uIndex = 0; uIndex < m_vpKeys.GetLength(); ++uIndex)
        m_vpKeys[uIndex]->OnAddedToTrack();
}

void zCEventTrack::NotifyKeysRemoving()
{
    for (zUInt uIndex = 0; uIndex < m_vpKeys.GetLength(); ++uIndex)
        m_vpKeys[uIndex]->OnRemovingFromTrack();
}

void zCEventTrack::Ui_CreateKey(zUInt32 a_uClassId)
{
    const zIMetaClass* pClass = zCMetaClassLister::GrabInstance().TryFindMetaClass(a_uClassId);
    // An abstract key class has no object to create: nothing either.
    if (pClass == nullptr || !pClass->IsKindOf(zIEventTrackKey::MetaClass()) || pClass->IsAbstract())
        return;
    zIEventTrackKey* pKey = pClass->CreateObjectPtrT<zIEventTrackKey>();
    if (pKey == nullptr) [[unlikely]]
        return;
    AddKey(*pKey);
    zCUiEditorControl* pEditor = zCUiEditorControl::GetInstance();
    if (pEditor != nullptr && pEditor->GetCurrentEditTarget() != nullptr)
    {
        pEditor->GetCurrentEditTarget()->SetChanged(true);
        pEditor->GetCurrentEditTarget()->NotifyChange(true);
    }
}

void zCEventTrack::DuplicateKeyAt(zCVariant& a_rvTrack, zUInt a_uIndex)
{
    zCEventTrack& rTrack = a_rvTrack.GrabValue<zCEventTrack>();
    zASSERT(a_uIndex < rTrack.m_vpKeys.GetLength());
    if (a_uIndex >= rTrack.m_vpKeys.GetLength()) [[unlikely]]
        return;
    const zIEventTrackKey& rSource = *rTrack.m_vpKeys[a_uIndex];
    zIEventTrackKey* pKey = rSource.GetMetaClass().CreateObjectPtrT<zIEventTrackKey>();
    if (pKey == nullptr) [[unlikely]]
        return;
    // A failed copy is reported; the new key is added all the same.
    if (zISerializable::CopyValues(*pKey, rSource).IsFailure())
        _zStopError();
    rTrack.AddKey(*pKey);
}

void zCEventTrack::DeleteKeyAt(zCVariant& a_rvTrack, zUInt a_uIndex)
{
    a_rvTrack.GrabValue<zCEventTrack>().RemoveKeyAt(a_uIndex);
}
