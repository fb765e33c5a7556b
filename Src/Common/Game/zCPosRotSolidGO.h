#pragma once

// A positioned game object that shows a mesh: the base of the solid objects of
// a level.

#include "Game/zCPosRotGO.h"

class zCPosRotSolidGO : public zCPosRotGo
{
    zMETA_CLASS_ABSTRACT(zCPosRotSolidGO, zCPosRotGo, 11393117) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
