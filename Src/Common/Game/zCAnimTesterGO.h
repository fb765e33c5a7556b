#pragma once

// The in-engine animation tester: plays animations on a mesh in a level.

#include "Engine/zCGameObject.h"

class zCAnimTesterGO : public zCGameObject
{
    zMETA_CLASS(zCAnimTesterGO, zCGameObject, 85395920) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
