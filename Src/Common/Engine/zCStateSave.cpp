#include "Engine/zCStateSave.h"

#include "Engine/zCGameScene.h"
#include "Engine/zCMonoStateStoreGo.h"
#include "Engine/zCMultiStateStoreGo.h"
#include "Engine/zCStreamedGameLevel.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zOwnedObjectSerialization.h"

namespace
{
using zTMasterCall = zCTCall1<const zCResourceRef&, void>;

constexpr zCTStrLiteral<char> c_sScenePrefix("scene:");

// Resolves the entries' store pointers the first time, and again after the scene
// announced another master level.
template <class t_Entry>
void _RefreshEntries(const zCTVector<t_Entry*>& a_rvpEntries, bool a_bMasterLevelChanged)
{
    for (zUInt uIndex = 0; uIndex < a_rvpEntries.GetLength(); ++uIndex)
    {
        zIGoPtr& rPtr = a_rvpEntries[uIndex]->m_pStore;
        if (!rPtr.IsResolved())
            rPtr._TryToResolve(zSGoPtrResolvingChangeReason::Requested);
        else if (a_bMasterLevelChanged)
            rPtr.SceneChanged();
    }
}

// One new entry for each named store that no entry is resolved to.
template <class t_Entry, class t_Store>
void _AddMissingEntries(zCStateSave& a_rSave, zCTVector<t_Entry*>& a_rvpEntries, zCTNodeList<t_Store, 0>& a_rlStores,
                        const char* a_szUnnamedError)
{
    for (t_Store* pStore = a_rlStores.Begin(); pStore != a_rlStores.End(); pStore = a_rlStores.Next(pStore))
    {
        bool bKnown = false;
        for (zUInt uIndex = 0; !bKnown && uIndex < a_rvpEntries.GetLength(); ++uIndex)
            bKnown = a_rvpEntries[uIndex]->m_pStore.GetResolved() == pStore;
        if (bKnown)
            continue;
        if (pStore->GetName().IsEmpty())
        {
            zLOG_ERROR(a_szUnnamedError);
            continue;
        }
        t_Entry* pEntry = new t_Entry();
        pEntry->SetSave(&a_rSave);
        a_rvpEntries.AddCopy(pEntry);
        pEntry->m_pStore.SetTargetName(zCTString<char>(c_sScenePrefix, pStore->GetName()));
    }
}

template <class t_Entry>
void _DeleteEntries(zCTVector<t_Entry*>& a_rvpEntries)
{
    for (zUInt uIndex = 0; uIndex < a_rvpEntries.GetLength(); ++uIndex)
        delete a_rvpEntries[uIndex];
    a_rvpEntries.Clear();
}
} // namespace

void zCStateSave::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Save state"));
    a_rMetaClass.SetVersion(1, 2);
    zMETA_ATTRIBUTE(112060662, m_vpMultiEntries);
    zMETA_ATTRIBUTE(112482929, m_vpMonoEntries);
}

zCStateSave::~zCStateSave()
{
    zASSERT_MSG(m_pScene == nullptr, "m_pScene == nullptr");
    ClearEntries();
}

void zCStateSave::ClearEntries()
{
    _DeleteEntries(m_vpMultiEntries);
    _DeleteEntries(m_vpMonoEntries);
}

zCStatus zCStateSave::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    zASSERT_MSG(a_rSerializer.IsSaving() || m_vpMultiEntries.IsEmpty(),
                "a_rSerializer.IsSaving() || m_vpMultiEntries.IsEmpty()");
    zASSERT_MSG(a_rSerializer.IsSaving() || m_vpMonoEntries.IsEmpty(),
                "a_rSerializer.IsSaving() || m_vpMonoEntries.IsEmpty()");
    if (zSerializeOwnedObjects(a_rSerializer, m_vpMultiEntries, *this).IsFailure() ||
        zSerializeOwnedObjects(a_rSerializer, m_vpMonoEntries, *this).IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (a_rSerializer.IsLoading() && a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor < 2)
        _DropOldDuplicateMonoEntries(a_rSerializer);
    return zSuccess;
}

void zCStateSave::_DropOldDuplicateMonoEntries(zISerializer& a_rSerializer)
{
    for (zUInt uIndex = m_vpMonoEntries.GetLength(); uIndex-- > 0;)
    {
        const zCMonoStateSaveEntry* pEntry = m_vpMonoEntries[uIndex];
        bool bLaterTwin = false;
        for (zUInt uLater = uIndex + 1; !bLaterTwin && uLater < m_vpMonoEntries.GetLength(); ++uLater)
            bLaterTwin = pEntry == nullptr ||
                         (m_vpMonoEntries[uLater] != nullptr &&
                          m_vpMonoEntries[uLater]->m_pStore.GetTargetName() == pEntry->m_pStore.GetTargetName());
        if (!bLaterTwin)
            continue;
        // It waits for its post-load: the loader frees it afterwards.
        if (pEntry != nullptr)
            a_rSerializer.AddObjectToDeleteAfterPostLoad(*const_cast<zCMonoStateSaveEntry*>(pEntry));
        m_vpMonoEntries.RemoveAt(uIndex);
    }
}

void zCStateSave::OnPostLoad(zISerializerPostLoad& /*a_rSerializer*/)
{
    // A null element can only come from damaged data: nothing would own it.
    for (zUInt uIndex = 0; uIndex < m_vpMultiEntries.GetLength();)
        if (m_vpMultiEntries[uIndex] == nullptr)
            m_vpMultiEntries.RemoveAt(uIndex);
        else
            m_vpMultiEntries[uIndex++]->SetSave(this);
    for (zUInt uIndex = 0; uIndex < m_vpMonoEntries.GetLength();)
        if (m_vpMonoEntries[uIndex] == nullptr)
            m_vpMonoEntries.RemoveAt(uIndex);
        else
            m_vpMonoEntries[uIndex++]->SetSave(this);
}

void zCStateSave::SetScene(zCGameScene& a_rScene)
{
    zASSERT_MSG(m_pScene == nullptr, "m_pScene == nullptr");
    if (m_pScene != nullptr) [[unlikely]]
        return;
    a_rScene.GetMasterLevelRequestedSignal().Add(
        zTMasterCall::FromMethod<&zCStateSave::_OnMasterLevelRequested>(*this));
    m_pScene = &a_rScene;
}

void zCStateSave::ClearScene()
{
    zASSERT_MSG(m_pScene != nullptr, "m_pScene != nullptr");
    if (m_pScene == nullptr) [[unlikely]]
        return;
    m_pScene->GetMasterLevelRequestedSignal().Remove(
        zTMasterCall::FromMethod<&zCStateSave::_OnMasterLevelRequested>(*this));
    m_pScene = nullptr;
}

void zCStateSave::_OnMasterLevelRequested(const zCResourceRef& /*a_rRef*/)
{
    m_bMasterLevelChanged = true;
}

void zCStateSave::SynchroEntriesWithScene()
{
    zASSERT_MSG(m_pScene != 0, "m_pScene != 0");
    if (m_pScene == nullptr) [[unlikely]]
        return;
    _RefreshEntries(m_vpMultiEntries, m_bMasterLevelChanged);
    _AddMissingEntries(*this, m_vpMultiEntries, m_pScene->GetMultiStateStoreGos(),
                       "Found MultiStateStore without name. Entries won't be saved.");
    _RefreshEntries(m_vpMonoEntries, m_bMasterLevelChanged);
    m_bMasterLevelChanged = false;
    _AddMissingEntries(*this, m_vpMonoEntries, m_pScene->GetMonoStateStoreGos(),
                       "Found MonoStateStore without name. Entries won't be saved.");
}

void zCStateSave::SaveStates(const zCTStr<char>& a_sLvlShortName)
{
    for (zUInt uIndex = 0; uIndex < m_vpMultiEntries.GetLength(); ++uIndex)
        if (const auto* pStore =
                static_cast<const zCMultiStateStoreGo*>(m_vpMultiEntries[uIndex]->m_pStore.TestResolve()))
            m_vpMultiEntries[uIndex]->SetStateIndex(pStore->GetCurrentState());
    for (zUInt uIndex = 0; uIndex < m_vpMonoEntries.GetLength(); ++uIndex)
        m_vpMonoEntries[uIndex]->SaveState(a_sLvlShortName);
}

void zCStateSave::LoadStates(const zCTStr<char>& a_sLvlShortName)
{
    for (zUInt uIndex = 0; uIndex < m_vpMultiEntries.GetLength(); ++uIndex)
        if (auto* pStore = static_cast<zCMultiStateStoreGo*>(m_vpMultiEntries[uIndex]->m_pStore.TestResolve()))
        {
            pStore->SetCurrentState(m_vpMultiEntries[uIndex]->GetStateIndex(), true);
        }
    for (zUInt uIndex = 0; uIndex < m_vpMonoEntries.GetLength(); ++uIndex)
        m_vpMonoEntries[uIndex]->LoadState(a_sLvlShortName);
}

void zCStateSave::GameCheck(zCGameReport& a_rReport) const
{
    for (zUInt uIndex = 0; uIndex < m_vpMultiEntries.GetLength(); ++uIndex)
        m_vpMultiEntries[uIndex]->GameCheck(a_rReport);
    for (zUInt uIndex = 0; uIndex < m_vpMonoEntries.GetLength(); ++uIndex)
        m_vpMonoEntries[uIndex]->GameCheck(a_rReport);
}

bool zCStateSave::HasSceneReferences() const
{
    for (zUInt uIndex = 0; uIndex < m_vpMonoEntries.GetLength(); ++uIndex)
        if (m_vpMonoEntries[uIndex]->HasSceneReferences())
            return true;
    return false;
}

zCTBuffer<zCGameObject*> zCStateSave::GetContextGos(const zCTStr<char>& a_sContext) const
{
    zASSERT_MSG(m_pScene != 0, "m_pScene != 0");
    if (m_pScene == nullptr || a_sContext == zIGoPtrOwner::ContextLevel || a_sContext == zIGoPtrOwner::ContextSibling)
        return zCTBuffer<zCGameObject*>();
    if (a_sContext == zIGoPtrOwner::ContextScene)
        return m_pScene->GetGameObjects();
    return m_pScene->GetOtherCtxGameObjects(a_sContext);
}

zCGameObject* zCStateSave::FindGoInContext(const zCTStr<char>& a_sGoName, const zCTStr<char>& a_sContext) const
{
    zASSERT_MSG(m_pScene != 0, "m_pScene != 0");
    if (m_pScene == nullptr || a_sGoName.IsEmpty() || a_sContext == zIGoPtrOwner::ContextLevel ||
        a_sContext == zIGoPtrOwner::ContextSibling)
        return nullptr;
    if (a_sContext == zIGoPtrOwner::ContextScene)
        return m_pScene->FindGameObjectByName(a_sGoName);
    return m_pScene->_ResolveOtherCtxGo(a_sContext, a_sGoName);
}

void zCStateSave::ListContexts(zIGoPtrOwnerContextLister& a_rLister) const
{
    if (m_pScene == nullptr)
        return;
    const zCTNodeList<zCStreamedGameLevel, 0>& rLevels = m_pScene->GetStreamer().GetLevels();
    for (const zCStreamedGameLevel* pLevel = rLevels.Begin(); pLevel != rLevels.End(); pLevel = rLevels.Next(pLevel))
        if (pLevel->m_oIdentifier.m_sShortId.IsNotEmpty())
            a_rLister.AddContext(pLevel->m_oIdentifier.m_sShortId);
}
