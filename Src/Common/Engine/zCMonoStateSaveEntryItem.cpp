#include "Engine/zCMonoStateSaveEntryItem.h"

#include "Engine/zCGameObject.h"
#include "Engine/zCMonoStateSaveEntry.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zOwnedObjectSerialization.h"

zCMonoStateSaveEntryItem::zCMonoStateSaveEntryItem()
{
    m_pTarget.Initialize(static_cast<zIGoPtrOwner&>(*this), zSGoPtrContext::Level);
}

zCMonoStateSaveEntryItem::~zCMonoStateSaveEntryItem()
{
    delete m_pState;
}

zCStatus zCMonoStateSaveEntryItem::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    zASSERT_MSG(a_rSerializer.IsSaving() || m_pState == 0, "a_rSerializer.IsSaving() || m_pState == 0");
    if (a_rSerializer.IsLoading() && m_pState != nullptr) [[unlikely]]
    {
        delete m_pState;
        m_pState = nullptr;
    }
    if (m_pTarget.Serialize(a_rSerializer, "").IsFailure() ||
        zSerializeOwnedObject(a_rSerializer, m_pState, *this).IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCMonoStateSaveEntryItem::GetDebugName(zCTString<char>& a_rsOut) const
{
    a_rsOut += m_pTarget.GetTargetName();
}

void zCMonoStateSaveEntryItem::SetEntry(zCMonoStateSaveEntry* a_pEntry)
{
    m_pEntry = a_pEntry;
    SetRelayedOwner(a_pEntry);
}

void zCMonoStateSaveEntryItem::SaveState()
{
    zCGameObject* pTarget = m_pTarget.GetResolved();
    zASSERT_MSG(pTarget != 0, "pTarget != 0");
    if (pTarget == nullptr) [[unlikely]]
        return;
    const zIMetaClass& rType = pTarget->GetGoStateType();
    if (&rType == &zGetMetaClass<void>())
        return;
    if (m_pState != nullptr && m_pState->GetMetaClass().GetId() != rType.GetId())
    {
        delete m_pState;
        m_pState = nullptr;
    }
    if (m_pState == nullptr)
        m_pState = rType.CreateObjectPtrT<zIGoState>();
    if (m_pState != nullptr)
        pTarget->SaveGoState(*m_pState);
}

void zCMonoStateSaveEntryItem::LoadState() const
{
    zCGameObject* pTarget = m_pTarget.GetResolved();
    zASSERT_MSG(pTarget != 0, "pTarget != 0");
    if (pTarget == nullptr) [[unlikely]]
        return;
    if (m_pState == nullptr)
    {
        zLOG_WARN("Cannot load state for '{0}' because it's never been saved", pTarget->GetName());
        return;
    }
    const zIMetaClass& rType = pTarget->GetGoStateType();
    if (&m_pState->GetMetaClass() == &rType)
    {
        pTarget->LoadGoState(*m_pState);
        return;
    }
    zLOG_WARN("Cannot load state for '{0}' because it's a {1} and saved type is a {2}", pTarget->GetName(),
              rType.GetName(), m_pState->GetMetaClass().GetName());
}
