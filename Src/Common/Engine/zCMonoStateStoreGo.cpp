#include "Engine/zCMonoStateStoreGo.h"

#include "Basis/zCGameReport.h"
#include "Engine/zCGameScene.h"
#include "Kernel/zLog.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zOwnedObjectSerialization.h"
#include "Serialization/zSTSerialize.h"

void zCMonoStateStoreGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Mono state store"));
    zIGameObject::SetMetaClassCategory(a_rMetaClass, zIGameObject::GetScriptAndStructureCategory());
    a_rMetaClass.SetVersion(1, 1);
}

zCMonoStateStoreGo::~zCMonoStateStoreGo()
{
    for (zUInt uIndex = 0; uIndex < m_vpStoreEntries.GetLength(); ++uIndex)
        delete m_vpStoreEntries[uIndex];
    m_vpStoreEntries.Clear();
}

zCStatus zCMonoStateStoreGo::Serialize(zISerializer& a_rSerializer)
{
    if (zIImmaterialGo::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIImmaterialGo", zCODE_REF);
    if (a_rSerializer.IsLoading())
    {
        for (zUInt uIndex = 0; uIndex < m_vpStoreEntries.GetLength(); ++uIndex)
            delete m_vpStoreEntries[uIndex];
        m_vpStoreEntries.Clear();
    }
    if (zSerializeOwnedObjects(a_rSerializer, m_vpStoreEntries, *this, true).IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (a_rSerializer.IsLoading() && a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor == 0)
    {
        m_sLevelFilter.Clear();
        return zSuccess;
    }
    if (a_rSerializer.Serialize(m_sLevelFilter, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCMonoStateStoreGo::OnPostLoad(zISerializerPostLoad& a_rSerializer)
{
    zIImmaterialGo::OnPostLoad(a_rSerializer);
    for (zUInt uIndex = 0; uIndex < m_vpStoreEntries.GetLength(); ++uIndex)
        if (m_vpStoreEntries[uIndex] != nullptr)
            m_vpStoreEntries[uIndex]->SetOwner(this);
}

void zCMonoStateStoreGo::OnGameRegister()
{
    zIImmaterialGo::OnGameRegister();
    GetScene()->GetMonoStateStoreGos().InsertFirst(*this);
}

void zCMonoStateStoreGo::OnGameUnregister()
{
    GetScene()->GetMonoStateStoreGos().Remove(*this);
    zIImmaterialGo::OnGameUnregister();
}

void zCMonoStateStoreGo::GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport) const
{
    zIImmaterialGo::GameCheck(a_eCheck, a_rReport);
    if (a_eCheck != zSGameCheck::SaveGame || m_sLevelFilter.IsEmpty())
        return;
    const zCTString<char> sPrefix(m_sLevelFilter, zCTStrLiteral<char>(":"));
    for (zUInt uIndex = 0; uIndex < m_vpStoreEntries.GetLength(); ++uIndex)
    {
        const zCTString<char>& sTarget = m_vpStoreEntries[uIndex]->m_pTarget.GetTargetName();
        if (sTarget.StartsWith(sPrefix))
            continue;
        zCGameReportEntry& rEntry = a_rReport.AddEntry(zSGameReportLevel::Error,
                                                       zCTString<char>(zCTStrLiteral<char>("Save entry '"), sTarget,
                                                                       zCTStrLiteral<char>("' do not match filter '"),
                                                                       m_sLevelFilter, zCTStrLiteral<char>("'")),
                                                       zCODE_REF, this);
        rEntry.m_pAtom = const_cast<zCMonoStateStoreGo*>(this);
    }
}

bool zCMonoStateStoreGo::ContainsGo(const zCGameObject& a_rGo) const
{
    for (zUInt uIndex = 0; uIndex < m_vpStoreEntries.GetLength(); ++uIndex)
    {
        const zCMonoStateStoreGoEntry& rEntry = *m_vpStoreEntries[uIndex];
        if (rEntry.GetTargetGoName() == a_rGo.GetName() && rEntry.GetTargetGo() == &a_rGo)
            return true;
    }
    return false;
}

bool zCMonoStateStoreGo::AddGo(zCGameObject& a_rGo)
{
    zASSERT_MSG(ContainsGo(a_rGo) == false, "ContainsGo(a_rGo) == false");
    if (a_rGo.HasLevel() && m_sLevelFilter.IsNotEmpty())
    {
        zASSERT_MSG(a_rGo._HasScene(), "a_rGo._HasScene()");
        zCTString<char> sShortName;
        if (zGetGoLevelShortName(a_rGo, sShortName) && sShortName != m_sLevelFilter)
        {
            zLOG_ERROR("Cannot add go from level {0} to a store restricted to {1}", sShortName, m_sLevelFilter);
            return false;
        }
    }
    zCMonoStateStoreGoEntry* pEntry = new zCMonoStateStoreGoEntry();
    // Resolved in this store's contexts.
    pEntry->SetOwner(this);
    if (!pEntry->SetTargetGo(a_rGo))
    {
        delete pEntry;
        return false;
    }
    m_vpStoreEntries.AddCopy(pEntry);
    return true;
}

void zCMonoStateStoreGo::RemoveGo(zCGameObject& a_rGo)
{
    zASSERT_MSG(ContainsGo(a_rGo), "ContainsGo(a_rGo)");
    for (zUInt uIndex = 0; uIndex < m_vpStoreEntries.GetLength(); ++uIndex)
        if (m_vpStoreEntries[uIndex]->GetTargetGo() == &a_rGo)
        {
            delete m_vpStoreEntries[uIndex];
            m_vpStoreEntries.RemoveAt(uIndex);
            return;
        }
}
