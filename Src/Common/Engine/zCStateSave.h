#pragma once

// The saved run-time states of a scene's savable objects: one entry per state
// store of the scene, addressed by the store's name, so that a save applies again
// to the same objects after a reload or after their level was streamed out and in.
//
//     oSave.SetScene(rScene);
//     oSave.SynchroEntriesWithScene();
//     oSave.SaveStates(zCTStr<char>());     // everything; a short name: that level
//     ...
//     oSave.LoadStates(zCTStr<char>());
//     oSave.ClearScene();

#include "Basis/zIGoPtrOwner.h"
#include "Engine/zCMonoStateSaveEntry.h"
#include "Engine/zCMultiStateSaveEntry.h"

class zCGameScene;
class zCResourceRef;

class zCStateSave : public zISerializable, public zIGoPtrOwner
{
    zMETA_CLASS(zCStateSave, zISerializable, 112052840) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCStateSave() = default;
    zCStateSave(const zCStateSave&) = delete;
    zCStateSave& operator=(const zCStateSave&) = delete;
    ~zCStateSave() override;

    // Class version 1 may hold several mono entries of one store: the last wins.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    void OnPostLoad(zISerializerPostLoad& a_rSerializer) override;
    bool GetHasPostLoad() const override { return true; }

    void SetScene(zCGameScene& a_rScene);
    void ClearScene();
    zCGameScene* GetScene() const { return m_pScene; }

    // Adds an entry for every named store of the scene that has none and refreshes
    // the stores the entries resolved to; entries are never removed here.
    void SynchroEntriesWithScene();
    void SaveStates(const zCTStr<char>& a_sLvlShortName);
    void LoadStates(const zCTStr<char>& a_sLvlShortName);
    void ClearEntries();
    void GameCheck(zCGameReport& a_rReport) const;
    bool HasSceneReferences() const;
    bool IsMasterLevelChanged() const { return m_bMasterLevelChanged; }

    // The scene context and the level short names of the scene's streamed levels.
    zCTBuffer<zCGameObject*> GetContextGos(const zCTStr<char>& a_sContext) const override;
    zCGameObject* FindGoInContext(const zCTStr<char>& a_sGoName, const zCTStr<char>& a_sContext) const override;
    void ListContexts(zIGoPtrOwnerContextLister& a_rLister) const override;

    zCTVector<zCMultiStateSaveEntry*> m_vpMultiEntries;
    zCTVector<zCMonoStateSaveEntry*> m_vpMonoEntries;

private:
    void _OnMasterLevelRequested(const zCResourceRef& a_rRef);
    void _DropOldDuplicateMonoEntries(zISerializer& a_rSerializer);

    zCGameScene* m_pScene = nullptr;
    bool m_bMasterLevelChanged = false;
};
