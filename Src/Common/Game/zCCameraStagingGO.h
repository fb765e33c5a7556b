#pragma once

// A camera staging: while active it offers its camera to the camera scene
// context, which elects the staging of the highest priority.

#include "Engine/zCGameObject.h"
#include "Engine/zCTGoPtr.h"
#include "Game/zICameraInterfaceGo.h"
#include "Kernel/zCTNodeListNode.h"

class zCCameraStagingGO : public zCGameObject, public zCTNodeListNode<zCCameraStagingGO, 0>
{
    zMETA_CLASS(zCCameraStagingGO, zCGameObject, 42242567) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCCameraStagingGO();

    zCTGoPtr<zICameraInterfaceGo> m_pCameraGoPtr;
    zInt32 m_iPriority = 0;
};
