#include "Math/zCSmoothVec3.h"

zCVec3 zCSmoothVec3SpeedAlgo::Update(const zCVec3& a_v3Target, const zCVec3& a_v3Current, float a_fDeltaTime) const
{
    zASSERT(a_fDeltaTime > 0.0f);
    zASSERT(m_fSpeed > 0.0f);
    if (a_v3Current == a_v3Target)
        return a_v3Current;
    const float fStep = a_fDeltaTime * m_fSpeed;
    const zCVec3 v3Delta = a_v3Target - a_v3Current;
    const float fDistanceSq = v3Delta.GetSquaredNorm();
    if (fStep * fStep >= fDistanceSq)
        return a_v3Target;
    return a_v3Current + v3Delta * (fStep / std::sqrt(fDistanceSq));
}
