#pragma once

// One saved game: the master level that was running and the states of the
// scene's savable objects. Bound to a started scene it captures the scene and
// writes itself as a binary file; loaded from a file or a stream it applies
// itself back, first the master level, then the states.
//
//     oSave.SetScene(rScene);
//     oSave.WriteSaveGameToFile(sPath);
//     ...
//     if (oSave.LoadGameSaveFromFile(sPath).IsSuccess())
//         oSave._ApplyToScene(true);
//     oSave.ClearScene();

#include "Engine/zCStateSave.h"
#include "Resource/zCResourceRef.h"

class zCGameLevel;
class zCGameReport;
class zCGameScene;
class zCGameStreamer;
class zIReadBinaryStream;

class zCGameSave : public zISerializable
{
    zMETA_CLASS(zCGameSave, zISerializable, 199100135) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // The class id older saves recorded for it.
    static constexpr zUInt32 c_uOldClassId = 112423385;

    zCGameSave() = default;
    zCGameSave(const zCGameSave&) = delete;
    zCGameSave& operator=(const zCGameSave&) = delete;
    ~zCGameSave() override;

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    bool HandleSerializationChange(zCSerializationChangeInfo& a_rInfo) override;

    void SetScene(zCGameScene& a_rScene);
    void ClearScene();
    // Drops every saved state and the recorded masters; the save can be filled again.
    void Clear();

    // Binary when the path ends in ".ob" (letter case counts), text otherwise. A
    // failed load leaves a partly filled save that must not be applied.
    zCStatus LoadGameSaveFromFile(const zCTStr<char>& a_sPath);
    zCStatus LoadGameSaveFromStream(zIReadBinaryStream& a_rStream);
    // Captures the scene, then writes; a failed write is reported and stopped.
    void WriteSaveGameToFile(const zCTStr<char>& a_sPath);
    void ApplyCurrentLevelToSave(zCGameLevel& a_rLevel, const zCTStr<char>& a_sShortName);
    void ApplySaveToCurrentLevel(zCGameLevel& a_rLevel, const zCTStr<char>& a_sShortName);
    void GameCheck(zCGameReport& a_rReport) const;

    virtual void _SynchroCurrentSaveFromScene();
    // With a_bChangeLevels the saved master level replaces the current one first
    // (the scene is stopped meanwhile and started again when it ran); then every
    // saved state is applied. Fails, applying nothing, without exactly one saved
    // master or when the master cannot be loaded: the error is reported and
    // stopped, and false returned.
    virtual bool _ApplyToScene(bool a_bChangeLevels);

    zCStateSave& GetStateSave() { return m_oStateSave; }
    const zCTVector<zCResourceRef>& GetLoadedMasters() const { return m_vLoadedMasters; }

    zCStateSave m_oStateSave;
    zCTVector<zCResourceRef> m_vLoadedMasters;

private:
    zCStatus _ChangeMasterLevel();

    zCGameStreamer* m_pStreamer = nullptr;
    zCGameScene* m_pScene = nullptr;
};
