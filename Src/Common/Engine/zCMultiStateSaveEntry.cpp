#include "Engine/zCMultiStateSaveEntry.h"

#include "Engine/zCMultiStateStoreGo.h"
#include "Engine/zCStateSave.h"
#include "Engine/zGameCheckGoPtr.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"

void zCMultiStateSaveEntry::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Progress Entry"));
}

zCMultiStateSaveEntry::zCMultiStateSaveEntry()
{
    m_pStore.Initialize(static_cast<zIGoPtrOwner&>(*this), zSGoPtrContext::_Count);
}

zCStatus zCMultiStateSaveEntry::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (m_pStore.Serialize(a_rSerializer, "").IsFailure() || a_rSerializer.Serialize(m_uStateIndex, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCMultiStateSaveEntry::GetDebugName(zCTString<char>& a_rsOut) const
{
    a_rsOut += m_pStore.GetTargetName();
}

void zCMultiStateSaveEntry::GameCheck(zCGameReport& a_rReport) const
{
    zGameCheckGoPtrNotInScene(m_pStore, zSGameCheck::PreStart, a_rReport, nullptr, zCODE_REF);
}

void zCMultiStateSaveEntry::SetSave(zCStateSave* a_pSave)
{
    m_pSave = a_pSave;
    SetRelayedOwner(a_pSave);
}
