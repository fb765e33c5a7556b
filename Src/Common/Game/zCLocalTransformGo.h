#pragma once

// Places another game object relative to itself: a local translation and
// rotation under its own run-time transform.

#include "Engine/zCTGoPtr.h"
#include "Game/zCDynPosRotGo.h"

class zCLocalTransformGo : public zCDynPosRotGo
{
    zMETA_CLASS(zCLocalTransformGo, zCDynPosRotGo, 120071812) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCLocalTransformGo();

    zCTGoPtr<zCGameObject> m_pLocalTransformedGo;
    zCVec3 m_v3LocalPos = zCVec3(0.0f, 0.0f, 0.0f);
    zCQuaternion m_qLocalRot = zCQuaternion(0.0f, 0.0f, 0.0f, 1.0f);
    bool m_bCurActive = false;
};
