#pragma once

// The concrete 3D shapes: box, sphere, vertical cylinder and triangle mesh. Each
// is stored as the shape part, then its primitive.

#include "Math/zCBox3.h"
#include "Math/zCCylinder.h"
#include "Math/zCSphere.h"
#include "Math/zMathMeshHelpers.h"
#include "MathObjects/zI3dShape.h"

class zCBox3dShape : public zI3dShape
{
    zMETA_CLASS(zCBox3dShape, zI3dShape, 8660) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCBox3dShape() = default;
    explicit zCBox3dShape(const zCBox3& a_rBox) : m_b3Box(a_rBox) {}
    zCBox3dShape(const zCBox3dShape&) = default;

    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zUInt32 GetPrimitiveClassId() const override { return 42244338; }
    void ExtendBoundingBox(zCBox3& a_rBox) const override;
    void ExtendBoundingCylinder(zCCylinder& a_rCylinder) const override;
    void DebugDraw(const zCMatrix4& a_rParentTransform, zCImRenderer& a_rRenderer,
                   const zCImDrawOpt& a_rOpt) const override;

    zCBox3 m_b3Box;
};

// The transform must be orthonormal for bounding: the radius is not scaled.
class zCSphere3dShape : public zI3dShape
{
    zMETA_CLASS(zCSphere3dShape, zI3dShape, 8630) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCSphere3dShape() = default;
    zCSphere3dShape(const zCMatrix4& a_rTransform, const zCSphere& a_rSphere) : m_oSphere(a_rSphere)
    {
        m_m4Transform = a_rTransform;
    }
    zCSphere3dShape(const zCSphere3dShape&) = default;

    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zUInt32 GetPrimitiveClassId() const override { return 1882830; }
    void ExtendBoundingBox(zCBox3& a_rBox) const override;
    void ExtendBoundingCylinder(zCCylinder& a_rCylinder) const override;
    void DebugDraw(const zCMatrix4& a_rParentTransform, zCImRenderer& a_rRenderer,
                   const zCImDrawOpt& a_rOpt) const override;

    zCSphere m_oSphere;
};

// The transform must be orthonormal for bounding; the transform places the
// cylinder, its own centre is not used there.
class zCCylinder3dShape : public zI3dShape
{
    zMETA_CLASS(zCCylinder3dShape, zI3dShape, 8650) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCCylinder3dShape() = default;
    zCCylinder3dShape(const zCMatrix4& a_rTransform, const zCCylinder& a_rCylinder) : m_oCylinder(a_rCylinder)
    {
        m_m4Transform = a_rTransform;
    }
    zCCylinder3dShape(const zCCylinder3dShape&) = default;

    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zUInt32 GetPrimitiveClassId() const override { return 887; }
    void ExtendBoundingBox(zCBox3& a_rBox) const override;
    void ExtendBoundingCylinder(zCCylinder& a_rCylinder) const override;
    void DebugDraw(const zCMatrix4& a_rParentTransform, zCImRenderer& a_rRenderer,
                   const zCImDrawOpt& a_rOpt) const override;

    zCCylinder m_oCylinder;
};

class zCMesh3dShape : public zI3dShape
{
    zMETA_CLASS(zCMesh3dShape, zI3dShape, 8640) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCMesh3dShape() = default;
    explicit zCMesh3dShape(const zCMatrix4& a_rTransform) { m_m4Transform = a_rTransform; }
    explicit zCMesh3dShape(const zSTriangleMesh& a_rMesh) { m_oMesh.CopyFrom(a_rMesh); }
    zCMesh3dShape(const zCMatrix4& a_rTransform, const zSTriangleMesh& a_rMesh)
    {
        m_m4Transform = a_rTransform;
        m_oMesh.CopyFrom(a_rMesh);
    }
    zCMesh3dShape(const zCMesh3dShape& a_rVal) : zI3dShape(a_rVal), m_bMeshOption(a_rVal.m_bMeshOption)
    {
        m_oMesh.CopyFrom(a_rVal.m_oMesh);
    }

    // The mesh, then the option.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zUInt32 GetPrimitiveClassId() const override { return 48514439; }
    void ExtendBoundingBox(zCBox3& a_rBox) const override;
    void ExtendBoundingCylinder(zCCylinder& a_rCylinder) const override;
    void DebugDraw(const zCMatrix4& a_rParentTransform, zCImRenderer& a_rRenderer,
                   const zCImDrawOpt& a_rOpt) const override;

    zSTriangleMesh m_oMesh;
    bool m_bMeshOption = false;
};
