#pragma once

// The owning list of 3D shapes that describes collision geometry. Copy
// construction gives an empty list (CopyFrom is the deep copy); owners call Clear
// before destroying it.

#include "Kernel/zCTNodeList.h"
#include "MathObjects/zC3dShapes.h"

class zC3dShapeList
{
    zMETA_VALUE_CLASS(zC3dShapeList, zCNullClass, 1002833) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zC3dShapeList() = default;
    zC3dShapeList(const zC3dShapeList&) {}
    zC3dShapeList& operator=(const zC3dShapeList&) = delete;
    // The node list asserts that it is empty.
    ~zC3dShapeList() = default;

    // Deletes every shape.
    void Clear();
    // Clear, then a clone of every source shape in order.
    void CopyFrom(const zC3dShapeList& a_rSource);

    // A format version (0), then the shapes with their classes. Loading needs an
    // empty list and appends the shapes in file order.
    zCStatus Serialize(zISerializer& a_rSerializer, const char* a_szName);

    // New shapes go to the head of the list.
    zCBox3dShape& AddBox();
    zCBox3dShape& AddBox(const zCBox3& a_rBox);
    zCSphere3dShape& AddSphere();
    zCCylinder3dShape& AddCylinder();
    zCMesh3dShape& AddMesh();
    zCMesh3dShape& AddMesh(const zCMatrix4& a_rTransform, const zSTriangleMesh& a_rMesh);

    // Every shape from head to tail.
    void ExtendBoundingBox(zCBox3& a_rBox) const;
    void ExtendBoundingCylinder(zCCylinder& a_rCylinder) const;
    void DebugDraw(const zCMatrix4& a_rParentTransform, zCImRenderer& a_rRenderer, const zCImDrawOpt& a_rOpt) const;

    zCTNodeList<zI3dShape, 0> m_lShapes;

private:
    template <class t_Shape>
    t_Shape& _AddFirst(t_Shape* a_pShape)
    {
        m_lShapes.InsertFirst(*a_pShape);
        return *a_pShape;
    }
};
