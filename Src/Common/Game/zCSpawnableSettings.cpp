#include "Game/zCSpawnableSettings.h"

#include "Engine/zCGameObject.h"
#include "Game/zCSpawnData.h"
#include "Kernel/zCTStrLiteral.h"
#include "Serialization/zISerializer.h"

void zCSpawnableSettings::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Spawnable Settings"));
}

zCSpawnableSettings::~zCSpawnableSettings()
{
    const bool bInitEmpty = m_lInitList.GetLength() == 0;
    const bool bSpawnedEmpty = m_lSpawnedList.GetLength() == 0;
    zASSERT_OP_AS(m_lInitList.GetLength(), ==, zUInt(0), "m_lInitList.GetLength()", "0");
    zASSERT_OP_AS(m_lSpawnedList.GetLength(), ==, zUInt(0), "m_lSpawnedList.GetLength()", "0");
    if (!bInitEmpty || !bSpawnedEmpty) [[unlikely]]
    {
        // Past the assertion: the spawnables would outlive the settings they
        // point at, so they go now.
        m_uPoolSize = 0;
        ClearPool();
    }
}

zCStatus zCSpawnableSettings::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    return zSuccess;
}

void zCSpawnableSettings::SetOwner(zCGameObject* a_pOwnerGo)
{
    m_pOwnerGo = a_pOwnerGo;
    SetRelayedOwner(a_pOwnerGo);
}

zCSpawnData* zCSpawnableSettings::CreateSpawnData() const
{
    return new zCSpawnData();
}

void zCSpawnableSettings::ReleaseSpawnables()
{
    ClearPool();
    m_oReleaseSignal.Call(this);
}

zCSpawnable* zCSpawnableSettings::CreateSpawnable()
{
    return new zCSpawnable(*this);
}

zCSpawnable& zCSpawnableSettings::GetPooledSpawnable()
{
    if (m_lInitList.IsNotEmpty())
        return m_lInitList.GetFirstObject();
    zCSpawnable& rSpawnable = _CreateSpawnable();
    m_lInitList.InsertLast(rSpawnable);
    return rSpawnable;
}

void zCSpawnableSettings::SetPoolSize(zUInt32 a_uPoolSize)
{
    m_uPoolSize = a_uPoolSize;
    _UpdatePool();
}

void zCSpawnableSettings::ClearPool()
{
    for (zCSpawnable* pSpawnable = m_lSpawnedList.Begin(); pSpawnable != m_lSpawnedList.End();)
    {
        zCSpawnable* pNext = zCPoolList::Next(pSpawnable);
        pSpawnable->AskDespawn(true);
        pSpawnable = pNext;
    }
    zASSERT_OP_AS(m_lSpawnedList.GetLength(), ==, zUInt(0), "m_lSpawnedList.GetLength()", "0");
    while (m_lInitList.IsNotEmpty())
        _DestroyPooled(m_lInitList.GetFirstObject());
    zASSERT_OP_AS(m_lInitList.GetLength(), ==, zUInt(0), "m_lInitList.GetLength()", "0");
}

void zCSpawnableSettings::_UpdatePool()
{
    const zUInt uTotal = m_lInitList.GetLength() + m_lSpawnedList.GetLength();
    if (uTotal < m_uPoolSize)
    {
        for (zUInt uIndex = uTotal; uIndex < m_uPoolSize; ++uIndex)
            m_lInitList.InsertLast(_CreateSpawnable());
    }
    else if (m_bShrinkPool && uTotal > m_uPoolSize)
    {
        const zUInt uSurplus = uTotal - m_uPoolSize;
        const zUInt uCount = uSurplus < m_lInitList.GetLength() ? uSurplus : m_lInitList.GetLength();
        for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
            _DestroyPooled(m_lInitList.GetLastObject());
    }
}

zCSpawnable& zCSpawnableSettings::_CreateSpawnable()
{
    zCSpawnable& rSpawnable = *CreateSpawnable();
    zASSERT_NOT_NULL(m_pOwnerGo);
    if (m_pOwnerGo != nullptr && m_pOwnerGo->GetScene() != nullptr) [[likely]]
        rSpawnable.SetGameScene(*m_pOwnerGo->GetScene());
    rSpawnable.Initialize();
    return rSpawnable;
}

void zCSpawnableSettings::_DestroyPooled(zCSpawnable& a_rSpawnable)
{
    a_rSpawnable.Terminate();
    m_lInitList.Remove(a_rSpawnable);
    delete &a_rSpawnable;
}
