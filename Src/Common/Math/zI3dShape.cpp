#include "Math/zI3dShape.h"

#include "Math/zC3dShapeList.h"
#include "Math/zCImRenderer.h"
#include "Math/zGeometry.h"

void zI3dShape::DebugDraw(const zCMatrix4&, zCImRenderer&, const zCImDrawOpt&) const
{
}

zCMatrix4 zI3dShape::_ComputeWorldTransform(const zCMatrix4& a_rParentTransform) const
{
    zCMatrix4 m4World;
    zCMatrix4::Mul(m4World, a_rParentTransform, m_m4Transform);
    return m4World;
}

namespace
{
void _MergeBox(zCBox3& a_rBox, const zCVec3& a_rv3Min, const zCVec3& a_rv3Max)
{
    a_rBox.Extend(a_rv3Min);
    a_rBox.Extend(a_rv3Max);
}
} // namespace

void zCBox3dShape::ExtendBoundingBox(zCBox3& a_rBox) const
{
    zCBox3 b3World;
    zBoxFromTransformedExtent(b3World, m_m4Transform, m_b3Box.m_v3Min, m_b3Box.m_v3Max);
    _MergeBox(a_rBox, b3World.m_v3Min, b3World.m_v3Max);
}

void zCBox3dShape::ExtendBoundingCylinder(zCCylinder& a_rCylinder) const
{
    a_rCylinder.ExtendFromTransformedBox(m_m4Transform, m_b3Box);
}

void zCBox3dShape::DebugDraw(const zCMatrix4& a_rParentTransform, zCImRenderer& a_rRenderer,
                             const zCImDrawOpt& a_rOpt) const
{
    a_rRenderer.DrawBox(m_b3Box, _ComputeWorldTransform(a_rParentTransform), a_rOpt);
}

void zCSphere3dShape::ExtendBoundingBox(zCBox3& a_rBox) const
{
    zASSERT(m_m4Transform.IsOrthonormal());
    const zCVec3 v3Center = m_m4Transform.TransformPoint(m_oSphere.m_v3Center);
    const zCVec3 v3Radius(m_oSphere.m_fRadius, m_oSphere.m_fRadius, m_oSphere.m_fRadius);
    _MergeBox(a_rBox, v3Center - v3Radius, v3Center + v3Radius);
}

void zCSphere3dShape::ExtendBoundingCylinder(zCCylinder& a_rCylinder) const
{
    zASSERT(m_m4Transform.IsOrthonormal());
    a_rCylinder.ExtendFromSphere(m_m4Transform.TransformPoint(m_oSphere.m_v3Center), m_oSphere.m_fRadius);
}

void zCSphere3dShape::DebugDraw(const zCMatrix4& a_rParentTransform, zCImRenderer& a_rRenderer,
                                const zCImDrawOpt& a_rOpt) const
{
    a_rRenderer.DrawSphere(zSImDrawSphere(m_oSphere), zCImDrawOpt(a_rOpt, _ComputeWorldTransform(a_rParentTransform)));
}

void zCCylinder3dShape::ExtendBoundingBox(zCBox3& a_rBox) const
{
    zASSERT(m_m4Transform.IsOrthonormal());
    zCVec3 v3Min, v3Max;
    zGeometry::ComputeCylinderBoundingBox(m_m4Transform, m_oCylinder.m_fBottom, m_oCylinder.m_fTop,
                                          m_oCylinder.m_fRadius, v3Min, v3Max);
    _MergeBox(a_rBox, v3Min, v3Max);
}

void zCCylinder3dShape::ExtendBoundingCylinder(zCCylinder& a_rCylinder) const
{
    zASSERT(m_m4Transform.IsOrthonormal());
    zCVec3 v3Min, v3Max;
    zGeometry::ComputeCylinderBoundingBox(m_m4Transform, m_oCylinder.m_fBottom, m_oCylinder.m_fTop,
                                          m_oCylinder.m_fRadius, v3Min, v3Max);
    a_rCylinder.ExtendFromBox(zCBox3(v3Min, v3Max));
}

void zCCylinder3dShape::DebugDraw(const zCMatrix4& a_rParentTransform, zCImRenderer& a_rRenderer,
                                  const zCImDrawOpt& a_rOpt) const
{
    a_rRenderer.DrawCylinder(zSImDrawCylinder(m_oCylinder.m_v3Center, m_oCylinder.m_fRadius, m_oCylinder.m_fTop,
                                              m_oCylinder.m_fBottom, true, 16, 4),
                             zCImDrawOpt(a_rOpt, _ComputeWorldTransform(a_rParentTransform)));
}

void zCMesh3dShape::ExtendBoundingBox(zCBox3& a_rBox) const
{
    zCBox3 b3Local, b3World;
    m_oMesh.ComputeBoundingBox(b3Local);
    zBoxFromTransformedExtent(b3World, m_m4Transform, b3Local.m_v3Min, b3Local.m_v3Max);
    _MergeBox(a_rBox, b3World.m_v3Min, b3World.m_v3Max);
}

void zCMesh3dShape::ExtendBoundingCylinder(zCCylinder& a_rCylinder) const
{
    for (zUInt uIndex = 0; uIndex < m_oMesh.GetVerticesCount(); ++uIndex)
        a_rCylinder.Extend(m_m4Transform.TransformPoint(m_oMesh.m_vVertices[uIndex].m_v3Position));
}

void zCMesh3dShape::DebugDraw(const zCMatrix4& a_rParentTransform, zCImRenderer& a_rRenderer,
                              const zCImDrawOpt& a_rOpt) const
{
    a_rRenderer.DrawMesh(m_oMesh, zCImDrawOpt(a_rOpt, _ComputeWorldTransform(a_rParentTransform)));
}

void zC3dShapeList::Clear()
{
    while (m_lShapes.IsNotEmpty())
        delete &m_lShapes.RemoveFirst();
}

zCBox3dShape& zC3dShapeList::AddBox()
{
    return _AddFirst(new zCBox3dShape());
}

zCBox3dShape& zC3dShapeList::AddBox(const zCBox3& a_rBox)
{
    return _AddFirst(new zCBox3dShape(a_rBox));
}

zCSphere3dShape& zC3dShapeList::AddSphere()
{
    return _AddFirst(new zCSphere3dShape());
}

zCCylinder3dShape& zC3dShapeList::AddCylinder()
{
    return _AddFirst(new zCCylinder3dShape());
}

zCMesh3dShape& zC3dShapeList::AddMesh()
{
    return _AddFirst(new zCMesh3dShape());
}

zCMesh3dShape& zC3dShapeList::AddMesh(const zCMatrix4& a_rTransform, const zSTriangleMesh& a_rMesh)
{
    return _AddFirst(new zCMesh3dShape(a_rTransform, a_rMesh));
}

void zC3dShapeList::ExtendBoundingBox(zCBox3& a_rBox) const
{
    for (const zI3dShape* pShape = m_lShapes.Begin(); pShape != m_lShapes.End(); pShape = m_lShapes.Next(pShape))
        pShape->ExtendBoundingBox(a_rBox);
}

void zC3dShapeList::ExtendBoundingCylinder(zCCylinder& a_rCylinder) const
{
    for (const zI3dShape* pShape = m_lShapes.Begin(); pShape != m_lShapes.End(); pShape = m_lShapes.Next(pShape))
        pShape->ExtendBoundingCylinder(a_rCylinder);
}

void zC3dShapeList::DebugDraw(const zCMatrix4& a_rParentTransform, zCImRenderer& a_rRenderer,
                              const zCImDrawOpt& a_rOpt) const
{
    for (const zI3dShape* pShape = m_lShapes.Begin(); pShape != m_lShapes.End(); pShape = m_lShapes.Next(pShape))
        pShape->DebugDraw(a_rParentTransform, a_rRenderer, a_rOpt);
}
