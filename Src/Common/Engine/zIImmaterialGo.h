#pragma once

// A game object without a place in space: logic and settings objects, state
// stores. It is invisible until its start makes it visible, draws no debug
// shape, has an empty box and no axes to move or rotate along.

#include "Engine/zCGameObject.h"

class zIImmaterialGo : public zCGameObject
{
    zMETA_CLASS_ABSTRACT(zIImmaterialGo, zCGameObject, 5488623) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zIImmaterialGo();

    // Records of the earlier class names ("zCGameObject" as the direct base,
    // "zIImmaterialGO") read as this class.
    bool HandleSerializationChange(zCSerializationChangeInfo& a_rInfo) override;
    void GetWorldOBox(zSGoOBox& a_rBox) const override;
    zSGoAxes GetMoveAxes() const override { return zSGoAxes{false, false, false}; }
    zSGoAxes GetRotateAxes() const override { return zSGoAxes{false, false, false}; }
};
