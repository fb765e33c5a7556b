#pragma once

// A matrix-placed game object that covers a box: the unit box under its
// transform (navigation-mesh bounds, notes, static extents).

#include "Game/zCMatrixGo.h"

class zCExtentGo : public zCMatrixGo
{
    zMETA_CLASS_ABSTRACT(zCExtentGo, zCMatrixGo, 5488628) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
