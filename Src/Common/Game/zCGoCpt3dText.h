#pragma once

// The component that draws a text in the 3D world at its game object.

#include "Engine/zCGoComponent.h"

class zCGoCpt3dText : public zCGoComponent
{
    zMETA_CLASS(zCGoCpt3dText, zCGoComponent, 105202886) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
