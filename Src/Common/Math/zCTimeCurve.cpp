#include "Math/zCTimeCurve.h"

void zCTimeCurve::AddKey(float a_fTime, const zCVec3& a_rv3Position)
{
    zCTimeCurveKey& rKey = m_vKeys.Add();
    rKey.m_v3Position = a_rv3Position;
    rKey.m_fTime = a_fTime;
    if (m_vKeys.GetLength() == 1)
    {
        m_v3BoundsMin = a_rv3Position;
        m_v3BoundsMax = a_rv3Position;
    }
    else
    {
        _Widen(a_rv3Position);
    }
}

void zCTimeCurve::SetKeyPosition(zUInt a_uIndex, const zCVec3& a_rv3Position, bool a_bUpdateBounds)
{
    zASSERT_LT(a_uIndex, m_vKeys.GetLength());
    if (a_uIndex >= m_vKeys.GetLength()) [[unlikely]]
        return;
    m_vKeys[a_uIndex].m_v3Position = a_rv3Position;
    if (a_bUpdateBounds)
        RecomputeBounds();
}

void zCTimeCurve::RecomputeBounds()
{
    if (m_vKeys.IsEmpty())
    {
        m_v3BoundsMin = zCVec3::Null;
        m_v3BoundsMax = zCVec3::Null;
        return;
    }
    m_v3BoundsMin = m_vKeys[0].m_v3Position;
    m_v3BoundsMax = m_vKeys[0].m_v3Position;
    for (zUInt uIndex = 1; uIndex < m_vKeys.GetLength(); ++uIndex)
        _Widen(m_vKeys[uIndex].m_v3Position);
}

void zCTimeCurve::_Widen(const zCVec3& a_rv3Position)
{
    m_v3BoundsMin = zCVec3(zMin(m_v3BoundsMin.m_fX, a_rv3Position.m_fX), zMin(m_v3BoundsMin.m_fY, a_rv3Position.m_fY),
                           zMin(m_v3BoundsMin.m_fZ, a_rv3Position.m_fZ));
    m_v3BoundsMax = zCVec3(zMax(m_v3BoundsMax.m_fX, a_rv3Position.m_fX), zMax(m_v3BoundsMax.m_fY, a_rv3Position.m_fY),
                           zMax(m_v3BoundsMax.m_fZ, a_rv3Position.m_fZ));
}
