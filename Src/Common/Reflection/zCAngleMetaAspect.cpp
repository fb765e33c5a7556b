#include "Reflection/zCAngleMetaAspect.h"

#include "Math/zAxis.h"

zCAngleMetaAspect::zCAngleMetaAspect()
{
    SetName(zCTStrLiteral<char>("Angle"));
    // Registered under the radius aspect's names.
    _AddAdapter(*new _zCAngleMetaAspectDraw3dAdapter(*this, "RadiusDraw3d"));
    _AddAdapter(*new _zCAngleMetaAspectPick3dAdapter(*this, "RadiusPick3d"));
    _AddAdapter(*new _zCAngleMetaAspectMove3dAdapter(*this, "RadiusMove3d"));
}

void zCAngleMetaAspect::SetAngleValue(const zCTAspectValueSource<float>& a_rSource)
{
    m_oAngleValue = a_rSource;
    if (a_rSource.GetField() != nullptr)
        SetName(a_rSource.GetField()->GetName());
}

void zCAngleMetaAspect::_SetAngle(void* a_pObject, float a_fAngle) const
{
    zASSERT_NOT_NULL(m_oAngleValue.GetField());
    if (m_oAngleValue.GetField() == nullptr) [[unlikely]]
        return;
    zCVariant vAngle;
    vAngle.SetCopy(a_fAngle);
    m_oAngleValue.GetField()->SetValue(a_pObject, vAngle);
}

zCOArc3 zCAngleMetaAspect::_ComputeArc(const zCSubject& a_rSubject) const
{
    const float fHalfAngle = 0.5f * m_oAngleValue.GetValue(a_rSubject);
    zCOArc3 oArc(m_oRadius.GetValue(a_rSubject), -fHalfAngle, fHalfAngle);
    oArc.m_v3Center = m_oCenter.GetValue(a_rSubject);
    oArc.m_v3AxisV = m_oDirection.GetValue(a_rSubject);
    if (oArc.m_v3AxisV.NormalizeIfPossible())
    {
        oArc.m_v3AxisU = zCVec3::UnitY.Cross(oArc.m_v3AxisV);
        oArc.m_v3AxisU.NormalizeIfPossible();
    }
    else
    {
        oArc.m_v3AxisV = zCVec3::UnitZ;
        oArc.m_v3AxisU = zCVec3::UnitX;
    }
    return oArc;
}

zCVec3 zCAngleMetaAspect::_ComputeHandle(const zCSubject& a_rSubject) const
{
    const zCOArc3 oArc = _ComputeArc(a_rSubject);
    return a_rSubject.GetAspectIndex() != 0 ? oArc.GetEndPoint() : oArc.GetStartPoint();
}

void _zCAngleMetaAspectDraw3dAdapter::Draw(const zCSubject& a_rSubject, zCImRenderer& a_rRenderer,
                                           const zCDebugDrawInfo& a_rInfo) const
{
    zSImDrawArc oDraw(_GetAspect()._ComputeArc(a_rSubject), 1.0f);
    oDraw.m_uSegmentsCount = 16;
    oDraw.m_bCloseToCenter = false;
    a_rRenderer.DrawArc(oDraw, a_rInfo.m_oDrawOpt);
}

zSPickResult::EType _zCAngleMetaAspectPick3dAdapter::PickSegment(const zCSubject& a_rSubject, const void*,
                                                                 const zCVec3& a_rv3Start, const zCVec3& a_rv3End,
                                                                 float& a_rfHit) const
{
    zCOBox3 oBox;
    GetBoundingBox(a_rSubject, oBox);
    return _ClipSegment(oBox, a_rv3Start, a_rv3End, a_rfHit);
}

void _zCAngleMetaAspectMove3dAdapter::Move(const zCSubject& a_rSubject, const zCVec3& a_rv3Delta)
{
    const zCAngleMetaAspect& rAspect = _GetAspect();
    const zCOArc3 oArc = rAspect._ComputeArc(a_rSubject);
    const zCVec3 v3Offset = rAspect._ComputeHandle(a_rSubject) + a_rv3Delta - oArc.m_v3Center;
    rAspect._SetAngle(a_rSubject.GetVariant().GetValuePtr(), 2.0f * zComputeYawDelta(v3Offset, oArc.m_v3AxisV));
}
