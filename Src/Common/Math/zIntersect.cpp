#include "Math/zIntersect.h"

#include "Math/zCBox3.h"
#include "Math/zCOArc3.h"

#include <cmath>

namespace
{
// One axis of the slab clip; false on a miss.
bool _ClipAxis(float a_fStart, float a_fEnd, float a_fLow, float a_fHigh, float& a_rfEnter, float& a_rfExit)
{
    float fEntry, fExit;
    if (a_fStart < a_fEnd)
    {
        if (a_fStart > a_fHigh || a_fEnd < a_fLow)
            return false;
        fEntry = a_fStart < a_fLow ? (a_fLow - a_fStart) / (a_fEnd - a_fStart) : 0.0f;
        fExit = a_fEnd <= a_fHigh ? 1.0f : (a_fHigh - a_fStart) / (a_fEnd - a_fStart);
    }
    else
    {
        // Moving down the axis or standing: an axis without movement enters at 0 and exits at 1.
        if (a_fEnd > a_fHigh || a_fStart < a_fLow)
            return false;
        fEntry = a_fStart > a_fHigh ? (a_fHigh - a_fStart) / (a_fEnd - a_fStart) : 0.0f;
        fExit = a_fEnd >= a_fLow ? 1.0f : (a_fLow - a_fStart) / (a_fEnd - a_fStart);
    }
    a_rfEnter = zMax(a_rfEnter, fEntry);
    a_rfExit = zMin(a_rfExit, fExit);
    return !(a_rfEnter > a_rfExit);
}

// Whether the point lies on the ring between the radii r - thickness and r + thickness.
bool _IsOnRing(float a_fSquaredDistance, float a_fRadius, float a_fThickness)
{
    const float fInner = a_fRadius - a_fThickness;
    const float fOuter = a_fRadius + a_fThickness;
    return fInner * fInner <= a_fSquaredDistance && a_fSquaredDistance <= fOuter * fOuter;
}

// The angle between the side of the cone and the direction (rho, y) from its apex, times the distance.
float _ConeSideDepth(float a_fRho, float a_fY, float a_fHalfAngle)
{
    return std::sin(a_fHalfAngle - std::atan2(a_fRho, a_fY)) * std::sqrt(a_fY * a_fY + a_fRho * a_fRho);
}
} // namespace

namespace zIntersect
{
bool ClipSegmentToBox(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_v3Min, const zCVec3& a_v3Max,
                      float* a_pfT)
{
    float fEnter = 0.0f, fExit = 1.0f;
    if (!_ClipAxis(a_rv3A.m_fX, a_rv3B.m_fX, a_v3Min.m_fX, a_v3Max.m_fX, fEnter, fExit) ||
        !_ClipAxis(a_rv3A.m_fY, a_rv3B.m_fY, a_v3Min.m_fY, a_v3Max.m_fY, fEnter, fExit) ||
        !_ClipAxis(a_rv3A.m_fZ, a_rv3B.m_fZ, a_v3Min.m_fZ, a_v3Max.m_fZ, fEnter, fExit))
        return false;
    if (a_pfT != nullptr)
        *a_pfT = fEnter;
    return true;
}

bool SegmentSphere(const zCVec3& a_rv3A, const zCVec3& a_rv3B, float a_fRadius, zCVec3* a_pv3Out1, zCVec3* a_pv3Out2)
{
    const zCVec3 v3D = a_rv3B - a_rv3A;
    const float fA = v3D.GetSquaredNorm();
    if (zAbs(fA) < zCt::fNormalizable3FloatEpsilon)
        return false;
    const float fB = 2.0f * a_rv3A.Dot(v3D);
    const float fC = a_rv3A.GetSquaredNorm() - a_fRadius * a_fRadius;
    const float fDisc = fB * fB - 4.0f * fA * fC;
    if (fDisc < 0.0f)
        return false;
    if (a_pv3Out1 == nullptr && a_pv3Out2 == nullptr)
    {
        const float fFar = 2.0f * fA + fB;
        return fB * fB <= fDisc && fDisc <= fFar * fFar;
    }
    if (a_pv3Out2 == nullptr)
    {
        const float fT = -fB / (2.0f * fA);
        if (0.0f <= fT && fT < 1.0f)
            *a_pv3Out1 = a_rv3A + v3D * fT;
        return true;
    }
    const float fRoot = std::sqrt(fDisc);
    const float fOut = (fRoot - fB) / (2.0f * fA);
    if (!(0.0f <= fOut && fOut < 1.0f))
        return false;
    if (a_pv3Out1 != nullptr)
        *a_pv3Out1 = a_rv3A + v3D * fOut;
    *a_pv3Out2 = a_rv3A + v3D * ((-fB - fRoot) / (2.0f * fA));
    return true;
}

bool SweptSphereSphere(const zCVec3& a_rv3Origin, float a_fRadius1, const zCVec3& a_rv3Dir, const zCVec3& a_rv3Center,
                       float a_fRadius2, float& a_rfT0, float& a_rfT1)
{
    const float fE = a_rv3Dir.GetSquaredNorm();
    if (fE < 1e-4f)
        return false;
    const zCVec3 v3W = a_rv3Center - a_rv3Origin;
    const float fG = a_rv3Dir.Dot(v3W);
    const float fReach = a_fRadius1 + a_fRadius2;
    const float fDisc = fG * fG - (v3W.GetSquaredNorm() - fReach * fReach) * fE;
    if (fDisc < 0.0f)
        return false;
    const float fRoot = std::sqrt(fDisc);
    a_rfT0 = (fG - fRoot) / fE;
    a_rfT1 = (fG + fRoot) / fE;
    return true;
}

bool LineCircle(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_rv3Center, const zCVec3&,
                float a_fCircleRadius, float a_fCircleThickness, float& a_rfT)
{
    zASSERT_LE(a_fCircleThickness, a_fCircleRadius);
    // The circle's plane is horizontal: n = +Y, so n . p is the height.
    const float fDenom = a_rv3B.m_fY - a_rv3A.m_fY;
    if (zAbs(fDenom) < 1e-6f)
        return false;
    const float fT = (a_rv3Center.m_fY - a_rv3A.m_fY) / fDenom;
    a_rfT = fT;
    const zCVec3 v3P = a_rv3A * (1.0f - fT) + a_rv3B * fT;
    return _IsOnRing((v3P - a_rv3Center).GetSquaredNorm(), a_fCircleRadius, a_fCircleThickness);
}

bool LineArc(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCOArc3& a_rArc, float a_fArcThickness, float& a_rfT)
{
    zASSERT_LE(a_fArcThickness, a_rArc.m_fRadius);
    zCVec3 v3Normal = a_rArc.m_v3AxisV.Cross(a_rArc.m_v3AxisU);
    v3Normal.Normalize();
    const float fNormalA = v3Normal.Dot(a_rv3A);
    const float fDenom = v3Normal.Dot(a_rv3B) - fNormalA;
    if (zAbs(fDenom) < 1e-6f)
        return false;
    const float fT = (v3Normal.Dot(a_rArc.m_v3Center) - fNormalA) / fDenom;
    a_rfT = fT;
    const zCVec3 v3Q = a_rv3A * (1.0f - fT) + a_rv3B * fT - a_rArc.m_v3Center;
    if (!_IsOnRing(v3Q.GetSquaredNorm(), a_rArc.m_fRadius, a_fArcThickness))
        return false;
    const float fAngle = std::atan2(v3Q.Dot(a_rArc.m_v3AxisU), v3Q.Dot(a_rArc.m_v3AxisV));
    return a_rArc.m_fStartAngle <= fAngle && fAngle <= a_rArc.m_fEndAngle;
}

zInt SegmentTriangle(const zCVec3& a_rv3P0, const zCVec3& a_rv3P1, const zCVec3& a_rv3C0, const zCVec3& a_rv3C1,
                     const zCVec3& a_rv3C2, float& a_rfT)
{
    const zCVec3 v3E1 = a_rv3C1 - a_rv3C0;
    const zCVec3 v3E2 = a_rv3C2 - a_rv3C0;
    const zCVec3 v3N = v3E1.Cross(v3E2);
    if (v3N == zCVec3::Null)
        return -1;
    const zCVec3 v3Dir = a_rv3P1 - a_rv3P0;
    const float fDenom = v3N.Dot(v3Dir);
    const float fNum = -v3N.Dot(a_rv3P0 - a_rv3C0);
    if (zAbs(fDenom) < 1e-8f)
        return fNum == 0.0f ? 2 : 0;
    const float fT = fNum / fDenom;
    if (fT < 0.0f)
        return 0;
    const zCVec3 v3Q = a_rv3P0 + v3Dir * fT - a_rv3C0;
    const float fUU = v3E1.Dot(v3E1), fVV = v3E2.Dot(v3E2), fUV = v3E1.Dot(v3E2);
    const float fWU = v3Q.Dot(v3E1), fWV = v3Q.Dot(v3E2);
    const float fD = fUV * fUV - fUU * fVV;
    const float fS1 = (fUV * fWV - fVV * fWU) / fD;
    if (fS1 < -0.01f || fS1 > 1.01f)
        return 0;
    const float fS2 = (fUV * fWU - fUU * fWV) / fD;
    if (fS2 < -0.01f || fS1 + fS2 > 1.01f)
        return 0;
    a_rfT = fT;
    return 1;
}

bool ClosestPointsSegmentSegment(const zCVec3& a_rv3A0, const zCVec3& a_rv3A1, const zCVec3& a_rv3B0,
                                 const zCVec3& a_rv3B1, float& a_rfDistance, zCVec3& a_rv3OnA, zCVec3& a_rv3OnB)
{
    zCVec3 v3UA = a_rv3A1 - a_rv3A0;
    zCVec3 v3UB = a_rv3B1 - a_rv3B0;
    if (!(v3UA.GetSquaredNorm() > zCt::fNormalizable3FloatEpsilon) ||
        !(v3UB.GetSquaredNorm() > zCt::fNormalizable3FloatEpsilon))
        return false;
    const float fLengthA = v3UA.Normalize();
    const float fLengthB = v3UB.Normalize();

    if (v3UA.Cross(v3UB).GetSquaredNorm() < zCt::fNormalizable3FloatEpsilon)
    {
        const float fG = (a_rv3B0 - a_rv3A0).Dot(v3UA);
        const float fH = (a_rv3B1 - a_rv3A0).Dot(v3UA);
        const zCVec3& rv3NearerB = zAbs(fH) <= zAbs(fG) ? a_rv3B1 : a_rv3B0;
        if ((fG <= 0.0f && fH <= 0.0f) || (fG >= fLengthA && fH >= fLengthA))
        {
            a_rv3OnA = fG <= 0.0f ? a_rv3A0 : a_rv3A1;
            a_rv3OnB = rv3NearerB;
            a_rfDistance = (a_rv3OnA - a_rv3OnB).GetNorm();
            return true;
        }
        a_rv3OnA = zCVec3::Null;
        a_rv3OnB = zCVec3::Null;
        a_rfDistance = (a_rv3B0 - (a_rv3A0 + v3UA * fG)).GetNorm();
        return false;
    }

    // Closest points of the two lines, in length units along the unit directions.
    const zCVec3 v3W = a_rv3A0 - a_rv3B0;
    const float fCos = v3UA.Dot(v3UB);
    const float fWA = v3UA.Dot(v3W);
    const float fWB = v3UB.Dot(v3W);
    const float fDenom = 1.0f - fCos * fCos;
    const float fK = (fCos * fWB - fWA) / fDenom;
    const float fM = (fWB - fCos * fWA) / fDenom;

    const bool bOutA = fK < 0.0f || fK > fLengthA;
    bool bOutB = fM < 0.0f || fM > fLengthB;
    a_rv3OnA = a_rv3A0 + v3UA * zMath::ClampLowFirst(fK, 0.0f, fLengthA);
    a_rv3OnB = a_rv3B0 + v3UB * zMath::ClampLowFirst(fM, 0.0f, fLengthB);
    if (bOutA)
    {
        // The end of A that was clamped decides B's point; that one may be clamped in turn.
        const float fOnB = (a_rv3OnA - a_rv3B0).Dot(v3UB);
        bOutB = fOnB < 0.0f || fOnB > fLengthB;
        a_rv3OnB = a_rv3B0 + v3UB * zMath::ClampLowFirst(fOnB, 0.0f, fLengthB);
    }
    if (bOutB)
        a_rv3OnA = a_rv3A0 + v3UA * zMath::ClampLowFirst((a_rv3OnB - a_rv3A0).Dot(v3UA), 0.0f, fLengthA);
    a_rfDistance = (a_rv3OnA - a_rv3OnB).GetNorm();
    return true;
}

bool ThreePlanes(const zCVec3& a_rv3N1, float a_fD1, const zCVec3& a_rv3N2, float a_fD2, const zCVec3& a_rv3N3,
                 float a_fD3, zCVec3& a_rv3Out)
{
    const zCVec3 v3N23 = a_rv3N2.Cross(a_rv3N3);
    const float fDet = a_rv3N1.Dot(v3N23);
    if (zAbs(fDet) <= 1e-7f)
        return false;
    a_rv3Out = (v3N23 * a_fD1 + a_rv3N3.Cross(a_rv3N1) * a_fD2 + a_rv3N1.Cross(a_rv3N2) * a_fD3) * (1.0f / fDet);
    return true;
}

bool SegmentSegment2d(const zCVec2& a_rv2A0, const zCVec2& a_rv2A1, const zCVec2& a_rv2B0, const zCVec2& a_rv2B1,
                      zCVec2& a_rv2Out)
{
    const zCVec2 v2DA = a_rv2A1 - a_rv2A0;
    const zCVec2 v2DB = a_rv2B1 - a_rv2B0;
    const zCVec2 v2W = a_rv2B0 - a_rv2A0;
    const float fDen = v2DA.m_fX * v2DB.m_fY - v2DA.m_fY * v2DB.m_fX;
    if (-1e-6f < fDen && fDen < 1e-6f)
        return false;
    const float fU = (v2DA.m_fY * v2W.m_fX - v2DA.m_fX * v2W.m_fY) / fDen;
    const float fT = (v2W.m_fX * v2DB.m_fY - v2W.m_fY * v2DB.m_fX) / fDen;
    if (!(-1e-6f < fU && fU < 1.000001f && -1e-6f < fT && fT < 1.000001f))
        return false;
    a_rv2Out = a_rv2B0 + v2DB * fU;
    return true;
}

float SegmentSegmentParameter2d(const zCVec2& a_rv2A0, const zCVec2& a_rv2DirA, const zCVec2& a_rv2B0,
                                const zCVec2& a_rv2DirB, float a_fTolerance)
{
    const float fS = ((a_rv2A0.m_fX - a_rv2B0.m_fX) * a_rv2DirA.m_fY + (a_rv2B0.m_fY - a_rv2A0.m_fY) * a_rv2DirA.m_fX) /
                     (a_rv2DirB.m_fX * a_rv2DirA.m_fY - a_rv2DirB.m_fY * a_rv2DirA.m_fX);
    if (!(-a_fTolerance < fS && fS < 1.0f + a_fTolerance))
        return 1.0f;
    // The first segment is read along x unless x is small (a signed test); a segment
    // without y movement is still read along its x, and one without any movement
    // has no crossing.
    float fT;
    if (a_rv2DirA.m_fX > 1e-7f || (a_rv2DirA.m_fY == 0.0f && a_rv2DirA.m_fX != 0.0f))
        fT = (a_rv2DirB.m_fX * fS + a_rv2B0.m_fX - a_rv2A0.m_fX) / a_rv2DirA.m_fX;
    else if (a_rv2DirA.m_fY != 0.0f)
        fT = (a_rv2DirB.m_fY * fS + a_rv2B0.m_fY - a_rv2A0.m_fY) / a_rv2DirA.m_fY;
    else
        return 1.0f;
    return (-a_fTolerance < fT && fT < 1.0f + a_fTolerance) ? fT : 1.0f;
}

float ComputeClampedPointLength(const zCVec3& a_rv3P, const zCVec3& a_rv3Min, const zCVec3& a_rv3Max)
{
    return zClampIntoBox(a_rv3P, a_rv3Min, a_rv3Max).GetNorm();
}

float ComputeClampedPointLengthSq(const zCVec3& a_rv3P, const zCVec3& a_rv3Min, const zCVec3& a_rv3Max)
{
    return zClampIntoBox(a_rv3P, a_rv3Min, a_rv3Max).GetSquaredNorm();
}

float ComputePointDepthInBox(const zCVec3& a_rv3P, const zCVec3& a_rv3Min, const zCVec3& a_rv3Max)
{
    const zCVec3 v3Low = a_rv3P - a_rv3Min;
    const zCVec3 v3High = a_rv3Max - a_rv3P;
    return zMin(zMin(zMin(v3Low.m_fX, v3High.m_fX), zMin(v3Low.m_fY, v3High.m_fY)), zMin(v3Low.m_fZ, v3High.m_fZ));
}

float ConePenetrationAndNormal(const zCVec3& a_rv3Q, float a_fHalfAngle, float a_fHeight, zCVec3& a_rv3NormalOut)
{
    if (a_rv3Q.m_fY <= 0.0f)
    {
        a_rv3NormalOut = zCVec3(0.0f, -1.0f, 0.0f);
        return a_rv3Q.m_fY;
    }
    const float fBase = a_fHeight - a_rv3Q.m_fY;
    if (fBase <= 0.0f)
    {
        a_rv3NormalOut = zCVec3::UnitY;
        return fBase;
    }
    const float fRho = std::sqrt(a_rv3Q.m_fX * a_rv3Q.m_fX + a_rv3Q.m_fZ * a_rv3Q.m_fZ);
    const float fSide = _ConeSideDepth(fRho, a_rv3Q.m_fY, a_fHalfAngle);
    if (fBase <= fSide)
    {
        a_rv3NormalOut = zCVec3::UnitY;
        return fBase;
    }
    const float fCos = std::cos(a_fHalfAngle);
    const float fSin = std::sin(a_fHalfAngle);
    // On the axis every side direction is as near: the one towards +X is taken.
    if (fRho == 0.0f)
        a_rv3NormalOut = zCVec3(fCos, -fSin, 0.0f);
    else
        a_rv3NormalOut = zCVec3(fCos * a_rv3Q.m_fX / fRho, -fSin, fCos * a_rv3Q.m_fZ / fRho);
    return fSide;
}

float ConePenetration(const zCVec3& a_rv3Q, float a_fHalfAngle, float a_fHeight)
{
    if (a_rv3Q.m_fY <= 0.0f)
        return a_rv3Q.m_fY;
    const float fBase = a_fHeight - a_rv3Q.m_fY;
    if (fBase <= 0.0f)
        return fBase;
    const float fRho = std::sqrt(a_rv3Q.m_fX * a_rv3Q.m_fX + a_rv3Q.m_fZ * a_rv3Q.m_fZ);
    return zMin(fBase, _ConeSideDepth(fRho, a_rv3Q.m_fY, a_fHalfAngle));
}

bool IsPointInsideCone(const zCVec3& a_rv3Q, float a_fHalfAngle, float a_fHeight)
{
    if (!(0.0f <= a_rv3Q.m_fY && a_rv3Q.m_fY <= a_fHeight))
        return false;
    const float fRho = std::sqrt(a_rv3Q.m_fX * a_rv3Q.m_fX + a_rv3Q.m_fZ * a_rv3Q.m_fZ);
    return a_fHalfAngle >= std::atan2(fRho, a_rv3Q.m_fY);
}

bool IsPointInsideThickCone(const zCVec3& a_rv3Q, float a_fHalfAngle, float a_fHeight, float a_fMargin)
{
    if (!(-a_fMargin <= a_rv3Q.m_fY && a_rv3Q.m_fY <= a_fHeight + a_fMargin))
        return false;
    const float fRhoSq = a_rv3Q.m_fX * a_rv3Q.m_fX + a_rv3Q.m_fZ * a_rv3Q.m_fZ;
    if (a_fHalfAngle <= zCt::fInvEpsilon)
        return fRhoSq <= a_fMargin * a_fMargin;
    // The side test from an apex moved m / sin(a) down the axis.
    return a_fHalfAngle >= std::atan2(std::sqrt(fRhoSq), a_fMargin / std::sin(a_fHalfAngle) + a_rv3Q.m_fY);
}

bool SphereCone(const zCVec3& a_rv3Center, float a_fRadius, const zCVec3& a_rv3Apex, const zCVec3& a_rv3Axis,
                float a_fLength, float a_fHalfAngle)
{
    const zCVec3 v3D = a_rv3Center - a_rv3Apex;
    const float fE = a_rv3Axis.Dot(v3D);
    if (fE < -a_fRadius || fE > a_fLength + a_fRadius)
        return false;
    const float fG = v3D.GetNorm();
    if (fG <= zCt::fNormalizable3FloatEpsilon)
        return true;
    const float fSin = std::sin(a_fHalfAngle);
    const float fCos = std::cos(a_fHalfAngle);
    // Behind the apex, in the region whose nearest cone point is the apex.
    if (fE < -fSin * fG)
        return a_fRadius >= fG;
    const float fRadialSq = (v3D - a_rv3Axis * fE).GetSquaredNorm();
    const float fBaseRadius = std::tan(a_fHalfAngle) * a_fLength;
    if (fE >= a_fLength && fRadialSq <= fBaseRadius * fBaseRadius)
        return true;
    // Rounding may push the cosine ratio just past 1.
    const float fBeta = std::acos(zMin(zMax(fE / fG, -1.0f), 1.0f)) - a_fHalfAngle;
    if (std::cos(fBeta) * fG <= a_fLength / fCos)
        return a_fRadius >= std::sin(fBeta) * fG;
    const float fAlong = fE - a_fLength;
    const float fAcross = std::sqrt(fRadialSq) - fBaseRadius;
    return a_fRadius * a_fRadius >= fAlong * fAlong + fAcross * fAcross;
}

bool BoxCone(const zCVec3& a_rv3Min, const zCVec3& a_rv3Max, const zCVec3& a_rv3Apex, const zCVec3& a_rv3Axis,
             float a_fLength, float a_fHalfAngle)
{
    // The sphere through the apex and the base rim encloses the cone.
    const float fCos = std::cos(a_fHalfAngle);
    const float fBoundRadius = a_fLength / (2.0f * fCos * fCos);
    if (!BoxSphere(a_rv3Min, a_rv3Max, a_rv3Apex + a_rv3Axis * fBoundRadius, fBoundRadius))
        return false;
    return SphereCone((a_rv3Min + a_rv3Max) * 0.5f, (a_rv3Max - a_rv3Min).GetNorm() * 0.5f, a_rv3Apex, a_rv3Axis,
                      a_fLength, a_fHalfAngle);
}

bool BoxSphere(const zCVec3& a_rv3Min, const zCVec3& a_rv3Max, const zCVec3& a_rv3Center, float a_fRadius)
{
    const zCVec3 v3Offset = zClampIntoBox(a_rv3Center, a_rv3Min, a_rv3Max) - a_rv3Center;
    if (zAbs(v3Offset.m_fX) > a_fRadius || zAbs(v3Offset.m_fY) > a_fRadius || zAbs(v3Offset.m_fZ) > a_fRadius)
        return false;
    return a_fRadius * a_fRadius >= v3Offset.GetSquaredNorm();
}

bool BoxBelowPlane(const zCVec3& a_rv3Min, const zCVec3& a_rv3Max, const zCVec3& a_rv3Normal, float a_fDistance)
{
    const zCVec3 v3Center = (a_rv3Min + a_rv3Max) * 0.5f;
    const zCVec3 v3Half = (a_rv3Max - a_rv3Min) * 0.5f;
    const float fLowest =
        a_rv3Normal.Dot(v3Center) - (zAbs(a_rv3Normal.m_fX) * v3Half.m_fX + zAbs(a_rv3Normal.m_fY) * v3Half.m_fY +
                                     zAbs(a_rv3Normal.m_fZ) * v3Half.m_fZ);
    return a_fDistance > fLowest;
}

bool BoxBelowTrianglePlane(const zCVec3& a_rv3Min, const zCVec3& a_rv3Max, const zCVec3& a_rv3P1, const zCVec3& a_rv3P2,
                           const zCVec3& a_rv3P3)
{
    const zCVec3 v3N = (a_rv3P1 - a_rv3P2).Cross(a_rv3P1 - a_rv3P3);
    if (v3N.GetSquaredNorm() < 0.01f)
        return false;
    return BoxBelowPlane(a_rv3Min, a_rv3Max, v3N, v3N.Dot(a_rv3P1));
}
} // namespace zIntersect
