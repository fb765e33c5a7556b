#pragma once

// A text shown in the 3D world at the object's place.

#include "Game/zCPosRotGO.h"

class zC3dTextGo : public zCPosRotGo
{
    zMETA_CLASS(zC3dTextGo, zCPosRotGo, 105202593) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
