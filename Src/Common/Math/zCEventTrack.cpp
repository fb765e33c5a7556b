#include "Math/zCEventTrack.h"

#include "Kernel/zLog.h"
#include "Math/zMathEditorHelpers.h"

namespace
{
// The event-track classes as the class registry will know them: id, display name,
// whether the class is a key, and how to create one (none for abstract classes).
// Ui_CreateKey and the key base's debug name look classes up here until the
// registry answers.
struct zSEventTrackClass
{
    zUInt32 m_uId;
    const char* m_szDisplayName;
    bool m_bIsKey;
    zIEventTrackKey* (*m_pfCreate)();
};

const zSEventTrackClass c_aEventTrackClasses[] = {
    {zIEventTrackKey::c_uClassId, "Event track key", true, nullptr},
    {zCEventTrackKeyString::c_uClassId, "String key", true,
     []() -> zIEventTrackKey* { return new zCEventTrackKeyString; }},
    {zCEventTrack::c_uClassId, "Event track", false, nullptr},
};

const zSEventTrackClass* _FindClass(zUInt32 a_uClassId)
{
    for (const zSEventTrackClass& rClass : c_aEventTrackClasses)
        if (rClass.m_uId == a_uClassId)
            return &rClass;
    return nullptr;
}
} // namespace

zCTString<char> zIEventTrackKey::GetDebugName() const
{
    const zSEventTrackClass* pClass = _FindClass(GetMetaClassId());
    return zStringFormat("{0}s : {1}", m_fTime, pClass != nullptr ? pClass->m_szDisplayName : "");
}

zCTString<char> zCEventTrackKeyString::GetDebugName() const
{
    return zStringFormat("{0}s : {1}", m_fTime, m_sEventName);
}

void zCEventTrackKeyString::Trigger(const zIEventTrackParam&) const
{
    zLOG_INFO("Triggered anim key '{0}'", m_sEventName);
}

zCEventTrack::~zCEventTrack()
{
    for (zUInt uIndex = 0; uIndex < m_vpKeys.GetLength(); ++uIndex)
    {
        zIEventTrackKey* pKey = m_vpKeys[uIndex];
        pKey->OnRemovingFromTrack();
        _DestroyKey(pKey);
    }
    m_vpKeys.Clear();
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
    const zSEventTrackClass* pClass = _FindClass(a_uClassId);
    if (pClass == nullptr || !pClass->m_bIsKey || pClass->m_pfCreate == nullptr)
        return;
    AddKey(*pClass->m_pfCreate());
    zCUiEditorControl* pEditor = zCUiEditorControl::GetInstance();
    if (pEditor != nullptr && pEditor->GetCurrentEditTarget() != nullptr)
    {
        pEditor->GetCurrentEditTarget()->SetChanged(true);
        pEditor->GetCurrentEditTarget()->NotifyChange(true);
    }
}
