#include "Basis/zIGameAtom.h"

#include "Kernel/zCTStrLiteral.h"
#include "Serialization/zCSerializationChangeInfo.h"
#include "Serialization/zISerializer.h"

void zIGameAtom::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    // 1.1 added the sync fields.
    a_rMetaClass.SetVersion(1, 1);
}

zIGameAtom::~zIGameAtom()
{
    zASSERT(m_bIsRegistered == false);
}

zCStatus zIGameAtom::Serialize(zISerializer& a_rSerializer)
{
    if (a_rSerializer.IsSaving() || a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor >= 1)
    {
        if (zISynchronizable::Serialize(a_rSerializer).IsFailure())
            return _zAddParentClassErrorLine(a_rSerializer, "zISynchronizable", zCODE_REF);
        return zSuccess;
    }
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    return zSuccess;
}

bool zIGameAtom::HandleSerializationChange(zCSerializationChangeInfo& a_rInfo)
{
    if (a_rInfo.HandleClassNameChange(zCTStrLiteral<char>("zISerializable"), zGetMetaClassName<zISynchronizable>(),
                                      false))
        return true;
    return zISerializable::HandleSerializationChange(a_rInfo);
}

void zIGameAtom::OnGameRegister()
{
    zASSERT(IsGameRegistered() == false);
    if (IsGameRegistered()) [[unlikely]]
        return;
    m_bIsRegistered = true;
    RefreshSyncFieldModes();
}

void zIGameAtom::OnSceneChanged()
{
    zASSERT(IsGameRegistered());
}

void zIGameAtom::OnGameUnregister()
{
    zASSERT(IsGameRegistered());
    m_bIsRegistered = false;
}

void zIGameAtom::GameCheck(zSGameCheck::EType a_eCheck, zCGameReport&) const
{
    zASSERT(m_bIsRegistered);
    if (a_eCheck == zSGameCheck::PreStart)
        zASSERT(m_bIsGameStarted == false);
    else if (a_eCheck == zSGameCheck::PostStart)
        zASSERT(m_bIsGameStarted);
}

void zIGameAtom::GameStart()
{
    zASSERT(IsGameRegistered());
    zASSERT(IsGameStarted() == false);
    if (!IsGameRegistered() || IsGameStarted()) [[unlikely]]
        return;
    m_bIsGameStarted = true;
}

void zIGameAtom::GameStop()
{
    zASSERT(IsGameRegistered());
    zASSERT(IsGameStarted());
    if (!IsGameRegistered() || !IsGameStarted()) [[unlikely]]
        return;
    m_bIsGameStarted = false;
}

void zIGameAtom::GameUpdate(const zSTime&)
{
    zASSERT(IsGameUpdatable());
}
