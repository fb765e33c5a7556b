#pragma once

// A prefab: a game object that holds a group of game objects placed together.
// Its saved state class lives with its code.

#include "Engine/zCGameObject.h"

class zCMultiGameObject : public zCGameObject
{
    zMETA_CLASS(zCMultiGameObject, zCGameObject, c_uMultiGameObjectClassId) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
