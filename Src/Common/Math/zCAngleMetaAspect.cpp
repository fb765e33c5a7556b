#include "Math/zCAngleMetaAspect.h"

#include "Math/zAxis.h"

#include <cmath>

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
    vAngle.SetRef(a_fAngle);
    m_oAngleValue.GetField()->SetValue(a_pObject, vAngle, zCt::uMax, 0);
}

zCAngleMetaAspect::zSArc zCAngleMetaAspect::_ComputeArc(const zCSubject& a_rSubject) const
{
    zSArc oArc;
    oArc.m_v3MiddleAxis = m_oDirection.GetValue(a_rSubject);
    if (oArc.m_v3MiddleAxis.NormalizeIfPossible())
    {
        oArc.m_v3SideAxis = zCVec3::UnitY.Cross(oArc.m_v3MiddleAxis);
        oArc.m_v3SideAxis.NormalizeIfPossible();
    }
    else
    {
        oArc.m_v3MiddleAxis = zCVec3::UnitZ;
        oArc.m_v3SideAxis = zCVec3::UnitX;
    }
    oArc.m_fHalfAngle = 0.5f * m_oAngleValue.GetValue(a_rSubject);
    oArc.m_fRadius = m_oRadius.GetValue(a_rSubject);
    oArc.m_v3Center = m_oCenter.GetValue(a_rSubject);
    return oArc;
}

zCVec3 zCAngleMetaAspect::_ComputeHandle(const zCSubject& a_rSubject) const
{
    const zSArc oArc = _ComputeArc(a_rSubject);
    const float fAngle = a_rSubject.GetElementIndex() != 0 ? oArc.m_fHalfAngle : -oArc.m_fHalfAngle;
    return oArc.m_v3Center + oArc.m_v3SideAxis * (oArc.m_fRadius * std::sin(fAngle)) +
           oArc.m_v3MiddleAxis * (oArc.m_fRadius * std::cos(fAngle));
}

zIMetaAdapter* zCAngleMetaAspect::GetAdapter(zUInt a_uIndex)
{
    zIMetaAdapter* const apAdapters[] = {&m_oDraw3dAdapter, &m_oPick3dAdapter, &m_oMove3dAdapter};
    return a_uIndex < zArrayLength(apAdapters) ? apAdapters[a_uIndex] : nullptr;
}

void _zCAngleMetaAspectDraw3dAdapter::Draw(const zCSubject& a_rSubject, const zCImRenderer& a_rRenderer,
                                           const zCDebugDrawInfo& a_rInfo) const
{
    const zCAngleMetaAspect::zSArc oArc = _GetAspect()._ComputeArc(a_rSubject);
    zSImDrawArc oDraw;
    oDraw.m_fRadius = oArc.m_fRadius;
    oDraw.m_fStartAngle = -oArc.m_fHalfAngle;
    oDraw.m_fEndAngle = oArc.m_fHalfAngle;
    oDraw.m_v3Center = oArc.m_v3Center;
    oDraw.m_v3SideAxis = oArc.m_v3SideAxis;
    oDraw.m_v3MiddleAxis = oArc.m_v3MiddleAxis;
    oDraw.m_fInnerRadiusRatio = 1.0f;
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
    const zCAngleMetaAspect::zSArc oArc = rAspect._ComputeArc(a_rSubject);
    const zCVec3 v3Offset = rAspect._ComputeHandle(a_rSubject) + a_rv3Delta - oArc.m_v3Center;
    rAspect._SetAngle(a_rSubject.GetObject(), 2.0f * zComputeYawDelta(v3Offset, oArc.m_v3MiddleAxis));
}
