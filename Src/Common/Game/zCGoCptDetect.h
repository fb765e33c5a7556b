#pragma once

// Tells whether a target game object lies inside an extent.

#include "Engine/zCGameObject.h"
#include "Engine/zCGoComponent.h"
#include "Engine/zCTGoPtr.h"

class zCGoCptDetect : public zCGoComponent
{
    zMETA_CLASS(zCGoCptDetect, zCGoComponent, 18320) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCGoCptDetect();

    zCTGoPtr<zCGameObject> m_pTarget;
};
