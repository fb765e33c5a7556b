#include "Math/zCSpherical.h"

#include "Math/zCCylindrical.h"

#include <cmath>

zCSpherical::zCSpherical(float a_fLongitude, float a_fLatitude, float a_fRadius)
    : m_fLongitude(zMath::WrapAngle(a_fLongitude)), m_fLatitude(a_fLatitude), m_fRadius(a_fRadius)
{
    if (m_fLatitude <= -zCt::fPi_2)
        m_fLatitude = -zCt::fPi_2;
    else if (m_fLatitude > zCt::fPi_2)
        m_fLatitude = zCt::fPi_2;
}

zCSpherical zCSpherical::DrawRandom(zUInt32& a_ruSeed, float a_fRadiusMax)
{
    const auto Draw = [&a_ruSeed]()
    {
        a_ruSeed = a_ruSeed * 214013u + 2531011u;
        return float((a_ruSeed >> 16) & 0x7FFF) / 32767.0f;
    };
    const float fU1 = Draw();
    const float fU2 = Draw();
    const float fU3 = Draw();
    const float fS = 2.0f * fU2 - 1.0f;
    // Stored as drawn: the constructor's clamping would pile the draws up at the poles.
    zCSpherical oResult;
    oResult.m_fLongitude = fU1 * zCt::f2Pi - zCt::fPi;
    oResult.m_fLatitude = fS * zAbs(fS) * zCt::fPi;
    oResult.m_fRadius = fU3 * a_fRadiusMax;
    return oResult;
}

zCVec3::zCVec3(const zCSpherical& a_rSpherical)
{
    const float fCosLatitude = std::cos(a_rSpherical.m_fLatitude);
    m_fX = std::sin(a_rSpherical.m_fLongitude) * fCosLatitude * a_rSpherical.m_fRadius;
    m_fY = std::sin(a_rSpherical.m_fLatitude) * a_rSpherical.m_fRadius;
    m_fZ = std::cos(a_rSpherical.m_fLongitude) * fCosLatitude * a_rSpherical.m_fRadius;
}

zCVec3::zCVec3(const zCCylindrical& a_rCylindrical)
    : m_fX(std::sin(a_rCylindrical.m_fLongitude) * a_rCylindrical.m_fRadius), m_fY(a_rCylindrical.m_fHeight),
      m_fZ(std::cos(a_rCylindrical.m_fLongitude) * a_rCylindrical.m_fRadius)
{
}

void zCVec3::SetRandomSpherical(zUInt32& a_ruSeed, float a_fRadiusMax)
{
    *this = zCVec3(zCSpherical::DrawRandom(a_ruSeed, a_fRadiusMax));
}
