#include "Math/zCExtentUnion.h"

#include "Kernel/zCRandom.h"
#include "Kernel/zMathHelpers.h"
#include "Math/zCBox3.h"
#include "Math/zCCone.h"
#include "Math/zCImRenderer.h"
#include "Math/zCOBox3.h"
#include "Math/zIntersect.h"

#include <cmath>

const zCTStrLiteral<char>& zSExtent::GetName(zUInt a_uVal)
{
    static constexpr zCTStrLiteral<char> c_asNames[] = {"Box", "Sphere", "Cylinder", "Cone", "Capsule"};
    return zEnumStructArray<zSExtent>(a_uVal, c_asNames);
}

namespace
{
float _Grown(float a_fVal, float a_fMargin)
{
    return zMax(0.0f, a_fVal + a_fMargin);
}

// The point pulled into the disc (or ball) of the radius around the origin.
zCVec3 _ClampToRadius(const zCVec3& a_rv3Val, float a_fRadius)
{
    if (a_fRadius <= zCt::fInvEpsilon)
        return zCVec3::Null;
    const float fSquaredNorm = a_rv3Val.GetSquaredNorm();
    if (fSquaredNorm <= a_fRadius * a_fRadius)
        return a_rv3Val;
    return a_rv3Val * (a_fRadius / std::sqrt(fSquaredNorm));
}

// The factor of the horizontal axis that changed more, z on ties.
float _ScaleXZ(const zCVec3& a_v3Scale)
{
    return zAbs(a_v3Scale.m_fX - 1.0f) > zAbs(a_v3Scale.m_fZ - 1.0f) ? a_v3Scale.m_fX : a_v3Scale.m_fZ;
}
} // namespace

zCExtentUnion::zCExtentUnion(float a_fSphereRadius)
    : m_v3BoxHalfExtent(zCVec3::Null), m_fSphereRadius(a_fSphereRadius), m_eType(zSExtent::Sphere)
{
}

zCExtentUnion::zCExtentUnion(zSExtent::EType a_eType, float a_fRadius, float a_fHeight)
    : m_v3BoxHalfExtent(zCVec3::Null)
{
    zASSERT(a_eType == zSExtent::Cylinder || a_eType == zSExtent::Capsule);
    if (a_eType == zSExtent::Capsule)
        SetCapsule(a_fRadius, a_fHeight);
    else
        SetCylinder(a_fRadius, a_fHeight);
}

void zCExtentUnion::SetBox(const zCVec3& a_v3HalfExtent)
{
    m_eType = zSExtent::Box;
    m_v3BoxHalfExtent = a_v3HalfExtent;
}

void zCExtentUnion::SetSphere(float a_fRadius)
{
    m_eType = zSExtent::Sphere;
    m_fSphereRadius = a_fRadius;
}

void zCExtentUnion::SetCylinder(float a_fRadius, float a_fHalfHeight)
{
    m_eType = zSExtent::Cylinder;
    m_fCylinderRadius = a_fRadius;
    m_fCylinderHalfHeight = a_fHalfHeight;
}

void zCExtentUnion::SetCone(float a_fHalfAngle, float a_fHalfHeight)
{
    m_eType = zSExtent::Cone;
    m_fConeHalfAngle = a_fHalfAngle;
    m_fConeHalfHeight = a_fHalfHeight;
}

void zCExtentUnion::SetCapsule(float a_fRadius, float a_fHeight)
{
    m_eType = zSExtent::Capsule;
    m_fCapsuleRadius = a_fRadius;
    m_fCapsuleHeight = a_fHeight;
}

const zCVec3& zCExtentUnion::GetBoxHalfExtent() const
{
    zASSERT(m_eType == zSExtent::Box);
    return m_v3BoxHalfExtent;
}

void zCExtentUnion::SetBoxHalfExtent(const zCVec3& a_v3Val)
{
    zASSERT(m_eType == zSExtent::Box);
    zASSERT(a_v3Val >= zCVec3::Null);
    m_v3BoxHalfExtent = a_v3Val;
}

#define zEXTENT_DIMENSION(Kind, Name, Member)                                                                          \
    float zCExtentUnion::Get##Name() const                                                                             \
    {                                                                                                                  \
        zASSERT(m_eType == zSExtent::Kind);                                                                            \
        return Member;                                                                                                 \
    }                                                                                                                  \
    void zCExtentUnion::Set##Name(float a_fVal)                                                                        \
    {                                                                                                                  \
        zASSERT(m_eType == zSExtent::Kind);                                                                            \
        zASSERT(a_fVal >= 0.0f);                                                                                       \
        Member = a_fVal;                                                                                               \
    }

zEXTENT_DIMENSION(Sphere, SphereRadius, m_fSphereRadius) zEXTENT_DIMENSION(Cylinder, CylinderRadius, m_fCylinderRadius)
    zEXTENT_DIMENSION(Cylinder, CylinderHalfHeight, m_fCylinderHalfHeight)
        zEXTENT_DIMENSION(Cone, ConeHalfAngle, m_fConeHalfAngle)
            zEXTENT_DIMENSION(Cone, ConeHalfHeight, m_fConeHalfHeight)
                zEXTENT_DIMENSION(Capsule, CapsuleRadius, m_fCapsuleRadius)
                    zEXTENT_DIMENSION(Capsule, CapsuleHeight, m_fCapsuleHeight)

#undef zEXTENT_DIMENSION

                        float zCExtentUnion::GetConeRadius() const
{
    return std::tan(m_fConeHalfAngle) * (2.0f * m_fConeHalfHeight);
}

float zCExtentUnion::GetHalfHeight() const
{
    switch (m_eType)
    {
    case zSExtent::Box:
        return m_v3BoxHalfExtent.m_fY;
    case zSExtent::Sphere:
        return m_fSphereRadius;
    case zSExtent::Cylinder:
        return m_fCylinderHalfHeight;
    case zSExtent::Cone:
        return m_fConeHalfHeight;
    case zSExtent::Capsule:
        return m_fCapsuleHeight * 0.5f;
    default:
        return 0.0f;
    }
}

bool zCExtentUnion::IsPointInside(const zCVec3& a_v3Point) const
{
    const float fSquaredXZ = a_v3Point.m_fX * a_v3Point.m_fX + a_v3Point.m_fZ * a_v3Point.m_fZ;
    switch (m_eType)
    {
    case zSExtent::Box:
        return zAbs(a_v3Point.m_fX) < m_v3BoxHalfExtent.m_fX && zAbs(a_v3Point.m_fY) < m_v3BoxHalfExtent.m_fY &&
               zAbs(a_v3Point.m_fZ) < m_v3BoxHalfExtent.m_fZ;
    case zSExtent::Sphere:
        return a_v3Point.GetSquaredNorm() <= m_fSphereRadius * m_fSphereRadius;
    case zSExtent::Cylinder:
        return zAbs(a_v3Point.m_fY) <= m_fCylinderHalfHeight && fSquaredXZ <= m_fCylinderRadius * m_fCylinderRadius;
    case zSExtent::Cone:
    {
        const float fAboveApex = m_fConeHalfHeight + a_v3Point.m_fY;
        return 0.0f <= fAboveApex && fAboveApex <= 2.0f * m_fConeHalfHeight &&
               m_fConeHalfAngle >= std::atan2(std::sqrt(fSquaredXZ), fAboveApex);
    }
    default:
        return false;
    }
}

bool zCExtentUnion::IsPointInside(const zCVec3& a_v3Point, float a_fMargin) const
{
    switch (m_eType)
    {
    case zSExtent::Box:
        return zAbs(a_v3Point.m_fX) < m_v3BoxHalfExtent.m_fX + a_fMargin &&
               zAbs(a_v3Point.m_fY) < m_v3BoxHalfExtent.m_fY + a_fMargin &&
               zAbs(a_v3Point.m_fZ) < m_v3BoxHalfExtent.m_fZ + a_fMargin;
    case zSExtent::Sphere:
    {
        const float fRadius = _Grown(m_fSphereRadius, a_fMargin);
        return fRadius * fRadius >= a_v3Point.GetSquaredNorm();
    }
    case zSExtent::Cylinder:
    {
        const float fRadius = _Grown(m_fCylinderRadius, a_fMargin);
        return zAbs(a_v3Point.m_fY) <= m_fCylinderHalfHeight + a_fMargin &&
               fRadius * fRadius >= a_v3Point.m_fX * a_v3Point.m_fX + a_v3Point.m_fZ * a_v3Point.m_fZ;
    }
    case zSExtent::Cone:
        return zIntersect::IsPointInsideThickCone(
            zCVec3(a_v3Point.m_fX, a_v3Point.m_fY + m_fConeHalfHeight, a_v3Point.m_fZ), m_fConeHalfAngle,
            2.0f * m_fConeHalfHeight, a_fMargin);
    default:
        return false;
    }
}

bool zCExtentUnion::IsPointInside(const zCVec3& a_v3World, const zCMatrix4& a_rTransform) const
{
    const zCVec3 v3Offset = a_v3World - a_rTransform.GetRow3(3);
    return IsPointInside(zCVec3(v3Offset.Dot(a_rTransform.GetRow3(0)), v3Offset.Dot(a_rTransform.GetRow3(1)),
                                v3Offset.Dot(a_rTransform.GetRow3(2))));
}

float zCExtentUnion::ComputePenetrationAndNormal(const zCVec3& a_v3Point, zCVec3& a_rv3NormalOut) const
{
    float fDepth = 0.0f;
    switch (m_eType)
    {
    case zSExtent::Box:
    {
        const float afDepths[3] = {m_v3BoxHalfExtent.m_fX - zAbs(a_v3Point.m_fX),
                                   m_v3BoxHalfExtent.m_fY - zAbs(a_v3Point.m_fY),
                                   m_v3BoxHalfExtent.m_fZ - zAbs(a_v3Point.m_fZ)};
        const float afCoords[3] = {a_v3Point.m_fX, a_v3Point.m_fY, a_v3Point.m_fZ};
        zUInt uAxis = 0;
        for (zUInt uOther = 1; uOther < 3; ++uOther)
            if (afDepths[uOther] < afDepths[uAxis])
                uAxis = uOther;
        float afNormal[3] = {0.0f, 0.0f, 0.0f};
        afNormal[uAxis] = afCoords[uAxis] >= 0.0f ? 1.0f : -1.0f;
        a_rv3NormalOut = zCVec3(afNormal[0], afNormal[1], afNormal[2]);
        fDepth = afDepths[uAxis];
        break;
    }
    case zSExtent::Sphere:
    {
        const float fLength = a_v3Point.GetNorm();
        a_rv3NormalOut = fLength <= zCt::fInvEpsilon ? zCVec3::UnitY : a_v3Point * (1.0f / fLength);
        fDepth = m_fSphereRadius - fLength;
        break;
    }
    case zSExtent::Cylinder:
    {
        const float fCapDepth = m_fCylinderHalfHeight - zAbs(a_v3Point.m_fY);
        const float fRadial = std::sqrt(a_v3Point.m_fX * a_v3Point.m_fX + a_v3Point.m_fZ * a_v3Point.m_fZ);
        const float fSideDepth = m_fCylinderRadius - fRadial;
        if (fCapDepth < fSideDepth)
        {
            a_rv3NormalOut = zCVec3(0.0f, a_v3Point.m_fY >= 0.0f ? 1.0f : -1.0f, 0.0f);
            fDepth = fCapDepth;
        }
        else
        {
            a_rv3NormalOut = fRadial <= zCt::fInvEpsilon
                                 ? zCVec3::UnitX
                                 : zCVec3(a_v3Point.m_fX / fRadial, 0.0f, a_v3Point.m_fZ / fRadial);
            fDepth = fSideDepth;
        }
        break;
    }
    case zSExtent::Cone:
        return zIntersect::ConePenetrationAndNormal(
            zCVec3(a_v3Point.m_fX, a_v3Point.m_fY + m_fConeHalfHeight, a_v3Point.m_fZ), m_fConeHalfAngle,
            2.0f * m_fConeHalfHeight, a_rv3NormalOut);
    default:
        return 0.0f;
    }
    zASSERT(a_rv3NormalOut.IsNormalized());
    return fDepth;
}

float zCExtentUnion::ComputePenetration(const zCVec3& a_v3Point) const
{
    switch (m_eType)
    {
    case zSExtent::Box:
        return zMin(zMin(m_v3BoxHalfExtent.m_fX - zAbs(a_v3Point.m_fX), m_v3BoxHalfExtent.m_fY - zAbs(a_v3Point.m_fY)),
                    m_v3BoxHalfExtent.m_fZ - zAbs(a_v3Point.m_fZ));
    case zSExtent::Sphere:
        return m_fSphereRadius - a_v3Point.GetNorm();
    case zSExtent::Cylinder:
        return zMin(m_fCylinderHalfHeight - zAbs(a_v3Point.m_fY),
                    m_fCylinderRadius - std::sqrt(a_v3Point.m_fX * a_v3Point.m_fX + a_v3Point.m_fZ * a_v3Point.m_fZ));
    case zSExtent::Cone:
        return zIntersect::ConePenetration(zCVec3(a_v3Point.m_fX, a_v3Point.m_fY + m_fConeHalfHeight, a_v3Point.m_fZ),
                                           m_fConeHalfAngle, 2.0f * m_fConeHalfHeight);
    default:
        return 0.0f;
    }
}

void zCExtentUnion::ClampPoint(zCVec3& a_rv3Out, const zCVec3& a_rv3In) const
{
    _ClampPoint(a_rv3Out, a_rv3In, 0.0f);
}

void zCExtentUnion::ClampPoint(zCVec3& a_rv3Out, const zCVec3& a_rv3In, float a_fMargin) const
{
    _ClampPoint(a_rv3Out, a_rv3In, a_fMargin);
}

void zCExtentUnion::_ClampPoint(zCVec3& a_rv3Out, const zCVec3& a_rv3In, float a_fMargin) const
{
    switch (m_eType)
    {
    case zSExtent::Box:
        a_rv3Out = zCVec3(zClampAround0(a_rv3In.m_fX, _Grown(m_v3BoxHalfExtent.m_fX, a_fMargin)),
                          zClampAround0(a_rv3In.m_fY, _Grown(m_v3BoxHalfExtent.m_fY, a_fMargin)),
                          zClampAround0(a_rv3In.m_fZ, _Grown(m_v3BoxHalfExtent.m_fZ, a_fMargin)));
        break;
    case zSExtent::Sphere:
        a_rv3Out = _ClampToRadius(a_rv3In, _Grown(m_fSphereRadius, a_fMargin));
        break;
    case zSExtent::Cylinder:
    {
        const zCVec3 v3XZ =
            _ClampToRadius(zCVec3(a_rv3In.m_fX, 0.0f, a_rv3In.m_fZ), _Grown(m_fCylinderRadius, a_fMargin));
        a_rv3Out = zCVec3(v3XZ.m_fX, zClampAround0(a_rv3In.m_fY, _Grown(m_fCylinderHalfHeight, a_fMargin)), v3XZ.m_fZ);
        break;
    }
    default:
        break;
    }
}

void zCExtentUnion::ComputeRandomPointInside(zCVec3& a_rv3Out, zCRandom& a_rRandom) const
{
    _ComputeRandomPointInside(a_rv3Out, a_rRandom, 0.0f, 0.3333f);
}

void zCExtentUnion::ComputeRandomPointInside(zCVec3& a_rv3Out, zCRandom& a_rRandom, float a_fMargin) const
{
    _ComputeRandomPointInside(a_rv3Out, a_rRandom, a_fMargin, 0.33333334f);
}

void zCExtentUnion::_ComputeRandomPointInside(zCVec3& a_rv3Out, zCRandom& a_rRandom, float a_fMargin,
                                              float a_fRadiusExponent) const
{
    switch (m_eType)
    {
    case zSExtent::Box:
    {
        const auto Draw = [&](float a_fHalf)
        {
            const float fHalf = _Grown(a_fHalf, a_fMargin);
            return a_rRandom.GetFloat() * 2.0f * fHalf - fHalf;
        };
        // Z is drawn first.
        const float fZ = Draw(m_v3BoxHalfExtent.m_fZ);
        const float fY = Draw(m_v3BoxHalfExtent.m_fY);
        const float fX = Draw(m_v3BoxHalfExtent.m_fX);
        a_rv3Out = zCVec3(fX, fY, fZ);
        break;
    }
    case zSExtent::Sphere:
    {
        const float fAzimuth = a_rRandom.GetFloat() * zCt::f2Pi - zCt::fPi;
        const float fElevation = a_rRandom.GetFloat() * zCt::fPi - zCt::fPi_2;
        const float fRadius = _Grown(m_fSphereRadius, a_fMargin) * std::pow(a_rRandom.GetFloat(), a_fRadiusExponent);
        a_rv3Out = zCVec3(std::sin(fAzimuth) * std::cos(fElevation), std::sin(fElevation),
                          std::cos(fAzimuth) * std::cos(fElevation)) *
                   fRadius;
        break;
    }
    case zSExtent::Cylinder:
    {
        const float fAngle = a_rRandom.GetFloat() * zCt::f2Pi - zCt::fPi;
        const float fRadius = _Grown(m_fCylinderRadius, a_fMargin) * std::sqrt(a_rRandom.GetFloat());
        const float fHalfHeight = _Grown(m_fCylinderHalfHeight, a_fMargin);
        const float fHeight = a_rRandom.GetFloat() * 2.0f * fHalfHeight - fHalfHeight;
        a_rv3Out = zCVec3(std::sin(fAngle) * fRadius, fHeight, std::cos(fAngle) * fRadius);
        break;
    }
    default:
        break;
    }
}

bool zCExtentUnion::IntersectSegment(const zCVec3& a_v3A, const zCVec3& a_v3B, zCVec3* a_pHitOut) const
{
    switch (m_eType)
    {
    case zSExtent::Box:
    {
        float fT = 0.0f;
        if (!zIntersect::ClipSegmentToBox(a_v3A, a_v3B, zCVec3::Null - m_v3BoxHalfExtent, m_v3BoxHalfExtent, &fT))
            return false;
        if (a_pHitOut != nullptr)
            *a_pHitOut = a_v3A + (a_v3B - a_v3A) * fT;
        return true;
    }
    case zSExtent::Sphere:
    {
        zCVec3 v3Exit, v3Entry;
        if (!zIntersect::SegmentSphere(a_v3A, a_v3B, m_fSphereRadius, &v3Exit, &v3Entry))
            return false;
        if (a_pHitOut != nullptr)
            *a_pHitOut = (v3Entry - a_v3A).GetSquaredNorm() <= (v3Exit - a_v3A).GetSquaredNorm() ? v3Entry : v3Exit;
        return true;
    }
    default:
        return false;
    }
}

void zCExtentUnion::ComputeLocalBox(zCBox3& a_rBox) const
{
    zCVec3 v3Half;
    switch (m_eType)
    {
    case zSExtent::Box:
        v3Half = m_v3BoxHalfExtent;
        break;
    case zSExtent::Sphere:
        v3Half = zCVec3(m_fSphereRadius, m_fSphereRadius, m_fSphereRadius);
        break;
    case zSExtent::Cylinder:
        v3Half = zCVec3(m_fCylinderRadius, m_fCylinderHalfHeight, m_fCylinderRadius);
        break;
    case zSExtent::Cone:
    {
        const float fRadius = GetConeRadius();
        v3Half = zCVec3(fRadius, m_fConeHalfHeight, fRadius);
        break;
    }
    case zSExtent::Capsule:
        v3Half = zCVec3(m_fCapsuleRadius, m_fCapsuleHeight * 0.5f + m_fCapsuleRadius, m_fCapsuleRadius);
        break;
    default:
        break;
    }
    a_rBox = zCBox3(zCVec3::Null - v3Half, v3Half);
}

void zCExtentUnion::AddToBox(zCBox3& a_rBox) const
{
    zCBox3 b3Local;
    ComputeLocalBox(b3Local);
    a_rBox.Extend(b3Local.m_v3Min);
    a_rBox.Extend(b3Local.m_v3Max);
}

void zCExtentUnion::AddToBox(zCBox3& a_rBox, const zCMatrix4& a_rTransform) const
{
    zCBox3 b3World;
    if (m_eType == zSExtent::Sphere)
    {
        const zCVec3 v3Radius(m_fSphereRadius, m_fSphereRadius, m_fSphereRadius);
        const zCVec3 v3Center = a_rTransform.GetRow3(3);
        b3World = zCBox3(v3Center - v3Radius, v3Center + v3Radius);
    }
    else
    {
        zCBox3 b3Local;
        ComputeLocalBox(b3Local);
        zBoxFromTransformedExtent(b3World, a_rTransform, b3Local.m_v3Min, b3Local.m_v3Max);
    }
    a_rBox.Extend(b3World.m_v3Min);
    a_rBox.Extend(b3World.m_v3Max);
}

void zCExtentUnion::Inflate(float a_fMargin)
{
    switch (m_eType)
    {
    case zSExtent::Box:
        m_v3BoxHalfExtent = zCVec3(_Grown(m_v3BoxHalfExtent.m_fX, a_fMargin), _Grown(m_v3BoxHalfExtent.m_fY, a_fMargin),
                                   _Grown(m_v3BoxHalfExtent.m_fZ, a_fMargin));
        break;
    case zSExtent::Sphere:
        m_fSphereRadius = _Grown(m_fSphereRadius, a_fMargin);
        break;
    case zSExtent::Cylinder:
        m_fCylinderHalfHeight = _Grown(m_fCylinderHalfHeight, a_fMargin);
        m_fCylinderRadius = _Grown(m_fCylinderRadius, a_fMargin);
        break;
    case zSExtent::Capsule:
        m_fCapsuleHeight = _Grown(m_fCapsuleHeight, 2.0f * a_fMargin);
        m_fCapsuleRadius = _Grown(m_fCapsuleRadius, a_fMargin);
        break;
    default:
        break;
    }
}

void zCExtentUnion::Scale(const zCVec3& a_v3Scale)
{
    switch (m_eType)
    {
    case zSExtent::Box:
        m_v3BoxHalfExtent = zCVec3(m_v3BoxHalfExtent.m_fX * a_v3Scale.m_fX, m_v3BoxHalfExtent.m_fY * a_v3Scale.m_fY,
                                   m_v3BoxHalfExtent.m_fZ * a_v3Scale.m_fZ);
        break;
    case zSExtent::Sphere:
        m_fSphereRadius *=
            1.0f + zMax(zMax(zAbs(a_v3Scale.m_fX - 1.0f), zAbs(a_v3Scale.m_fY - 1.0f)), zAbs(a_v3Scale.m_fZ - 1.0f));
        break;
    case zSExtent::Cylinder:
        m_fCylinderHalfHeight *= a_v3Scale.m_fY;
        m_fCylinderRadius *= _ScaleXZ(a_v3Scale);
        break;
    case zSExtent::Cone:
    {
        const float fRadius = GetConeRadius();
        m_fConeHalfHeight *= a_v3Scale.m_fY;
        m_fConeHalfAngle = std::atan2(_ScaleXZ(a_v3Scale) * fRadius, 2.0f * m_fConeHalfHeight);
        break;
    }
    case zSExtent::Capsule:
        m_fCapsuleHeight *= a_v3Scale.m_fY;
        m_fCapsuleRadius *= _ScaleXZ(a_v3Scale);
        break;
    default:
        break;
    }
}

void zCExtentUnion::DebugDraw3d(const zCImRenderer& a_rRenderer, const zCMatrix4& a_rTransform,
                                const zCImDrawOpt& a_rOptions) const
{
    switch (m_eType)
    {
    case zSExtent::Box:
        a_rRenderer.DrawOBox(zCOBox3(a_rTransform, zCBox3(zCVec3::Null - m_v3BoxHalfExtent, m_v3BoxHalfExtent)),
                             a_rOptions);
        break;
    case zSExtent::Sphere:
        a_rRenderer.DrawSphere(zSImDrawSphere(m_fSphereRadius), zCImDrawOpt(a_rOptions, a_rTransform));
        break;
    case zSExtent::Cylinder:
        a_rRenderer.DrawCylinder(zSImDrawCylinder(zCVec3::Null, m_fCylinderRadius, m_fCylinderHalfHeight,
                                                  -m_fCylinderHalfHeight, true, 16, 4),
                                 zCImDrawOpt(a_rOptions, a_rTransform));
        break;
    case zSExtent::Cone:
    {
        const zCVec3 v3Axis = a_rTransform.GetRow3(1);
        a_rRenderer.DrawCone(zCCone(a_rTransform.GetRow3(3) - v3Axis * m_fConeHalfHeight, v3Axis,
                                    2.0f * m_fConeHalfHeight, m_fConeHalfAngle),
                             a_rOptions, false);
        break;
    }
    case zSExtent::Capsule:
    {
        zASSERT_MSG(a_rOptions.GetTransform().IsIdentity(),
                    "zCExtentUnion::DebugDraw3d : the current function does not handle a matrix into a_rOptions (the "
                    "matrix should be given into a_rTransform)");
        zCImDrawOpt oOptions(a_rOptions);
        oOptions.m_m4Transform = a_rTransform;
        a_rRenderer.DrawCapsuleY(m_fCapsuleRadius, m_fCapsuleHeight, oOptions);
        break;
    }
    default:
        break;
    }
}

void zCExtentUnion::DebugDrawXZ(const zCImRenderer& a_rRenderer, const zCMatrix4& a_rTransform,
                                const zCImDrawOpt& a_rOptions) const
{
    float fRadius = 0.0f;
    switch (m_eType)
    {
    case zSExtent::Box:
    {
        const float fX = m_v3BoxHalfExtent.m_fX;
        const float fZ = m_v3BoxHalfExtent.m_fZ;
        const zCVec3 av3Local[5] = {zCVec3(-fX, 0.0f, fZ), zCVec3(-fX, 0.0f, -fZ), zCVec3(fX, 0.0f, -fZ),
                                    zCVec3(fX, 0.0f, fZ), zCVec3(-fX, 0.0f, fZ)};
        zCVec3 av3World[5];
        a_rTransform.TransformPoint(av3Local, av3World, 5);
        a_rRenderer.DrawLineStrip(zCTBuffer<const zCVec3>(av3World, 5), false, a_rOptions);
        return;
    }
    case zSExtent::Sphere:
        fRadius = m_fSphereRadius;
        break;
    case zSExtent::Cylinder:
        fRadius = m_fCylinderRadius;
        break;
    case zSExtent::Cone:
        fRadius = GetConeRadius();
        break;
    case zSExtent::Capsule:
        fRadius = m_fCapsuleRadius;
        break;
    default:
        return;
    }
    a_rRenderer.DrawCircle(a_rTransform.GetRow3(3), fRadius, a_rTransform.GetRow3(1), a_rOptions);
}

void zCExtentUnion::DebugDraw(const zCImRenderer& a_rRenderer, const zCMatrix4& a_rTransform,
                              const zCImDrawOpt& a_rOptions, bool a_b3d) const
{
    if (a_b3d)
        DebugDraw3d(a_rRenderer, a_rTransform, a_rOptions);
    else
        DebugDrawXZ(a_rRenderer, a_rTransform, a_rOptions);
}
