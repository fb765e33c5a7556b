#pragma once

// A plug of a node of a 2D node graph: an input (side 0) or an output (side 1),
// named, owned by its node. The typed plugs carry a default value.

#include "Kernel/zCTString.h"
#include "Serialization/zISerializable.h"

class zI2dGraphNode;

class zI2dGraphPlug : public zISerializable
{
    zMETA_CLASS(zI2dGraphPlug, zISerializable, 6045) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // The side, the name, the owner and, from version 1.1, the comment.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    // The type in generated code.
    virtual const char* GetTypeName() const = 0;

    zUInt32 m_eSide = 0;
    zCTString<char> m_sName;
    zCTString<char> m_sComment;
    zI2dGraphNode* m_pOwner = nullptr;
};
