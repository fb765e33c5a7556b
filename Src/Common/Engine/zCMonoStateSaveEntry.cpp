#include "Engine/zCMonoStateSaveEntry.h"

#include "Basis/zCGameReport.h"
#include "Engine/zCGameObject.h"
#include "Engine/zCMonoStateStoreGo.h"
#include "Engine/zCStateSave.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zOwnedObjectSerialization.h"

namespace
{
// Names the entry's store in every line logged while an entry captures or applies.
void _zAppendSaveEntryContext(zCTString<char>& a_rsOut, const void* a_pData, const zCContextStackLogContext&)
{
    a_rsOut += static_cast<const zCMonoStateSaveEntry*>(a_pData)->m_pStore.GetTargetName();
}

class zCSaveEntryLogContextScope
{
public:
    explicit zCSaveEntryLogContextScope(const zCMonoStateSaveEntry& a_rEntry)
    {
        zLog::_zLogGetThreadContext().m_oContextStack.Push(&_zAppendSaveEntryContext, &a_rEntry);
    }
    ~zCSaveEntryLogContextScope() { zLog::_zLogGetThreadContext().m_oContextStack.Pop(); }
    zCSaveEntryLogContextScope(const zCSaveEntryLogContextScope&) = delete;
    zCSaveEntryLogContextScope& operator=(const zCSaveEntryLogContextScope&) = delete;
};

bool _IsInLevel(const zIGoPtr& a_rPtr, const zCTStr<char>& a_sLvlShortName)
{
    return a_sLvlShortName.IsEmpty() || a_rPtr.IsContextEqualTo(a_sLvlShortName);
}

constexpr zCTStrLiteral<char> c_sScenePrefix("scene:");
} // namespace

void zCMonoStateSaveEntry::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Store entry"));
    zMETA_ATTRIBUTE(112487809, m_vpItems);
}

zCMonoStateSaveEntry::zCMonoStateSaveEntry()
{
    m_pStore.Initialize(static_cast<zIGoPtrOwner&>(*this), zSGoPtrContext::_Count);
}

zCMonoStateSaveEntry::~zCMonoStateSaveEntry()
{
    for (zUInt uIndex = 0; uIndex < m_vpItems.GetLength(); ++uIndex)
        delete m_vpItems[uIndex];
}

zCStatus zCMonoStateSaveEntry::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    zASSERT_MSG(a_rSerializer.IsSaving() || m_vpItems.IsEmpty(), "a_rSerializer.IsSaving() || m_vpItems.IsEmpty()");
    if (m_pStore.Serialize(a_rSerializer, "").IsFailure() ||
        zSerializeOwnedObjects(a_rSerializer, m_vpItems, *this).IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCMonoStateSaveEntry::OnPostLoad(zISerializerPostLoad& /*a_rSerializer*/)
{
    for (zUInt uIndex = 0; uIndex < m_vpItems.GetLength(); ++uIndex)
        if (m_vpItems[uIndex] != nullptr)
            m_vpItems[uIndex]->SetEntry(this);
}

void zCMonoStateSaveEntry::GetDebugName(zCTString<char>& a_rsOut) const
{
    zUInt uSaved = 0;
    for (zUInt uIndex = 0; uIndex < m_vpItems.GetLength(); ++uIndex)
        if (m_vpItems[uIndex] != nullptr && m_vpItems[uIndex]->HasState())
            ++uSaved;
    a_rsOut += zCTString<char>("{0}: {1}/{2} entries saved", m_pStore.GetTargetName(), uSaved, m_vpItems.GetLength());
}

void zCMonoStateSaveEntry::SetSave(zCStateSave* a_pSave)
{
    m_pSave = a_pSave;
    SetRelayedOwner(a_pSave);
}

zCMonoStateSaveEntryItem& zCMonoStateSaveEntry::_AddItem(const zCTStr<char>& a_sTargetName)
{
    zCMonoStateSaveEntryItem* pItem = new zCMonoStateSaveEntryItem();
    pItem->SetEntry(this);
    m_vpItems.AddCopy(pItem);
    pItem->m_pTarget.SetTargetName(a_sTargetName);
    return *pItem;
}

void zCMonoStateSaveEntry::SaveState(const zCTStr<char>& a_sLvlShortName)
{
    zCSaveEntryLogContextScope oScope(*this);
    zCMonoStateStoreGo* pStore = static_cast<zCMonoStateStoreGo*>(m_pStore.TestResolve());
    if (pStore == nullptr)
        return;
    if (pStore->m_sLevelFilter.IsNotEmpty() && a_sLvlShortName.IsNotEmpty() &&
        pStore->m_sLevelFilter != a_sLvlShortName)
        return;
    for (zUInt uIndex = 0; uIndex < m_vpItems.GetLength(); ++uIndex)
        if (m_vpItems[uIndex] != nullptr)
            m_vpItems[uIndex]->m_pTarget._TryToResolve(zSGoPtrResolvingChangeReason::Requested);
    bool bAny = a_sLvlShortName.IsEmpty();
    for (zUInt uIndex = 0; !bAny && uIndex < pStore->m_vpStoreEntries.GetLength(); ++uIndex)
        bAny = pStore->m_vpStoreEntries[uIndex]->m_pTarget.IsContextEqualTo(a_sLvlShortName);
    for (zUInt uEntry = 0; bAny && uEntry < pStore->m_vpStoreEntries.GetLength(); ++uEntry)
    {
        const zIGoPtr& rStoreTarget = pStore->m_vpStoreEntries[uEntry]->m_pTarget;
        if (!_IsInLevel(rStoreTarget, a_sLvlShortName))
            continue;
        zCGameObject* pGo = rStoreTarget.TestResolve();
        if (pGo == nullptr)
        {
            if (a_sLvlShortName.IsNotEmpty())
                zLOG_WARN("Object {0} not found, but restricted context is {1}. (Save {2})",
                          rStoreTarget.GetTargetName(), a_sLvlShortName, m_pStore.GetTargetName());
            continue;
        }
        zCMonoStateSaveEntryItem* pItem = nullptr;
        for (zUInt uIndex = 0; pItem == nullptr && uIndex < m_vpItems.GetLength(); ++uIndex)
            if (m_vpItems[uIndex] != nullptr && m_vpItems[uIndex]->m_pTarget.GetResolved() == pGo)
                pItem = m_vpItems[uIndex];
        if (pItem == nullptr)
        {
            pItem = &_AddItem(rStoreTarget.GetTargetName());
            pItem->m_pTarget._TryToResolve(zSGoPtrResolvingChangeReason::Requested);
            // The name found the store's object; another namesake would be the
            // wrong one to capture.
            if (pItem->m_pTarget.GetResolved() != pGo)
                continue;
        }
        pItem->SaveState();
    }
    for (zUInt uIndex = 0; uIndex < m_vpItems.GetLength(); ++uIndex)
        if (m_vpItems[uIndex] != nullptr)
            m_vpItems[uIndex]->m_pTarget.Unresolve();
}

void zCMonoStateSaveEntry::LoadState(const zCTStr<char>& a_sLvlShortName)
{
    zCSaveEntryLogContextScope oScope(*this);
    const zUInt uCount = m_vpItems.GetLength();
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
    {
        zCMonoStateSaveEntryItem* pItem = m_vpItems[uIndex];
        if (pItem == nullptr)
            continue;
        if (pItem->m_pTarget._TryToResolve(zSGoPtrResolvingChangeReason::Requested) != nullptr &&
            _IsInLevel(pItem->m_pTarget, a_sLvlShortName))
            pItem->LoadState();
        pItem->m_pTarget.Unresolve();
    }
}

void zCMonoStateSaveEntry::_RemoveUnusedEntriesFromSave(const zCMonoStateStoreGo& a_rStore,
                                                        const zCTStr<char>& a_sLvlShortName)
{
    zASSERT_MSG(a_sLvlShortName.IsNotEmpty(), "a_sLvlShortName.IsNotEmpty()");
    if (a_sLvlShortName.IsEmpty()) [[unlikely]]
        return;
    for (zUInt uIndex = 0; uIndex < m_vpItems.GetLength();)
    {
        zCMonoStateSaveEntryItem* pItem = m_vpItems[uIndex];
        bool bUsed = pItem == nullptr || !pItem->m_pTarget.IsContextEqualTo(a_sLvlShortName);
        for (zUInt uEntry = 0; !bUsed && uEntry < a_rStore.m_vpStoreEntries.GetLength(); ++uEntry)
        {
            const zIGoPtr& rStoreTarget = a_rStore.m_vpStoreEntries[uEntry]->m_pTarget;
            bUsed = rStoreTarget.IsContextEqualTo(a_sLvlShortName) &&
                    rStoreTarget.GetTargetName() == pItem->m_pTarget.GetTargetName();
        }
        if (bUsed)
        {
            ++uIndex;
            continue;
        }
        delete pItem;
        m_vpItems.RemoveAt(uIndex);
    }
}

bool zCMonoStateSaveEntry::HasSceneReferences() const
{
    for (zUInt uIndex = 0; uIndex < m_vpItems.GetLength(); ++uIndex)
        if (m_vpItems[uIndex] != nullptr && m_vpItems[uIndex]->m_pTarget.GetTargetName().StartsWith(c_sScenePrefix))
            return true;
    return false;
}

void zCMonoStateSaveEntry::GameCheck(zCGameReport& a_rReport) const
{
    if (HasSceneReferences())
        a_rReport.AddEntry(zSGameReportLevel::Error,
                           zCTString<char>("Found scene references in {0}", m_pStore.GetTargetName()), zCODE_REF,
                           nullptr);
    const zCMonoStateStoreGo* pStore = static_cast<zCMonoStateStoreGo*>(m_pStore.TestResolve());
    if (pStore == nullptr)
        return;
    for (zUInt uEntry = 0; uEntry < pStore->m_vpStoreEntries.GetLength(); ++uEntry)
    {
        const zIGoPtr& rStoreTarget = pStore->m_vpStoreEntries[uEntry]->m_pTarget;
        if (rStoreTarget.TestResolve() == nullptr)
            continue;
        bool bFound = false;
        for (zUInt uIndex = 0; !bFound && uIndex < m_vpItems.GetLength(); ++uIndex)
            bFound = m_vpItems[uIndex] != nullptr &&
                     m_vpItems[uIndex]->m_pTarget.GetTargetName() == rStoreTarget.GetTargetName();
        if (!bFound)
            a_rReport.AddEntry(zSGameReportLevel::Info,
                               zCTString<char>("Save misses entry for {0} of {1}", rStoreTarget.GetTargetName(),
                                               m_pStore.GetTargetName()),
                               zCODE_REF, nullptr);
    }
}
