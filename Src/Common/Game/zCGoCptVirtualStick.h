#pragma once

// Turns four direction keys into a 2D stick value.

#include "Engine/zCGoComponent.h"

class zCGoCptVirtualStick : public zCGoComponent
{
    zMETA_CLASS(zCGoCptVirtualStick, zCGoComponent, 23535661) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
