#pragma once

// The owning list of 3D shapes that describes collision geometry. Copy
// construction gives an empty list; owners call Clear before destroying it.

#include "Kernel/zCTNodeList.h"
#include "Math/zC3dShapes.h"

class zC3dShapeList
{
public:
    static constexpr zUInt32 c_uClassId = 1002833;

    zC3dShapeList() = default;
    zC3dShapeList(const zC3dShapeList&) {}
    zC3dShapeList& operator=(const zC3dShapeList&) = delete;
    // The node list asserts that it is empty.
    ~zC3dShapeList() = default;

    // Deletes every shape.
    void Clear();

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
