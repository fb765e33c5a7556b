#include "Engine/zCGameStreamer.h"

#include "Engine/zCGameScene.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Kernel/zLogChannels.h"
#include "Kernel/zPlatform.h"
#include "Resource/zCLibraryManager.h"

namespace
{
zCTString<char> _RefText(const zCResourceRef& a_rRef)
{
    return zCTString<char>("{0}", a_rRef);
}

bool _IsSameRef(const zCResourceRef& a_rRef1, const zCResourceRef& a_rRef2)
{
    return a_rRef1 == a_rRef2;
}
} // namespace

zCStreamerLoadContext::zCStreamerLoadContext(zCGameStreamer& a_rStreamer) : m_pStreamer(&a_rStreamer)
{
    zCStreamerLoadContext* pThis = this;
    a_rStreamer.m_vpLoadContexts.AddCopy(pThis);
}

zCStreamerLoadContext::~zCStreamerLoadContext()
{
    zASSERT(m_vLevelsToAddToScene.IsEmpty());
    zASSERT(m_vLevelsToRemoveFromToScene.IsEmpty());
    zCStreamerLoadContext* pThis = this;
    m_pStreamer->m_vpLoadContexts.Remove(pThis);
}

void zCStreamerLoadContext::RegisterLevelToRemove(zCStreamedGameLevel& a_rLevel)
{
    zCStreamedGameLevel* pLevel = &a_rLevel;
    zASSERT(m_vLevelsToRemoveFromToScene.Contains(&a_rLevel) == false);
    if (m_vLevelsToRemoveFromToScene.Contains(pLevel)) [[unlikely]]
        return;
    m_vLevelsToRemoveFromToScene.AddCopy(pLevel);
}

void zCStreamerLoadContext::ClearPendingSceneActions()
{
    m_vLevelsToAddToScene.Clear();
    m_vLevelsToRemoveFromToScene.Clear();
}

zCStreamedGameLevel* zCStreamerLoadContext::FindOnLoadStack(const zCResourceRef& a_rRef) const
{
    for (zUInt uIndex = 0; uIndex < m_vLoadStack.GetLength(); ++uIndex)
        if (_IsSameRef(m_vLoadStack[uIndex]->m_rrRequired, a_rRef))
            return m_vLoadStack[uIndex];
    return nullptr;
}

zCGameStreamer::zCGameStreamer() : m_oRscRequest(zCRscRequest::InstallAfterLoad)
{
}

zCGameStreamer::~zCGameStreamer()
{
    zASSERT(m_lLevels.IsEmpty());
    zASSERT(m_vRequiredMasters.IsEmpty());
    // A record left listed here would keep a link into this list; what is left
    // is taken out of the scene and destroyed rather than leaked.
    while (m_lLevels.IsNotEmpty())
    {
        zCStreamedGameLevel* pLevel = &m_lLevels.GetFirstObject();
        m_lLevels.Remove(*pLevel);
        _DestroyLevel(pLevel);
    }
}

void zCGameStreamer::SetScene(zCGameScene& a_rScene)
{
    zASSERT(m_lLevels.IsEmpty());
    m_pScene = &a_rScene;
}

bool zCGameStreamer::_IsListed(const zCStreamedGameLevel& a_rLevel) const
{
    return static_cast<const zCTNodeListNode<zCStreamedGameLevel, 0>&>(a_rLevel).IsInList() &&
           m_lLevels.Contains(a_rLevel);
}

bool zCGameStreamer::_HasGame() const
{
    return m_pScene != nullptr && m_pScene->GetGame() != nullptr;
}

zCStreamedGameLevel* zCGameStreamer::FindStreamedLevel(const zCResourceRef& a_rRef) const
{
    for (zCStreamedGameLevel* pLevel = m_lLevels.Begin(); pLevel != m_lLevels.End(); pLevel = m_lLevels.Next(pLevel))
        if (_IsSameRef(pLevel->m_rrRequired, a_rRef))
            return pLevel;
    return nullptr;
}

zCStreamedGameLevel* zCGameStreamer::FindStreamedLevel(const zCGameLevel& a_rLevel) const
{
    return FindStreamedLevelByLevel(&a_rLevel);
}

zCStreamedGameLevel* zCGameStreamer::FindStreamedLevelByLevel(const zCGameLevel* a_pLevel) const
{
    for (zCStreamedGameLevel* pLevel = m_lLevels.Begin(); pLevel != m_lLevels.End(); pLevel = m_lLevels.Next(pLevel))
        if (&pLevel->m_oLevel == a_pLevel)
            return pLevel;
    return nullptr;
}

zCStreamedGameLevel* zCGameStreamer::FindStreamedLevelByShortName(const zCTStr<char>& a_sShortName) const
{
    for (zCStreamedGameLevel* pLevel = m_lLevels.Begin(); pLevel != m_lLevels.End(); pLevel = m_lLevels.Next(pLevel))
        if (pLevel->m_oIdentifier.m_sShortId == a_sShortName)
            return pLevel;
    return nullptr;
}

zCGameLevel* zCGameStreamer::FindLevelFromShortName(const zCTStr<char>& a_sShortName) const
{
    zASSERT_MSG(a_sShortName.IsNotEmpty(), "a_sShortName.IsNotEmpty()");
    if (a_sShortName.IsEmpty()) [[unlikely]]
        return nullptr;
    zCStreamedGameLevel* pLevel = FindStreamedLevelByShortName(a_sShortName);
    return pLevel != nullptr ? &pLevel->m_oLevel : nullptr;
}

bool zCGameStreamer::GetLevelPathWithoutExtension(const zCGameLevel& a_rLevel, zCTString<char>& a_rsOut) const
{
    const zCStreamedGameLevel* pLevel = FindStreamedLevelByLevel(&a_rLevel);
    if (pLevel == nullptr)
        return false;
    const zCTStr<char>& rsStream = pLevel->m_rrStream.GetStreamId();
    const zUInt uDot = rsStream.FindFirstIndex('.');
    a_rsOut = zCTStr<char>(rsStream.GetBuffer(), uDot == zCt::uMax ? rsStream.GetLength() : uDot, 0, 1);
    return true;
}

bool zCGameStreamer::GetLevelShortName(const zCGameLevel* a_pLevel, zCTString<char>& a_rsOut) const
{
    const zCStreamedGameLevel* pLevel = FindStreamedLevelByLevel(a_pLevel);
    if (pLevel == nullptr)
        return false;
    a_rsOut = pLevel->m_oIdentifier.m_sShortId;
    return a_rsOut.IsNotEmpty();
}

void zCGameStreamer::_DestroyLevel(zCStreamedGameLevel* a_pLevel)
{
    // A record is never destroyed with its level in a scene.
    if (zCGameScene* pScene = a_pLevel->m_oLevel.GetRegisteredScene())
        pScene->RemoveLevel(a_pLevel->m_oLevel);
    delete a_pLevel;
}

zCStatus zCGameStreamer::_LoadLevel(const zCResourceRef& a_rRef, zCStreamedGameLevel*& a_rpLevel, bool a_bLoadSiblings,
                                    bool a_bFromMaster, const zCRscRequest& a_rRequest, zCStreamerLoadContext& a_rCtx)
{
    zASSERT_MSG(a_rRef.IsRefEmpty() == false, "a_rRef.IsRefEmpty() == false");
    a_rpLevel = FindStreamedLevel(a_rRef);
    // A record being walked closes a cycle, also before it is listed.
    zCStreamedGameLevel* pOnStack = a_rpLevel;
    if (pOnStack == nullptr || !a_rCtx.m_vLoadStack.Contains(pOnStack))
        pOnStack = a_rCtx.FindOnLoadStack(a_rRef);
    if (pOnStack != nullptr)
    {
        zLOG_ERROR("Circular dependencies found. Skipping '{0}' loading.", a_rRef);
        for (zUInt uIndex = 0; uIndex < a_rCtx.m_vLoadStack.GetLength(); ++uIndex)
            zLOG_ERROR("    Load stack: '{0}'", a_rCtx.m_vLoadStack[uIndex]->m_rrRequired);
        a_rpLevel = pOnStack;
        return zSuccess;
    }

    bool bCreated = false;
    zCStreamedGameLevel* pLevel = a_rpLevel;
    if (pLevel == nullptr)
    {
        pLevel = new zCStreamedGameLevel();
        if (pLevel->LoadFromResource(a_rRef, a_rRequest).IsFailure())
        {
            delete pLevel;
            a_rpLevel = nullptr;
            return _zAddErrorLine(zCODE_REF, zCTString<char>("Level '{0}' cannot be loaded", a_rRef));
        }
        bCreated = true;
    }
    a_rpLevel = pLevel;
    a_rCtx.m_vLoadStack.AddCopy(pLevel);

    auto Fail = [&](const zCTString<char>& a_rsLine)
    {
        a_rCtx.m_vLoadStack.RemoveAt(a_rCtx.m_vLoadStack.GetLength() - 1);
        if (bCreated)
            delete pLevel;
        a_rpLevel = nullptr;
        return _zAddErrorLine(zCODE_REF, a_rsLine);
    };

    const zCTString<char> sRef(_RefText(a_rRef));
    if (a_bLoadSiblings && _LoadLevelSiblings(*pLevel, a_rRequest, a_rCtx).IsFailure())
    {
        if (!m_bIgnoreLoadErrors)
            return Fail(zCTString<char>("Some level {0} siblings cannot be loaded", sRef));
        _zStopError();
        zLOG_ERROR("Some level {0} siblings cannot be loaded. Error ignored.", sRef);
    }
    if (_LoadLevelDependencies(*pLevel, a_bFromMaster, a_rRequest, a_rCtx).IsFailure())
    {
        if (!m_bIgnoreLoadErrors)
        {
            // The dependencies took back their own counts; the siblings are
            // released here.
            if (a_bLoadSiblings)
                _DecLevelSiblingRefs(*pLevel, a_rCtx);
            return Fail(zCTString<char>("Some level {0} dependencies cannot be loaded", sRef));
        }
        _zStopError();
        zLOG_ERROR("Some level {0} dependencies cannot be loaded. Error ignored.", sRef);
    }
    a_rCtx.m_vLoadStack.RemoveAt(a_rCtx.m_vLoadStack.GetLength() - 1);
    if (bCreated)
    {
        zCStreamedGameLevel* pAdded = pLevel;
        a_rCtx.m_vLevelsToAddToScene.AddCopy(pAdded);
        _AddLevel(*pLevel);
    }
    return zSuccess;
}

zCStatus zCGameStreamer::_LoadLevelLinks(zCStreamedGameLevel& a_rLevel, bool a_bDependencies, bool a_bFromMaster,
                                         const zCRscRequest& a_rRequest, zCStreamerLoadContext& a_rCtx)
{
    zASSERT_MSG(m_pScene != nullptr, "m_pScene != 0");
    const zCGameLevelLinkVector& rvLinks = a_bDependencies ? a_rLevel.GetDependencyLinks() : a_rLevel.GetSiblingLinks();
    const zUInt uCount = rvLinks.GetLength();
    // Which links this walk counted, so that a failure takes back exactly those.
    zCTVector<zCStreamedGameLevel*> vpCounted;
    zUInt uFailed = 0;
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
    {
        const zCGameLevelLink& rLink = rvLinks[uIndex];
        if (!rLink.HasFlag(m_uLinkMask))
            continue;
        if (rLink.m_oRef.IsRefEmpty())
        {
            zLOG_WARN("Empty link {0}/{1} of level {2} skipped", uIndex, uCount, a_rLevel.GetText());
            continue;
        }
        zCStreamedGameLevel* pTarget = nullptr;
        const zCStatus oStatus = a_bDependencies
                                     ? _LoadLevel(rLink.m_oRef, pTarget, true, a_bFromMaster, a_rRequest, a_rCtx)
                                     : _LoadLevel(rLink.m_oRef, pTarget, false, false, a_rRequest, a_rCtx);
        if (oStatus.IsSuccess() && pTarget != nullptr)
        {
            if (a_bDependencies)
                pTarget->IncDependenciesCount(a_bFromMaster);
            else
                pTarget->IncSiblingsCount();
            vpCounted.AddCopy(pTarget);
            continue;
        }
        ++uFailed;
        if (a_bDependencies)
            zLOG_ERROR("Error loading dependency {0}/{1} {2}", uIndex, uCount, rLink.m_oRef);
        else
            zLOG_ERROR("Error loading sibling {0}/{1} {2}", uIndex, uCount, rLink.m_oRef);
        _zStopError();
    }
    if (uFailed == 0)
        return zSuccess;
    if (!m_bIgnoreLoadErrors)
        for (zUInt uIndex = vpCounted.GetLength(); uIndex-- > 0;)
            _ReleaseLink(*vpCounted[uIndex], a_bDependencies, a_bFromMaster, a_rCtx);
    if (a_bDependencies)
        return _zStartError(zCODE_REF, zCTString<char>("{0}/{1} dependencies failed", uFailed, uCount));
    return _zStartError(zCODE_REF, zCTString<char>("{0}/{1} siblings failed", uFailed, uCount));
}

void zCGameStreamer::_AddLevel(zCStreamedGameLevel& a_rLevel)
{
    zASSERT_MSG(m_pScene != nullptr, "m_pScene != 0");
    m_lLevels.InsertFirst(a_rLevel);
}

zCStatus zCGameStreamer::AddMasterLevel(const zCResourceRef& a_rrLevel, zCStreamedGameLevel*& a_rpLevel,
                                        bool a_bPostRegister)
{
    zASSERT_MSG(_HasGame(), "GetScene()._HasGame()");
    zASSERT_MSG(m_vRequiredMasters.Contains(a_rrLevel) == false, "m_vRequiredMasters.Contains(a_rrLevel) == false");
    a_rpLevel = nullptr;
    if (!_HasGame() || m_vRequiredMasters.Contains(a_rrLevel) || a_rrLevel.IsRefEmpty()) [[unlikely]]
        return _zStartError(zCODE_REF, zCTString<char>("Master level {0} cannot be loaded", a_rrLevel));
    zPlatform::NotifyProcessBegin(-3.4028235e38f);
    zCStatus oStatus = zSuccess;
    {
        zCStreamerLoadContext oLoadContext(*this);
        if (_LoadLevel(a_rrLevel, a_rpLevel, true, true, m_oRscRequest, oLoadContext).IsSuccess() &&
            a_rpLevel != nullptr)
        {
            zASSERT_MSG(oLoadContext.m_vLoadStack.IsEmpty(), "oLoadContext.m_vLoadStack.IsEmpty()");
            {
                _zCLevelLogPrefixAppendScope oScope(a_rpLevel->m_oLevel);
                m_vRequiredMasters.AddCopy(a_rrLevel);
                a_rpLevel->IncMasterCount();
                _ProcessPendingSceneActions(oLoadContext);
            }
            if (a_bPostRegister)
                zCGameObject::PostRegisterSceneObjects(*m_pScene);
        }
        else
        {
            // The levels the roll-back unlisted are destroyed with the rest of
            // the context's work: none stays behind, in the scene or out of it.
            _ApplyAfterFailure(oLoadContext);
            oStatus = _zAddErrorLine(zCODE_REF, zCTString<char>("Master level {0} cannot be loaded", a_rrLevel));
            a_rpLevel = nullptr;
        }
    }
    zPlatform::NotifyProcessEnd();
    return oStatus;
}

void zCGameStreamer::RemoveMasterLevel(const zCResourceRef& a_rrLevel, bool)
{
    zCStreamedGameLevel* pLevel = FindStreamedLevel(a_rrLevel);
    if (pLevel != nullptr)
    {
        m_vRequiredMasters.Remove(pLevel->m_rrRequired);
        _RemoveInternalLevel(*pLevel);
        return;
    }
    _zStartError(zCODE_REF, zCTString<char>("Game streamer could not find master level '{0}'", a_rrLevel));
    zCTString<char> sPath;
    a_rrLevel.GetSourceFilePath(sPath, false);
    _zAddErrorLine(zCODE_REF, zCTString<char>("Could not remove master '{0}'", sPath));
    _zStopError();
}

void zCGameStreamer::RemoveMasterLevel(zCStreamedGameLevel& a_rLevel)
{
    m_vRequiredMasters.Remove(a_rLevel.m_rrRequired);
    _RemoveInternalLevel(a_rLevel);
}

zCStatus zCGameStreamer::ReplaceMasterLevels(const zCTBuffer<zCResourceRef>& a_rMasters, bool a_bPurgeResources)
{
    ++m_uBatchDepth;
    const zCTVector<zCResourceRef> vOldMasters(m_vRequiredMasters);
    for (zUInt uIndex = 0; uIndex < vOldMasters.GetLength(); ++uIndex)
        if (!a_rMasters.Contains(vOldMasters[uIndex]))
        {
            // A recorded master that is not listed cannot be released: its record
            // goes, so that the list of masters never keeps a dead entry.
            if (FindStreamedLevel(vOldMasters[uIndex]) == nullptr)
                m_vRequiredMasters.Remove(vOldMasters[uIndex]);
            RemoveMasterLevel(vOldMasters[uIndex]);
        }
    if (a_bPurgeResources && zCLibraryManager::HasSingle())
        zCLibraryManager::GetSingle().FlushUnusedResources();
    for (zUInt uIndex = 0; uIndex < a_rMasters.GetLength(); ++uIndex)
    {
        if (vOldMasters.Contains(a_rMasters[uIndex]))
            continue;
        zCStreamedGameLevel* pLevel = nullptr;
        if (AddMasterLevel(a_rMasters[uIndex], pLevel, false).IsFailure())
        {
            _zAddErrorLine(zCODE_REF, zCTString<char>("Cannot load master {0}", a_rMasters[uIndex]));
            --m_uBatchDepth;
            return zFailure;
        }
    }
    _EndOfBatch();
    --m_uBatchDepth;
    return zSuccess;
}

zCStatus zCGameStreamer::ReplaceMasterLevel(const zCResourceRef& a_rrLevel, bool a_bPurgeResources)
{
    zCTVector<zCResourceRef> vMasters;
    vMasters.AddCopy(a_rrLevel);
    return ReplaceMasterLevels(vMasters, a_bPurgeResources);
}

void zCGameStreamer::RemoveAllMasterLevels()
{
    while (m_vRequiredMasters.IsNotEmpty())
    {
        const zCResourceRef oFirst(m_vRequiredMasters[0]);
        const zUInt uLength = m_vRequiredMasters.GetLength();
        RemoveMasterLevel(oFirst);
        // A master that could not be found stays recorded: drop it, or this
        // would never end.
        if (m_vRequiredMasters.GetLength() == uLength)
            m_vRequiredMasters.RemoveAt(0);
    }
}

void zCGameStreamer::RemoveLastMasterLevel()
{
    if (m_vRequiredMasters.IsEmpty())
        return;
    const zCResourceRef oLast(m_vRequiredMasters.GetLast());
    RemoveMasterLevel(oLast);
}

zCStatus zCGameStreamer::AddInternalMasterLevel(const zCResourceRef& a_rrLevel, zIReadBinaryStream& a_rStream,
                                                zCStreamedGameLevel*& a_rpLevel)
{
    zASSERT_MSG(m_vRequiredMasters.Contains(a_rrLevel) == false, "m_vRequiredMasters.Contains(a_rrLevel) == false");
    a_rpLevel = nullptr;
    zCStreamedGameLevel* pLevel = new zCStreamedGameLevel();
    if (pLevel->LoadFromBinaryStream(a_rrLevel, a_rStream).IsFailure())
    {
        delete pLevel;
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Level {0} cannot be loaded", a_rrLevel));
    }
    if (_AddInternalLevel(*pLevel).IsFailure())
    {
        delete pLevel;
        return _zAddErrorLine(zCODE_REF, "Cannot load level");
    }
    m_vRequiredMasters.AddCopy(a_rrLevel);
    a_rpLevel = pLevel;
    return zSuccess;
}

zCStreamedGameLevel* zCGameStreamer::AddEmptyMasterLevel()
{
    zCStreamedGameLevel* pLevel = new zCStreamedGameLevel();
    _AddLevel(*pLevel);
    m_vRequiredMasters.AddCopy(pLevel->m_rrRequired);
    pLevel->IncMasterCount();
    zCStreamerLoadContext oLoadContext(*this);
    oLoadContext.m_vLevelsToAddToScene.AddCopy(pLevel);
    _ProcessPendingSceneActions(oLoadContext);
    return pLevel;
}

zCStatus zCGameStreamer::AddManualLevel(const zCResourceRef& a_rrLevel, zCStreamedGameLevel*& a_rpLevel, bool)
{
    zASSERT_MSG(_HasGame(), "GetScene()._HasGame()");
    a_rpLevel = nullptr;
    zCStreamedGameLevel* pLevel = new zCStreamedGameLevel();
    pLevel->m_rrRequired = a_rrLevel;
    pLevel->m_rrStream = a_rrLevel;
    zCStatus oStatus = zSuccess;
    if (pLevel->m_rrStream.IsRefEmpty())
        oStatus = _zStartError(zCODE_REF, zCTString<char>("Invalid required resource ref {}", a_rrLevel));
    else
    {
        // The record keeps its stream until it goes.
        pLevel->m_rrStream.LoadAlways();
        oStatus = pLevel->LoadFromGameStream();
    }
    if (oStatus.IsFailure())
    {
        delete pLevel;
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Level {0} cannot be loaded", a_rrLevel));
    }
    if (_AddInternalLevel(*pLevel).IsFailure())
    {
        delete pLevel;
        return _zAddErrorLine(zCODE_REF, "Cannot load level");
    }
    a_rpLevel = pLevel;
    return zSuccess;
}

zCStatus zCGameStreamer::AddManualLevelIfNotExist(const zCResourceRef& a_rrLevel, zCStreamedGameLevel*& a_rpLevel,
                                                  bool a_bUnused)
{
    a_rpLevel = FindStreamedLevel(a_rrLevel);
    if (a_rpLevel == nullptr)
        return AddManualLevel(a_rrLevel, a_rpLevel, a_bUnused);
    zCStreamerLoadContext oLoadContext(*this);
    oLoadContext.m_vLoadStack.AddCopy(a_rpLevel);
    zCStatus oStatus = zSuccess;
    if (_LoadLevelDependencies(*a_rpLevel, true, m_oRscRequest, oLoadContext).IsFailure())
        oStatus = _zAddErrorLine(zCODE_REF, zCTString<char>("Level {0} dependencies cannot be loaded", a_rrLevel));
    else if (_LoadLevelSiblings(*a_rpLevel, m_oRscRequest, oLoadContext).IsFailure())
    {
        _DecLevelDependencyRefs(*a_rpLevel, true, oLoadContext);
        oStatus = _zAddErrorLine(zCODE_REF, zCTString<char>("Level {0} siblings cannot be loaded", a_rrLevel));
    }
    else
        a_rpLevel->IncMasterCount();
    oLoadContext.m_vLoadStack.Clear();
    // Levels a link listed for the first time, or a roll-back unlisted, are
    // handed over rather than left pending.
    if (oStatus.IsFailure())
        _ApplyAfterFailure(oLoadContext);
    else
        _ProcessPendingSceneActions(oLoadContext);
    return oStatus;
}

zCStatus zCGameStreamer::_AddInternalLevel(zCStreamedGameLevel& a_rLevel)
{
    zASSERT_MSG(_HasGame(), "GetScene()._HasGame()");
    if (g_oLogChannelGameStreamer.IsActive())
        zLOG_CHANNEL(g_oLogChannelGameStreamer, zSLogLevel::Info, "Streamer : AddInternalLevel {}",
                     static_cast<const zCResourceRef&>(a_rLevel.m_rrStream));
    zCStreamerLoadContext oLoadContext(*this);
    oLoadContext.m_vLoadStack.AddCopy(&a_rLevel);
    const zCTString<char> sRef(_RefText(a_rLevel.m_rrRequired));
    zCStatus oStatus = zSuccess;
    if (_LoadLevelSiblings(a_rLevel, m_oRscRequest, oLoadContext).IsFailure())
    {
        if (!m_bIgnoreLoadErrors)
            oStatus = _zAddErrorLine(zCODE_REF, zCTString<char>("Level {0} siblings cannot be loaded", sRef));
        else
        {
            _zStopError();
            zLOG_ERROR("Some level {0} siblings cannot be loaded. Ignoring.", sRef);
        }
    }
    if (oStatus.IsSuccess() && _LoadLevelDependencies(a_rLevel, true, m_oRscRequest, oLoadContext).IsFailure())
    {
        if (!m_bIgnoreLoadErrors)
        {
            _DecLevelSiblingRefs(a_rLevel, oLoadContext);
            if (!_IsListed(a_rLevel))
                _zAddErrorLine(zCODE_REF, zCTString<char>("Removing a level not in list : {0}", a_rLevel.GetText()));
            else if (!a_rLevel.HasNoRefs())
                _zAddErrorLine(zCODE_REF, zCTString<char>("Refcount error on {0}", a_rLevel.GetText()));
            oStatus = _zAddErrorLine(zCODE_REF, zCTString<char>("Level {0} dependencies cannot be loaded", sRef));
        }
        else
        {
            _zStopError();
            zLOG_ERROR("Some level {0} dependencies cannot be loaded. Ignoring.", sRef);
        }
    }
    if (oStatus.IsFailure())
    {
        oLoadContext.m_vLoadStack.Clear();
        _ApplyAfterFailure(oLoadContext);
        return oStatus;
    }
    zASSERT_OP_AS(oLoadContext.m_vLoadStack.GetLength(), ==, 1u, "oLoadContext.m_vLoadStack.GetLength()", "1");
    oLoadContext.m_vLoadStack.Clear();
    _AddLevel(a_rLevel);
    oLoadContext.m_vLevelsToAddToScene.AddCopy(&a_rLevel);
    a_rLevel.IncMasterCount();
    _ProcessPendingSceneActions(oLoadContext);
    return zSuccess;
}

void zCGameStreamer::_RemoveInternalLevel(zCStreamedGameLevel& a_rLevel)
{
    a_rLevel.DecMasterCount();
    zCStreamerLoadContext oLoadContext(*this);
    zASSERT_MSG(_IsListed(a_rLevel), "m_lLevels.Contains(a_rLevel)");
    if (!_IsListed(a_rLevel)) [[unlikely]]
        return;
    if (a_rLevel.HasNoRefs() && g_oLogChannelGameStreamer.IsActive())
        zLOG_CHANNEL(g_oLogChannelGameStreamer, zSLogLevel::Info, "Streamer : RemoveInternalLevel (ref reached 0) {}",
                     static_cast<const zCResourceRef&>(a_rLevel.m_rrStream));
    _RemoveFromSceneIfRefCountZero(a_rLevel, oLoadContext);
    oLoadContext.m_vLoadStack.AddCopy(&a_rLevel);
    _DecLevelSiblingRefs(a_rLevel, oLoadContext);
    _DecLevelDependencyRefs(a_rLevel, true, oLoadContext);
    oLoadContext.m_vLoadStack.Clear();
    _ProcessPendingSceneActions(oLoadContext);
}

bool zCGameStreamer::_RemoveFromSceneIfRefCountZero(zCStreamedGameLevel& a_rLevel, zCStreamerLoadContext& a_rCtx)
{
    zASSERT_MSG(_IsListed(a_rLevel), "m_lLevels.Contains(a_rLevel)");
    if (!a_rLevel.HasNoRefs() || !_IsListed(a_rLevel))
        return false;
    ++m_uRemovingDepth;
    for (zUInt uIndex = 0; uIndex < m_oLevelRemovedSignal.size(); ++uIndex)
        m_oLevelRemovedSignal[uIndex].Call(a_rLevel);
    m_lLevels.Remove(a_rLevel);
    a_rCtx.RegisterLevelToRemove(a_rLevel);
    if (a_rLevel.m_oLevel.GetRegisteredScene() != nullptr)
        a_rLevel.m_oLevel.GetRegisteredScene()->RemoveLevel(a_rLevel.m_oLevel);
    --m_uRemovingDepth;
    return true;
}

void zCGameStreamer::_ReleaseLink(zCStreamedGameLevel& a_rTarget, bool a_bDependency, bool a_bFromMaster,
                                  zCStreamerLoadContext& a_rCtx)
{
    if (a_bDependency)
        a_rTarget.DecDependenciesCount(a_bFromMaster);
    else
        a_rTarget.DecSiblingsCount();
    // A level being walked was counted but not walked when it was reached: it
    // closed a cycle.
    // A record still unlisted is the failed walk's own: its creator destroys it.
    if (_IsListed(a_rTarget))
        _RemoveFromSceneIfRefCountZero(a_rTarget, a_rCtx);
    if (a_rCtx.m_vLoadStack.Contains(&a_rTarget))
        return;
    a_rCtx.m_vLoadStack.AddCopy(&a_rTarget);
    if (a_bDependency)
        _DecLevelSiblingRefs(a_rTarget, a_rCtx);
    _DecLevelDependencyRefs(a_rTarget, a_bDependency ? a_bFromMaster : false, a_rCtx);
    a_rCtx.m_vLoadStack.RemoveAt(a_rCtx.m_vLoadStack.GetLength() - 1);
}

void zCGameStreamer::_DecLevelLinkRefs(zCStreamedGameLevel& a_rLevel, bool a_bDependencies, bool a_bFromMaster,
                                       zCStreamerLoadContext& a_rCtx)
{
    const zCGameLevelLinkVector& rvLinks = a_bDependencies ? a_rLevel.GetDependencyLinks() : a_rLevel.GetSiblingLinks();
    const zUInt uCount = rvLinks.GetLength();
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
    {
        const zCGameLevelLink& rLink = rvLinks[uIndex];
        // Skipped when loading: nothing to take back.
        if (rLink.m_oRef.IsRefEmpty())
        {
            zLOG_WARN("Empty link {0}/{1} of level {2} skipped", uIndex, uCount, a_rLevel.GetText());
            continue;
        }
        zCStreamedGameLevel* pTarget = _FindLinkedLevel(rLink.m_oRef, a_bDependencies);
        if (pTarget == nullptr)
            pTarget = a_rCtx.FindOnLoadStack(rLink.m_oRef);
        if (pTarget != nullptr)
        {
            _ReleaseLink(*pTarget, a_bDependencies, a_bFromMaster, a_rCtx);
            continue;
        }
        if (a_bDependencies)
            _zStartError(zCODE_REF, zCTString<char>("Error finding dependency {0}/{1} to unref '{2}'", uIndex, uCount,
                                                    rLink.m_oRef));
        else
            _zStartError(zCODE_REF,
                         zCTString<char>("Error finding sibling {0}/{1} to unref '{2}'", uIndex, uCount, rLink.m_oRef));
        _zAddErrorLine(zCODE_REF, zCTString<char>("Error unloading level '{0}'", a_rLevel.m_rrRequired));
        _zStopError();
    }
}

zCStreamedGameLevel* zCGameStreamer::_FindLinkedLevel(const zCResourceRef& a_rRef, bool a_bDependency) const
{
    // A level loaded by hand a second time has a record of its own: the link's
    // count is on the record that holds one of its kind.
    zCStreamedGameLevel* pFirst = nullptr;
    for (zCStreamedGameLevel* pLevel = m_lLevels.Begin(); pLevel != m_lLevels.End(); pLevel = m_lLevels.Next(pLevel))
    {
        if (!_IsSameRef(pLevel->m_rrRequired, a_rRef))
            continue;
        if ((a_bDependency ? pLevel->m_uDependantRefCount : pLevel->m_uSiblingRefCount) != 0)
            return pLevel;
        if (pFirst == nullptr)
            pFirst = pLevel;
    }
    return pFirst;
}

void zCGameStreamer::_DecLevelSiblingRefs(zCStreamedGameLevel& a_rLevel, zCStreamerLoadContext& a_rCtx)
{
    _DecLevelLinkRefs(a_rLevel, false, false, a_rCtx);
}

void zCGameStreamer::_DecLevelDependencyRefs(zCStreamedGameLevel& a_rLevel, bool a_bFromMaster,
                                             zCStreamerLoadContext& a_rCtx)
{
    _DecLevelLinkRefs(a_rLevel, true, a_bFromMaster, a_rCtx);
}

void zCGameStreamer::_ProcessPendingSceneActions(zCStreamerLoadContext& a_rCtx)
{
    if (!a_rCtx.HasPendingSceneActions())
        return;
    ++m_uBatchDepth;
    for (zUInt uIndex = 0; uIndex < a_rCtx.m_vLevelsToAddToScene.GetLength(); ++uIndex)
    {
        zCStreamedGameLevel& rLevel = *a_rCtx.m_vLevelsToAddToScene[uIndex];
        if (a_rCtx.m_vLevelsToRemoveFromToScene.Contains(&rLevel))
        {
            // It is destroyed below: it never enters the scene.
            zLOG_WARN("zCGameStreamer: Level to add {0} removed and added at same time", rLevel.GetText());
            continue;
        }
        for (zUInt uCtx = 0; uCtx < m_vpLoadContexts.GetLength(); ++uCtx)
        {
            zCStreamerLoadContext& rCtx = *m_vpLoadContexts[uCtx];
            if (&rCtx == &a_rCtx)
                continue;
            zASSERT_MSG(rCtx.m_vLevelsToRemoveFromToScene.Contains(&rLevel) == false,
                        "rCtx.m_vLevelsToRemoveFromToScene.Contains(&rLvl) == false");
            zCStreamedGameLevel* pLevel = &rLevel;
            if (rCtx.m_vLevelsToAddToScene.Remove(pLevel))
                zLOG_WARN("zCGameStreamer: Level to add {0} found twice in 2 different contexts", rLevel.GetText());
        }
        if (rLevel.m_oLevel.GetRegisteredScene() != nullptr)
            continue;
        rLevel.m_oLevel._SetGame(m_pScene->GetGame());
        m_pScene->AddLevel(rLevel.m_oLevel, false);
        for (zUInt uCall = 0; uCall < m_oLevelAddedToSceneSignal.size(); ++uCall)
            m_oLevelAddedToSceneSignal[uCall].Call(rLevel);
    }
    a_rCtx.m_vLevelsToAddToScene.Clear();
    zASSERT_MSG(a_rCtx.m_vLevelsToRemoveFromToScene.AreAllUnique(),
                "a_rLoadCtx.m_vLevelsToRemoveFromToScene.AreAllUnique()");
    zCTVector<zCStreamedGameLevel*> vpRemoved(a_rCtx.m_vLevelsToRemoveFromToScene);
    a_rCtx.m_vLevelsToRemoveFromToScene.Clear();
    for (zUInt uIndex = 0; uIndex < vpRemoved.GetLength(); ++uIndex)
        _DestroyLevel(vpRemoved[uIndex]);
    --m_uBatchDepth;
    if (m_uBatchDepth == 0 && m_uRemovingDepth == 0)
        _EndOfBatch();
}

void zCGameStreamer::_ApplyAfterFailure(zCStreamerLoadContext& a_rCtx)
{
    // The levels the roll-back unlisted never enter the scene; they are destroyed
    // with the rest of the context's work, so none is left behind.
    for (zUInt uIndex = 0; uIndex < a_rCtx.m_vLevelsToAddToScene.GetLength();)
    {
        if (a_rCtx.m_vLevelsToRemoveFromToScene.Contains(a_rCtx.m_vLevelsToAddToScene[uIndex]))
            a_rCtx.m_vLevelsToAddToScene.RemoveAt(uIndex);
        else
            ++uIndex;
    }
    _ProcessPendingSceneActions(a_rCtx);
}

void zCGameStreamer::_EndOfBatch()
{
    zCLibraryManager* pLibraries = zCLibraryManager::GetSinglePtr();
    if (pLibraries != nullptr)
        pLibraries->Update();
    if (m_pScene != nullptr)
        zCGameObject::PostRegisterSceneObjects(*m_pScene);
    if (pLibraries != nullptr)
        pLibraries->Update();
}

void zCGameStreamer::AddToGameSceneWithDependencies(zCStreamedGameLevel& a_rLevel, zCGameScene& a_rScene, bool)
{
    const zCGameLevelLinkVector& rvLinks = a_rLevel.GetDependencyLinks();
    for (zUInt uIndex = 0; uIndex < rvLinks.GetLength(); ++uIndex)
    {
        const zCGameLevelLink& rLink = rvLinks[uIndex];
        if (!rLink.HasFlag(m_uLinkMask) || rLink.m_oRef.IsRefEmpty())
            continue;
        zCStreamedGameLevel* pTarget = FindStreamedLevel(rLink.m_oRef);
        if (pTarget == nullptr)
        {
            zLOG_WARN("Level {0} (dep of {1}) is not loaded anymore. Skipping.", rLink.m_oRef, a_rLevel.GetText());
            continue;
        }
        pTarget->IncDependenciesCount(false);
        AddToGameSceneWithDependencies(*pTarget, a_rScene);
    }
    if (a_rLevel.m_oLevel.GetRegisteredScene() == nullptr)
        a_rScene.AddLevel(a_rLevel.m_oLevel, false);
}

void zCGameStreamer::RemoveFromGameSceneWithDependencies(zCStreamedGameLevel& a_rLevel, zCGameScene& a_rScene)
{
    if (a_rLevel.m_uDependantRefCount != 0)
    {
        a_rLevel.DecDependenciesCount(false);
        if (a_rLevel.m_uDependantRefCount == 0 && a_rLevel.m_uMasterRefCount == 0 &&
            a_rLevel.m_oLevel.GetRegisteredScene() == &a_rScene)
            a_rScene.RemoveLevel(a_rLevel.m_oLevel);
    }
    const zCGameLevelLinkVector& rvLinks = a_rLevel.GetDependencyLinks();
    for (zUInt uIndex = 0; uIndex < rvLinks.GetLength(); ++uIndex)
        if (zCStreamedGameLevel* pTarget = FindStreamedLevel(rvLinks[uIndex].m_oRef))
            RemoveFromGameSceneWithDependencies(*pTarget, a_rScene);
}
