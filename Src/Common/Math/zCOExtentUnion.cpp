#include "Math/zCOExtentUnion.h"

#include "Kernel/zLog.h"
#include "Math/zCOBox3.h"

float zCOExtentUnion::ComputePenetrationAndNormalOrthogonal(const zCVec3& a_v3Point, zCVec3& a_rv3NormalOut) const
{
    return _ComputePenetrationAndNormal(a_v3Point, m_m4Transform.InverseTransformPoint(a_v3Point), false,
                                        a_rv3NormalOut);
}

float zCOExtentUnion::ComputePenetrationAndNormalOrthonormal(const zCVec3& a_v3Point, zCVec3& a_rv3NormalOut) const
{
    const zCVec3 v3Offset = a_v3Point - m_m4Transform.GetRow3(3);
    const zCVec3 v3Local(v3Offset.Dot(m_m4Transform.GetRow3(0)), v3Offset.Dot(m_m4Transform.GetRow3(1)),
                         v3Offset.Dot(m_m4Transform.GetRow3(2)));
    return _ComputePenetrationAndNormal(a_v3Point, v3Local, true, a_rv3NormalOut);
}

float zCOExtentUnion::_ComputePenetrationAndNormal(const zCVec3& a_v3World, const zCVec3& a_v3Local, bool a_bNormalize,
                                                   zCVec3& a_rv3NormalOut) const
{
    zCVec3 v3Normal = a_rv3NormalOut;
    const float fDepth = m_oExtent.ComputePenetrationAndNormal(a_v3Local, v3Normal);
    a_rv3NormalOut = m_m4Transform.TransformVector(v3Normal);
    if (a_bNormalize)
        a_rv3NormalOut.Normalize();
    if (!a_rv3NormalOut.IsNormalized())
        zLOG_ERROR("ComputePenetrationAndNormalOrthogonal not normalized.\nVector In {0}\nVector Out {1}\nNorm: {2}",
                   a_v3World, a_rv3NormalOut, a_rv3NormalOut.GetNorm());
    return fDepth;
}

void zCOExtentUnion::ComputeRandomPointInside(zCVec3& a_rv3Out, zCRandom& a_rRandom) const
{
    // Kinds without random points leave the output as it was.
    const zSExtent::EType eType = m_oExtent.GetType();
    if (eType != zSExtent::Box && eType != zSExtent::Sphere && eType != zSExtent::Cylinder)
        return;
    zCVec3 v3Local;
    m_oExtent.ComputeRandomPointInside(v3Local, a_rRandom);
    a_rv3Out = m_m4Transform.TransformPoint(v3Local);
}

void zCOExtentUnion::ComputeOrientedBox(zCOBox3& a_rBox) const
{
    m_oExtent.AddToBox(a_rBox.m_b3Box);
    a_rBox.m_m4Transform = m_m4Transform;
}
