#pragma once

// What a firing hands to its game calls: the game and scene of the sender, the
// sender itself and a position. Every queued occurrence keeps its own copy.

#include "Math/zCVec3.h"

class zCGameObject;
class zCGameScene;
class zIGame;

class zCGameCallSignalInfo
{
public:
    zCGameCallSignalInfo() = default;
    // The object's game and scene, and its position.
    explicit zCGameCallSignalInfo(zCGameObject& a_rGo);
    zCGameCallSignalInfo(zCGameObject& a_rGo, const zCVec3& a_rv3Position);

    zIGame* m_pGame = nullptr;
    zCGameScene* m_pScene = nullptr;
    zCGameObject* m_pGameObject = nullptr;
    zCVec3 m_vPosition = zCVec3(0.0f, 0.0f, 0.0f);
};
