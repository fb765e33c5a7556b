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

void zCSpherical::SetFromCartesian(const zCVec3& a_rv3Val)
{
    const float fRadius =
        std::sqrt(a_rv3Val.m_fX * a_rv3Val.m_fX + a_rv3Val.m_fY * a_rv3Val.m_fY + a_rv3Val.m_fZ * a_rv3Val.m_fZ);
    if (fRadius < zCt::fNormalizableFloatEpsilon)
    {
        m_fLongitude = 0.0f;
        m_fLatitude = 0.0f;
        m_fRadius = 0.0f;
        return;
    }
    m_fRadius = fRadius;
    const float fX = a_rv3Val.m_fX;
    const float fZ = a_rv3Val.m_fZ;
    if (fZ > 0.0f)
    {
        if (fX > 0.0f)
        {
            m_fLongitude = std::atan(fX / fZ);
        }
        else
        {
            m_fLongitude = zCt::f2Pi - std::atan(-fX / fZ);
            if (m_fLongitude >= zCt::fPi)
                m_fLongitude -= zCt::f2Pi;
        }
    }
    else if (fZ < 0.0f)
    {
        m_fLongitude = fX > 0.0f ? zCt::fPi - std::atan(-fX / fZ) : std::atan(fX / fZ) - zCt::fPi;
    }
    else
    {
        m_fLongitude = fX > 0.0f ? zCt::fPi_2 : (fX < 0.0f ? -zCt::fPi_2 : 0.0f);
    }
    m_fLatitude = std::asin(a_rv3Val.m_fY / fRadius);
}

void zCSpherical::ComputeAtAndUp(zCVec3& a_rv3At, zCVec3& a_rv3Up) const
{
    const float fSinLongitude = std::sin(m_fLongitude);
    const float fCosLongitude = std::cos(m_fLongitude);
    const float fSinLatitude = std::sin(m_fLatitude);
    const float fCosLatitude = std::cos(m_fLatitude);
    a_rv3At = zCVec3(-fCosLatitude * fSinLongitude, -fSinLatitude, -fCosLatitude * fCosLongitude);
    a_rv3Up = zCVec3(-fSinLatitude * fSinLongitude, fCosLatitude, -fSinLatitude * fCosLongitude);
}

void zCSpherical::ComputeAt(zCVec3& a_rv3At) const
{
    const float fCosLatitude = std::cos(m_fLatitude);
    a_rv3At =
        zCVec3(-fCosLatitude * std::sin(m_fLongitude), -std::sin(m_fLatitude), -fCosLatitude * std::cos(m_fLongitude));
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
