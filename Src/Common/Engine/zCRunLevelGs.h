#pragma once

// A game state that runs one master level in a scene for as long as it is on the
// stack: entering streams the level in, leaving removes it. The pushing code sets
// the scene and the level reference first.

#include "Engine/zCGameLevel.h"
#include "Engine/zIGameState.h"
#include "Resource/zCResourceRef.h"

class zCGameScene;
class zCStreamedGameLevel;

class zCRunLevelGs : public zIGameState
{
    zMETA_CLASS(zCRunLevelGs, zIGameState, 740) public : zCRunLevelGs() = default;

    void OnEnter(const zSTime& a_rTime) override;
    void OnExit(const zSTime& a_rTime) override;

    zCStreamedGameLevel* GetStreamedLevel() const { return m_pStreamedLevel; }

    zCGameScene* m_pScene = nullptr;

private:
    zCStreamedGameLevel* m_pStreamedLevel = nullptr;

public:
    zCResourceRef m_rrLevel;

private:
    zCGameLevel m_oLevel;
};
