#include "MathObjects/zC3dShapeList.h"

#include "Kernel/zErrorStatus.h"
#include "Serialization/zSTSerialize.h"

void zC3dShapeList::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("3D shape list"));
    a_rMetaClass._SetFlagTrue(zIMetaItem::eFlagConstruction2);
}

void zC3dShapeList::Clear()
{
    while (m_lShapes.IsNotEmpty())
        delete &m_lShapes.RemoveFirst();
}

void zC3dShapeList::CopyFrom(const zC3dShapeList& a_rSource)
{
    // Clearing would empty the source too.
    if (&a_rSource == this)
        return;
    Clear();
    for (const zI3dShape* pShape = a_rSource.m_lShapes.Begin(); pShape != a_rSource.m_lShapes.End();
         pShape = a_rSource.m_lShapes.Next(pShape))
    {
        zI3dShape* pClone = nullptr;
        if (zISerializable::CloneObjectT<zI3dShape>(*pShape, pClone).IsFailure()) [[unlikely]]
        {
            _zStopError();
            zAssertion::_Fail("zISerializable::CloneObjectT<zI3dShape>(rShape, pShape)",
                              "zISerializable::CloneObjectT<zI3dShape>(rShape, pShape)", zCODE_REF);
            continue;
        }
        m_lShapes.InsertLast(*pClone);
    }
}

zCStatus zC3dShapeList::Serialize(zISerializer& a_rSerializer, const char*)
{
    zUInt32 uVersion = 0;
    if (a_rSerializer.Serialize(uVersion, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "", zCODE_REF);
    if (a_rSerializer.SerializeValue(m_lShapes, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "", zCODE_REF);
    return zSuccess;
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
