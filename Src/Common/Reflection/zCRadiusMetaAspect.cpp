#include "Reflection/zCRadiusMetaAspect.h"

#include "Math/zIntersect.h"

zCRadiusMetaAspect::zCRadiusMetaAspect()
{
    _AddAdapter(*new _zCRadiusMetaAspectDraw3dAdapter(*this, "RadiusDraw3d"));
    _AddAdapter(*new _zCRadiusMetaAspectPick3dAdapter(*this, "RadiusPick3d"));
    _AddAdapter(*new _zCRadiusMetaAspectMove3dAdapter(*this, "RadiusMove3d"));
}

float zCRadiusMetaAspect::_GetRadius(const void* a_pObject) const
{
    zASSERT_NOT_NULL(m_pRadiusField);
    if (m_pRadiusField == nullptr) [[unlikely]]
        return 0.0f;
    zCVariant vRadius;
    m_pRadiusField->GetValue(const_cast<void*>(a_pObject), vRadius);
    return vRadius.GetValue<float>();
}

void zCRadiusMetaAspect::_SetRadius(void* a_pObject, float a_fRadius) const
{
    zASSERT_NOT_NULL(m_pRadiusField);
    if (m_pRadiusField == nullptr) [[unlikely]]
        return;
    zCVariant vRadius;
    vRadius.SetCopy(a_fRadius);
    m_pRadiusField->SetValue(a_pObject, vRadius);
}

zCVec3 zCRadiusMetaAspect::_ComputeHandle(const zCSubject& a_rSubject) const
{
    return m_oCenter.GetValue(a_rSubject) + zCVec3(0.0f, 0.0f, _GetRadius(a_rSubject.GetVariant().GetValuePtr()));
}

void _zCRadiusMetaAspectDraw3dAdapter::Draw(const zCSubject& a_rSubject, zCImRenderer& a_rRenderer,
                                            const zCDebugDrawInfo& a_rInfo) const
{
    const zCRadiusMetaAspect& rAspect = _GetAspect();
    const zCVec3 v3Center = rAspect.m_oCenter.GetValue(a_rSubject);
    const float fRadius = rAspect._GetRadius(a_rSubject.GetVariant().GetValuePtr());
    const zCVec3 v3Handle = v3Center + zCVec3(0.0f, 0.0f, fRadius);
    zCImDrawOpt oOpt = a_rInfo.m_oDrawOpt;
    oOpt.m_oColor = rAspect._GetColor(a_rSubject, a_rInfo);
    a_rRenderer.DrawCircle(v3Center, fRadius, zCVec3::UnitY, oOpt);
    const float fHeadSize = zMin(fRadius * 0.25f, 0.3f);
    a_rRenderer.DrawArrow(v3Center, v3Handle, fHeadSize, oOpt);
    a_rRenderer.DrawArrow(v3Handle, v3Center, fHeadSize, oOpt);
}

zSPickResult::EType _zCRadiusMetaAspectPick3dAdapter::PickSegment(const zCSubject& a_rSubject, const void*,
                                                                  const zCVec3& a_rv3Start, const zCVec3& a_rv3End,
                                                                  float& a_rfHit) const
{
    const zCRadiusMetaAspect& rAspect = _GetAspect();
    const zCVec3 v3Center = rAspect.m_oCenter.GetValue(a_rSubject);
    const float fRadius = rAspect._GetRadius(a_rSubject.GetVariant().GetValuePtr());
    return zIntersect::LineCircle(a_rv3Start, a_rv3End, v3Center, zCVec3::UnitY, fRadius, 0.1f, a_rfHit)
               ? zSPickResult::Picked
               : zSPickResult::NotPicked;
}

void _zCRadiusMetaAspectMove3dAdapter::Move(const zCSubject& a_rSubject, const zCVec3& a_rv3Delta)
{
    const zCRadiusMetaAspect& rAspect = _GetAspect();
    const zCVec3 v3Handle = rAspect._ComputeHandle(a_rSubject) + a_rv3Delta;
    rAspect._SetRadius(a_rSubject.GetVariant().GetValuePtr(),
                       (v3Handle - rAspect.m_oCenter.GetValue(a_rSubject)).GetNorm());
}
