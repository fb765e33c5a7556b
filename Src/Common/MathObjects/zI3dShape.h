#pragma once

// A shape of collision geometry: a transform (local to the parent, row vectors)
// and one primitive. Shapes are linked into a zC3dShapeList that owns them and
// are stored with their class. The bounding operations only grow the volume they
// are given.

#include "Kernel/zCTNodeListNode.h"
#include "Kernel/zCTString.h"
#include "Math/zCMatrix4.h"
#include "Serialization/zISerializable.h"

class zCBox3;
class zCCylinder;
class zCImDrawOpt;
class zCImRenderer;

class zI3dShape : public zISerializable, public zCTNodeListNode<zI3dShape, 0>
{
    zMETA_CLASS(zI3dShape, zISerializable, 8620) public : zI3dShape() = default;
    // Only the transform is copied: the copy has no name, no links and a zero state.
    zI3dShape(const zI3dShape& a_rVal)
        : zISerializable(a_rVal), zCTNodeListNode<zI3dShape, 0>(), m_m4Transform(a_rVal.m_m4Transform)
    {
    }
    zI3dShape& operator=(const zI3dShape&) = delete;

    // The transform, then the name; the shapes add their primitive.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    virtual zUInt32 GetPrimitiveClassId() const = 0;
    virtual void ExtendBoundingBox(zCBox3& a_rBox) const = 0;
    virtual void ExtendBoundingCylinder(zCCylinder& a_rCylinder) const = 0;
    virtual void DebugDraw(const zCMatrix4& a_rParentTransform, zCImRenderer& a_rRenderer,
                           const zCImDrawOpt& a_rOpt) const;

    zCMatrix4 m_m4Transform;
    zCTString<char> m_sName;
    // Run-time state of the shape's users: neither copied nor stored.
    zUInt8 m_uRunTimeState = 0;

protected:
    // The shape's transform, then the parent's.
    zCMatrix4 _ComputeWorldTransform(const zCMatrix4& a_rParentTransform) const;
};
