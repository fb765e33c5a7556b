#pragma once

// A mesh played with animations, and its serialized settings.

#include "Reflection/zMetaClassDeclaration.h"
#include "Serialization/zISerializable.h"

class zCBasicAnimatedMesh
{
    zMETA_VALUE_CLASS(zCBasicAnimatedMesh, zCNullClass, 205162758) public : zCBasicAnimatedMesh() = default;
};

class zCBasicAnimatedMeshSettings : public zISerializable
{
    zMETA_CLASS(zCBasicAnimatedMeshSettings, zISerializable, 205162755) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
