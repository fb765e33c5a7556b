#include "Reflection/zCPosRotMetaAspect.h"

#include <cmath>

void zCPosRotMetaAspect::Bind(const zIMetaField* a_pPositionField, const zIMetaField* a_pRotationField,
                              const zIMetaField* a_pHalfExtentsField)
{
    Bind(a_pPositionField, a_pRotationField, zCVec3::Null);
    m_oPickHalfExtents.SetField(a_pHalfExtentsField);
}

void zCPosRotMetaAspect::Bind(const zIMetaField* a_pPositionField, const zIMetaField* a_pRotationField,
                              const zCVec3& a_rv3HalfExtents)
{
    m_oPositionSetter.SetField(a_pPositionField);
    m_oPosition.SetField(a_pPositionField);
    m_oRotationSetter.SetField(a_pRotationField);
    m_oRotation.SetField(a_pRotationField);
    m_oPickHalfExtents.SetConstant(a_rv3HalfExtents);
}

zCPosRotMetaAspect::zCPosRotMetaAspect()
{
    SetName(zCTStrLiteral<char>("PosRot"));
    _AddAdapter(*new _zCPosRotMetaAspectPick3dAdapter(*this, "PosRotPick3d"));
    _AddAdapter(*new _zCPosRotMetaAspectMove3dAdapter(*this, "PosRotMove3d"));
    _AddAdapter(*new _zCPosRotMetaAspectRotate3dAdapter(*this, "PosRotRotate3d"));
}

bool zCPosRotMetaAspect::_UsesOwnField(const zIMetaField* a_pField) const
{
    if (a_pField == nullptr)
        return false;
    return a_pField == m_oPositionSetter.GetField() || a_pField == m_oRotationSetter.GetField() ||
           a_pField == m_oPosition.GetField() || a_pField == m_oRotation.GetField() ||
           a_pField == m_oPickHalfExtents.GetField();
}

void _zCPosRotMetaAspectPick3dAdapter::GetBoundingBox(const zCSubject& a_rSubject, zCOBox3& a_rBox) const
{
    const zCPosRotMetaAspect& rAspect = _GetAspect();
    const zCVec3 v3HalfExtents = rAspect.m_oPickHalfExtents.GetValue(a_rSubject);
    if (!(v3HalfExtents > zCVec3::Null))
        return;
    const zCMatrix4 m4Object(rAspect.m_oPosition.GetValue(a_rSubject), rAspect.m_oRotation.GetValue(a_rSubject),
                             zCVec3::UnitAll);
    const zCMatrix4 m4Reference(rAspect.m_oReferencePosition.GetValue(a_rSubject),
                                rAspect.m_oReferenceRotation.GetValue(a_rSubject), zCVec3::UnitAll);
    zCMatrix4::Mul(a_rBox.m_m4Transform, m4Reference, m4Object);
    a_rBox.m_b3Box.m_v3Min = zCVec3::Null - v3HalfExtents;
    a_rBox.m_b3Box.m_v3Max = v3HalfExtents;
}

zSPickResult::EType _zCPosRotMetaAspectPick3dAdapter::PickSegment(const zCSubject& a_rSubject, const void*,
                                                                  const zCVec3& a_rv3Start, const zCVec3& a_rv3End,
                                                                  float& a_rfHit) const
{
    zCOBox3 oBox;
    if (!_GetPickableBox(a_rSubject, oBox))
        return zSPickResult::NotPicked;
    return _ClipSegment(oBox, a_rv3Start, a_rv3End, a_rfHit);
}

void _zCPosRotMetaAspectMove3dAdapter::Move(const zCSubject& a_rSubject, const zCVec3& a_rv3Delta)
{
    const zCPosRotMetaAspect& rAspect = _GetAspect();
    zCVec3 v3LocalDelta;
    rAspect.m_oReferenceRotation.GetValue(a_rSubject).InverseRotate(v3LocalDelta, a_rv3Delta);
    rAspect.m_oPositionSetter.SetValue(a_rSubject, rAspect.m_oPosition.GetValue(a_rSubject) + v3LocalDelta);
}

void _zCPosRotMetaAspectRotate3dAdapter::Rotate(const zCSubject& a_rSubject, const void*, const zCVec3& a_rv3Axis,
                                                float a_fAngle)
{
    const zCPosRotMetaAspect& rAspect = _GetAspect();
    const float fHalfAngle = a_fAngle * 0.5f;
    const zCVec3 v3Vector = a_rv3Axis * std::sin(fHalfAngle);
    const zCQuaternion qTurn(v3Vector.m_fX, v3Vector.m_fY, v3Vector.m_fZ, std::cos(fHalfAngle));
    zCQuaternion qNew;
    zCQuaternion::Mul(qNew, rAspect.m_oRotation.GetValue(a_rSubject), qTurn);
    rAspect.m_oRotationSetter.SetValue(a_rSubject, qNew);
}

void _zCPosRotMetaAspectRotate3dAdapter::GetRotation(const zCSubject& a_rSubject, zCQuaternion& a_rqOut) const
{
    const zCPosRotMetaAspect& rAspect = _GetAspect();
    zCQuaternion::Mul(a_rqOut, rAspect.m_oReferenceRotation.GetValue(a_rSubject),
                      rAspect.m_oRotation.GetValue(a_rSubject));
}
