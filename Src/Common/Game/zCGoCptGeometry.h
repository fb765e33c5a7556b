#pragma once

// The component that shows a mesh geometry at its game object.

#include "Engine/zCGoComponent.h"

class zCGoCptGeometry : public zCGoComponent
{
    zMETA_CLASS(zCGoCptGeometry, zCGoComponent, 3862826) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
