#include "MathObjects/zI3dShape.h"

#include "Math/zCImRenderer.h"
#include "Math/zGeometry.h"
#include "MathObjects/zC3dShapes.h"
#include "Serialization/zMathSerialize.h"

zCStatus zI3dShape::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    return _zSerializeUnnamed(a_rSerializer, zCODE_REF, m_m4Transform, m_sName);
}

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
// The shape part, then the primitive.
template <class... t_Items>
zCStatus _SerializeShape(zI3dShape& a_rShape, zISerializer& a_rSerializer, const zCCodeRef& a_rCodeRef,
                         t_Items&... a_rItems)
{
    if (a_rShape.zI3dShape::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zI3dShape", a_rCodeRef);
    return _zSerializeUnnamed(a_rSerializer, a_rCodeRef, a_rItems...);
}

// Until the triangle-mesh layer brings the mesh's own stored form, the mesh is
// stored as its vertex positions and its triangles' indices, three per triangle.
// A loaded index list that does not make whole triangles or names a vertex that
// is not there is refused and leaves the mesh untouched: users of the mesh index
// the vertices with it.
struct zSStandInMesh
{
    zCStatus Serialize(zISerializer& a_rSerializer, const char*)
    {
        zCTVector<zCVec3> vPositions;
        zCTVector<zUInt32> vIndices;
        if (a_rSerializer.IsSaving())
        {
            for (zUInt uIndex = 0; uIndex < m_rMesh.GetVerticesCount(); ++uIndex)
                vPositions.AddCopy(m_rMesh.m_vVertices[uIndex].m_v3Position);
            for (zUInt uIndex = 0; uIndex < m_rMesh.m_vTriangles.GetLength(); ++uIndex)
            {
                const zSTriangle& rTriangle = m_rMesh.m_vTriangles[uIndex];
                for (zUInt32 uVertex : {rTriangle.m_uIndex0, rTriangle.m_uIndex1, rTriangle.m_uIndex2})
                    vIndices.AddCopy(uVertex);
            }
        }
        if (a_rSerializer.SerializeValue(vPositions, "").IsFailure() ||
            a_rSerializer.SerializeValue(vIndices, "").IsFailure())
            return zFailure;
        if (a_rSerializer.IsSaving())
            return zSuccess;
        if (vIndices.GetLength() % 3 != 0)
            return _zStartError(zCODE_REF,
                                zCTString<char>("Error loading mesh : {0} indices", zUInt32(vIndices.GetLength())));
        for (zUInt uIndex = 0; uIndex < vIndices.GetLength(); ++uIndex)
            if (vIndices[uIndex] >= vPositions.GetLength())
                return _zStartError(zCODE_REF, zCTString<char>("Error loading mesh : vertex {0} of {1}",
                                                               vIndices[uIndex], zUInt32(vPositions.GetLength())));
        zSTriangleMesh oMesh;
        zSTriangleMesh::zSVertex* pVertices = oMesh.AddVertices(vPositions.GetLength());
        for (zUInt uIndex = 0; uIndex < vPositions.GetLength(); ++uIndex)
            pVertices[uIndex].m_v3Position = vPositions[uIndex];
        for (zUInt uIndex = 0; uIndex < vIndices.GetLength(); uIndex += 3)
            oMesh.AddTriangle(vIndices[uIndex], vIndices[uIndex + 1], vIndices[uIndex + 2]);
        m_rMesh.CopyFrom(oMesh);
        return zSuccess;
    }

    zSTriangleMesh& m_rMesh;
};

void _MergeBox(zCBox3& a_rBox, const zCVec3& a_rv3Min, const zCVec3& a_rv3Max)
{
    a_rBox.Extend(a_rv3Min);
    a_rBox.Extend(a_rv3Max);
}
} // namespace

void zCBox3dShape::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Box"));
}

void zCSphere3dShape::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Sphere"));
}

void zCCylinder3dShape::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Cylinder"));
}

void zCMesh3dShape::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Mesh"));
}

zCStatus zCBox3dShape::Serialize(zISerializer& a_rSerializer)
{
    return _SerializeShape(*this, a_rSerializer, zCODE_REF, m_b3Box);
}

zCStatus zCSphere3dShape::Serialize(zISerializer& a_rSerializer)
{
    return _SerializeShape(*this, a_rSerializer, zCODE_REF, m_oSphere);
}

zCStatus zCCylinder3dShape::Serialize(zISerializer& a_rSerializer)
{
    return _SerializeShape(*this, a_rSerializer, zCODE_REF, m_oCylinder);
}

zCStatus zCMesh3dShape::Serialize(zISerializer& a_rSerializer)
{
    zSStandInMesh oMesh{m_oMesh};
    return _SerializeShape(*this, a_rSerializer, zCODE_REF, oMesh, m_bMeshOption);
}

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
