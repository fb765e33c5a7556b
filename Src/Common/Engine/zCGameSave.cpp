#include "Engine/zCGameSave.h"

#include "Engine/zCGameScene.h"
#include "Files/zIReadBinaryStream.h"
#include "Kernel/zLog.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Resource/zCLibraryManager.h"
#include "Serialization/zCSerializationChangeInfo.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zSTSerialize.h"

namespace
{
// Queues every attached node that is not dirty yet for its transform update.
void _zRefreshNodes(const zI3dGraphNode& a_rNode)
{
    const zCTNodeList<zI3dGraphNode, 0>& rlChildren = a_rNode.GetChildren();
    for (zI3dGraphNode* pChild = rlChildren.Begin(); pChild != rlChildren.End(); pChild = rlChildren.Next(pChild))
    {
        pChild->_SetWorldTransformDirty();
        _zRefreshNodes(*pChild);
    }
}
} // namespace

void zCGameSave::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Game save"));
}

zCGameSave::~zCGameSave()
{
    zASSERT_MSG(m_pScene == nullptr, "m_pScene == 0");
    // A save destroyed while bound would leave its handler on the scene.
    if (m_pScene != nullptr) [[unlikely]]
        ClearScene();
}

zCStatus zCGameSave::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.Serialize(m_oStateSave, "").IsFailure() ||
        a_rSerializer.SerializeValue(m_vLoadedMasters, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

bool zCGameSave::HandleSerializationChange(zCSerializationChangeInfo& a_rInfo)
{
    if (zISerializable::HandleSerializationChange(a_rInfo))
        return true;
    if (a_rInfo.m_uRecordedClassId != c_uOldClassId)
        return false;
    a_rInfo.m_uRecordedClassId = c_uMetaClassId;
    return true;
}

void zCGameSave::SetScene(zCGameScene& a_rScene)
{
    zASSERT_MSG(m_pScene == nullptr, "m_pScene == 0");
    zASSERT_MSG(m_pStreamer == nullptr, "m_pStreamer == 0");
    if (m_pScene != nullptr) [[unlikely]]
        return;
    m_pScene = &a_rScene;
    m_pStreamer = &a_rScene.GetStreamer();
    m_oStateSave.SetScene(a_rScene);
}

void zCGameSave::Clear()
{
    m_oStateSave.ClearEntries();
    m_vLoadedMasters.Clear();
}

void zCGameSave::ClearScene()
{
    zASSERT_MSG(m_pScene != nullptr, "m_pScene != 0");
    zASSERT_MSG(m_pStreamer != nullptr, "m_pStreamer != 0");
    if (m_pScene == nullptr) [[unlikely]]
        return;
    m_oStateSave.ClearScene();
    m_pScene = nullptr;
    m_pStreamer = nullptr;
}

zCStatus zCGameSave::LoadGameSaveFromFile(const zCTStr<char>& a_sPath)
{
    m_oStateSave.ClearEntries();
    m_vLoadedMasters.Clear();
    const bool bBinary = a_sPath.EndsWith(zCTStrLiteral<char>(".ob"));
    if (zISerializable::LoadContentFromFile(*this, a_sPath, bBinary).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error loading save");
    return zSuccess;
}

zCStatus zCGameSave::LoadGameSaveFromStream(zIReadBinaryStream& a_rStream)
{
    m_oStateSave.ClearEntries();
    m_vLoadedMasters.Clear();
    a_rStream.SeekToBeginning();
    if (zISerializable::LoadContentFromBinaryStream(*this, a_rStream).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error loading save");
    return zSuccess;
}

void zCGameSave::WriteSaveGameToFile(const zCTStr<char>& a_sPath)
{
    _SynchroCurrentSaveFromScene();
    zLOG_INFO("Write save to {0}", a_sPath);
    if (zISerializable::SaveContentToFile(*this, a_sPath, true).IsFailure())
        _zStopError();
}

void zCGameSave::ApplyCurrentLevelToSave(zCGameLevel& a_rLevel, const zCTStr<char>& a_sShortName)
{
    if (a_rLevel.GetGameObjects().IsEmpty())
        return;
    if (a_sShortName.IsEmpty())
    {
        zLOG_ERROR("Level has no shortId and thus cannot be saved");
        return;
    }
    m_oStateSave.SynchroEntriesWithScene();
    m_oStateSave.SaveStates(a_sShortName);
}

void zCGameSave::ApplySaveToCurrentLevel(zCGameLevel& /*a_rLevel*/, const zCTStr<char>& a_sShortName)
{
    if (a_sShortName.IsNotEmpty())
        m_oStateSave.LoadStates(a_sShortName);
}

void zCGameSave::GameCheck(zCGameReport& a_rReport) const
{
    m_oStateSave.GameCheck(a_rReport);
}

void zCGameSave::_SynchroCurrentSaveFromScene()
{
    zASSERT_MSG(m_pScene != 0, "m_pScene != 0");
    if (m_pScene == nullptr) [[unlikely]]
        return;
    zASSERT_MSG(m_pScene->IsStarted(), "m_pScene->IsStarted()");
    m_vLoadedMasters.Clear();
    const zCTVector<zCResourceRef>& rvMasters = m_pStreamer->GetRequiredMasters();
    if (rvMasters.IsNotEmpty())
        m_vLoadedMasters.AddCopy(rvMasters.GetLast());
    m_oStateSave.SynchroEntriesWithScene();
    m_oStateSave.SaveStates(zCTStr<char>());
}

zCStatus zCGameSave::_ChangeMasterLevel()
{
    const zCResourceRef oSaved(m_vLoadedMasters[0]);
    m_pScene->GetMasterLevelRequestedSignal().Call(oSaved);
    // The current masters with the last one replaced; with none, the saved one
    // alone.
    zCTVector<zCResourceRef> vMasters(m_pStreamer->GetRequiredMasters());
    if (vMasters.IsEmpty())
        vMasters.AddCopy(oSaved);
    else
        vMasters.GetLast() = oSaved;
    // The saved master may be one of the others already: listed twice, it would
    // be added twice.
    for (zUInt uIndex = 0; uIndex + 1 < vMasters.GetLength(); ++uIndex)
        if (vMasters[uIndex] == oSaved)
        {
            vMasters.RemoveAt(vMasters.GetLength() - 1);
            break;
        }
    m_pStreamer->RemoveAllMasterLevels();
    if (zCLibraryManager::HasSingle())
        zCLibraryManager::GetSingle().FlushAllLibraries(true);
    zCContextStackScope oScope(zLog::_zLogGetThreadContext().m_oContextStack, "Save");
    return m_pStreamer->ReplaceMasterLevels(vMasters, false);
}

bool zCGameSave::_ApplyToScene(bool a_bChangeLevels)
{
    zASSERT_MSG(m_pScene != 0, "m_pScene != 0");
    if (m_pScene == nullptr) [[unlikely]]
        return false;
    if (a_bChangeLevels)
    {
        // Loaded data: a save that names no master or several is refused before
        // anything changes.
        if (m_vLoadedMasters.GetLength() != 1)
        {
            _zStartError(zCODE_REF, zCTString<char>("Cannot apply a save holding {0} master levels instead of 1",
                                                    m_vLoadedMasters.GetLength()));
            _zStopError();
            return false;
        }
        const bool bWasStarted = m_pScene->IsStarted();
        if (bWasStarted)
            m_pScene->GameStop();
        if (_ChangeMasterLevel().IsFailure())
        {
            _zAddErrorLine(zCODE_REF, "Error applying save");
            _zStopError();
            return false;
        }
        if (bWasStarted)
            m_pScene->GameStart();
    }
    {
        zCContextStackScope oScope(zLog::_zLogGetThreadContext().m_oContextStack, "Applying savegame");
        m_oStateSave.LoadStates(zCTStr<char>());
    }
    m_pScene->OnSaveApplied();
    _zRefreshNodes(m_pScene->GetSceneGraph().GetRootNode());
    return true;
}
