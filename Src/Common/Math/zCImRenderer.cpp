#include "Math/zCImRenderer.h"

#include "Math/zCCone.h"
#include "Math/zCOBox3.h"
#include "Math/zCPlaneSet.h"
#include "Math/zCQuaternion.h"
#include "Math/zIcosahedron.h"
#include "Math/zIntersect.h"

namespace
{
constexpr float c_fEpsilon = zCt::fNormalizable3FloatEpsilon;

zCTBuffer<const zCVec3> _Buffer(const zCVec3* a_av3Points, zUInt a_uCount)
{
    return zCTBuffer<const zCVec3>(a_av3Points, a_uCount);
}

zCVec3 _Scaled(const zCVec3& a_rv3Val, float a_fLength)
{
    zCVec3 v3Out = a_rv3Val;
    v3Out.SetLength(a_fLength);
    return v3Out;
}

// The strictly out-of-range dimension test of the empty or inverted box.
bool _IsOrdered(const zCVec3& a_rv3Min, const zCVec3& a_rv3Max)
{
    return a_rv3Min <= a_rv3Max;
}
} // namespace

zSImDrawFrustum::zSImDrawFrustum(const zCVec3& a_rv3Position, const zCVec3& a_rv3Direction, float a_fFov, float a_fRoll,
                                 float a_fNear, float a_fFar)
    : m_fNear(a_fNear), m_fFar(a_fFar), m_fFov(a_fFov), m_fRoll(a_fRoll)
{
    SetDirection(a_rv3Direction);
    m_m4Transform(3, 0) = a_rv3Position.m_fX;
    m_m4Transform(3, 1) = a_rv3Position.m_fY;
    m_m4Transform(3, 2) = a_rv3Position.m_fZ;
}

void zSImDrawFrustum::SetDirection(const zCVec3& a_rv3Direction)
{
    zCVec3 v3Z = a_rv3Direction, v3X;
    v3Z.Normalize();
    if (a_rv3Direction.m_fX * a_rv3Direction.m_fX + a_rv3Direction.m_fZ * a_rv3Direction.m_fZ < 0.001f)
    {
        v3X = zCVec3::UnitX;
        if (zAbs(a_rv3Direction.m_fY) < 0.01f)
            v3Z = zCVec3::UnitY;
    }
    else
    {
        v3X = zCVec3::UnitY.Cross(v3Z);
        v3X.Normalize();
    }
    zCVec3 v3Y = v3Z.Cross(v3X);
    v3Y.Normalize();
    if (m_fRoll != 0.0f)
    {
        const float fCos = std::cos(m_fRoll), fSin = std::sin(m_fRoll);
        const zCVec3 v3OldX = v3X;
        v3X = v3X * fCos + v3Y * fSin;
        v3Y = v3Y * fCos - v3OldX * fSin;
    }
    m_m4Transform.SetAxes(v3X, v3Y, v3Z);
}

void zSImDrawFrustum::ComputeCorners(zCVec3 a_av3Corners[8]) const
{
    const zCVec3 v3X = m_m4Transform.GetRow3(0), v3Y = m_m4Transform.GetRow3(1), v3Z = m_m4Transform.GetRow3(2),
                 v3T = m_m4Transform.GetRow3(3);
    const float fTan = std::tan(m_fFov * 0.5f);
    const float afDistances[2] = {m_fNear, m_fFar};
    for (zUInt uFace = 0; uFace < 2; ++uFace)
    {
        const float fH = afDistances[uFace] * fTan, fW = m_fAspect * fH;
        const zCVec3 v3Center = v3T + v3Z * afDistances[uFace], v3Up = v3Y * fH, v3Side = v3X * fW;
        zCVec3* av3Face = a_av3Corners + 4 * uFace;
        av3Face[0] = v3Center + v3Up + v3Side;
        av3Face[1] = v3Center + v3Up - v3Side;
        av3Face[2] = v3Center - v3Up - v3Side;
        av3Face[3] = v3Center - v3Up + v3Side;
    }
}

zSImDrawArc::zSImDrawArc(const zCOArc3& a_rArc, float a_fInnerRadiusRatio)
    : m_fRadius(a_rArc.m_fRadius), m_fStartAngle(a_rArc.m_fStartAngle), m_fEndAngle(a_rArc.m_fEndAngle),
      m_v3Center(a_rArc.m_v3Center), m_v3AxisU(a_rArc.m_v3AxisU), m_v3AxisV(a_rArc.m_v3AxisV),
      m_fInnerRadiusRatio(a_fInnerRadiusRatio)
{
}

bool zCImRenderer::_CountAndCullSphere(float a_fRadius, const zCImDrawOpt& a_rOpt) const
{
    ++ms_uDrawCallsCount;
    if (!m_bCulling || m_pCullPlanes == nullptr)
        return false;
    const zCVec3 v3Center = a_rOpt.m_m4Transform.GetRow3(3);
    for (zUInt uPlane = 0; uPlane < m_pCullPlanes->GetPlanesCount(); ++uPlane)
        if (m_pCullPlanes->GetPlane(uPlane).ComputeDistance(v3Center) > a_fRadius)
        {
            ++ms_uCulledDrawCallsCount;
            return true;
        }
    return false;
}

void zCImRenderer::DrawArrow(const zCVec3& a_v3From, const zCVec3& a_v3To, float a_fHeadSize,
                             const zCImDrawOpt& a_rOpt) const
{
    const zCVec3 av3Line[2] = {a_v3From, a_v3To};
    if (a_fHeadSize <= 0.0f)
    {
        DrawLineStrip(_Buffer(av3Line, 2), false, a_rOpt);
        return;
    }
    const float fCameraDistance = (a_v3To - m_v3CameraPos).GetNorm();
    if (fCameraDistance < 0.1f)
        return;
    const float fHead = fCameraDistance * 0.02f * a_fHeadSize;
    const zCVec3 v3Shaft = a_v3To - a_v3From;
    const float fLength = v3Shaft.GetNorm();
    if (fLength <= c_fEpsilon)
        return;
    const zCVec3 v3Dir = v3Shaft * (1.0f / fLength);
    zCVec3 v3A = v3Dir.Cross(zCVec3::UnitAll);
    if (v3A == zCVec3::Null)
        v3A = v3Dir.Cross(zCVec3(-1.0f, -0.75f, 0.33f));
    if (!v3A.SetLength(fHead))
        v3A = zCVec3::UnitX;
    zCVec3 v3B = v3Shaft.Cross(v3A);
    if (!(v3B.GetNorm() > c_fEpsilon))
    {
        DrawLineStrip(_Buffer(av3Line, 2), false, a_rOpt);
        return;
    }
    v3B = v3B * (fHead / v3B.GetNorm());
    const zCVec3 v3Base = a_v3To - v3Dir * fHead;
    const zCVec3 av3Points[22] = {a_v3From,     a_v3To,       v3Base - v3A, a_v3To,       v3Base + v3A, a_v3To,
                                  v3Base - v3B, a_v3To,       v3Base + v3B, a_v3To,       v3Base - v3A, v3Base - v3B,
                                  v3Base - v3A, v3Base + v3B, v3Base + v3A, v3Base - v3B, v3Base + v3A, v3Base + v3B,
                                  v3Base - v3A, v3Base + v3A, v3Base - v3B, v3Base + v3B};
    DrawLineStrip(_Buffer(av3Points, 22), false, a_rOpt);
}

void zCImRenderer::DrawArrow2d(const zCVec2& a_v2From, const zCVec2& a_v2To, float a_fHeadSize,
                               const zCImDrawOpt& a_rOpt) const
{
    DrawArrow(zCVec3(a_v2From.m_fX, a_v2From.m_fY, 0.0f), zCVec3(a_v2To.m_fX, a_v2To.m_fY, 0.0f), a_fHeadSize, a_rOpt);
}

void zCImRenderer::DrawLine2d(const zCVec2& a_v2From, const zCVec2& a_v2To, float, const zCImDrawOpt& a_rOpt) const
{
    DrawLine(zCVec3(a_v2From.m_fX, a_v2From.m_fY, 0.0f), zCVec3(a_v2To.m_fX, a_v2To.m_fY, 0.0f), a_rOpt);
}

void zCImRenderer::DrawRect2d(const zCVec2& a_v2A, const zCVec2& a_v2B, float a_fValue, const zCImDrawOpt& a_rOpt) const
{
    DrawLine2d(zCVec2(a_v2A.m_fX, a_v2A.m_fY), zCVec2(a_v2B.m_fX, a_v2A.m_fY), a_fValue, a_rOpt);
    DrawLine2d(zCVec2(a_v2B.m_fX, a_v2A.m_fY), zCVec2(a_v2B.m_fX, a_v2B.m_fY), a_fValue, a_rOpt);
    DrawLine2d(zCVec2(a_v2B.m_fX, a_v2B.m_fY), zCVec2(a_v2A.m_fX, a_v2B.m_fY), a_fValue, a_rOpt);
    DrawLine2d(zCVec2(a_v2A.m_fX, a_v2B.m_fY), zCVec2(a_v2A.m_fX, a_v2A.m_fY), a_fValue, a_rOpt);
}

void zCImRenderer::DrawHalfEllipse(const zCVec3& a_v3Center, float a_fRadius, const zCVec3& a_v3AxisU,
                                   const zCVec3& a_v3AxisV, const zCImDrawOpt& a_rOpt) const
{
    if (a_fRadius <= 0.0f || _CountAndCullSphere(a_fRadius, a_rOpt))
        return;
    const zCVec3 v3U = _Scaled(a_v3AxisU, a_fRadius), v3V = _Scaled(a_v3AxisV, a_fRadius);
    const zUInt uSegments = zMin(zUInt(48), zUInt(24 + zInt(a_fRadius * 0.1f)));
    zCVec3 av3Points[49];
    for (zUInt uIndex = 0; uIndex <= uSegments; ++uIndex)
    {
        const float fAngle = float(uIndex) * zCt::fPi / float(uSegments);
        av3Points[uIndex] = a_v3Center + v3U * std::sin(fAngle) + v3V * std::cos(fAngle);
    }
    DrawLineStrip(_Buffer(av3Points, uSegments + 1), false, a_rOpt);
}

void zCImRenderer::DrawHalfCircle(const zCVec3& a_v3Center, float a_fRadius, const zCVec3& a_v3Direction,
                                  const zCImDrawOpt& a_rOpt) const
{
    const zCVec3 v3S = a_v3Direction.Cross(zCVec3::UnitAll);
    DrawHalfEllipse(a_v3Center, a_fRadius, v3S, v3S.Cross(a_v3Direction), a_rOpt);
}

void zCImRenderer::DrawHemisphere(const zCVec3& a_v3Center, float a_fRadius, const zCImDrawOpt& a_rOpt) const
{
    DrawEllipse(a_v3Center, a_fRadius, zCVec3::UnitX, zCVec3::UnitZ, a_rOpt);
    DrawHalfEllipse(a_v3Center, a_fRadius, zCVec3::UnitY, zCVec3::UnitZ, a_rOpt);
    DrawHalfEllipse(a_v3Center, a_fRadius, zCVec3::UnitY, zCVec3::UnitX, a_rOpt);
}

void zCImRenderer::DrawCapsuleY(float a_fRadius, float a_fHeight, const zCImDrawOpt& a_rOpt) const
{
    const zCVec3 v3Top(0.0f, a_fHeight * 0.5f, 0.0f);
    DrawHemisphere(v3Top, a_fRadius, a_rOpt);
    DrawCylinder(zSImDrawCylinder(zCVec3::Null, a_fRadius, a_fHeight * 0.5f, -a_fHeight * 0.5f, true, 16, 4), a_rOpt);
    // Negated Y and Z rows turn the upper dome into the lower one.
    zCImDrawOpt oLower(a_rOpt);
    for (zUInt uRow = 1; uRow <= 2; ++uRow)
        for (zUInt uColumn = 0; uColumn < 3; ++uColumn)
            oLower.m_m4Transform(uRow, uColumn) = -oLower.m_m4Transform(uRow, uColumn);
    DrawHemisphere(v3Top, a_fRadius, oLower);
}

void zCImRenderer::DrawOBox(const zCOBox3& a_rBox, const zCImDrawOpt& a_rOpt) const
{
    if (_IsOrdered(a_rBox.m_b3Box.m_v3Min, a_rBox.m_b3Box.m_v3Max))
        DrawBox(a_rBox.m_b3Box, a_rBox.m_m4Transform, a_rOpt);
}

void zCImRenderer::DrawBox(const zCBox3& a_rBox, const zCMatrix4& a_rTransform, const zCImDrawOpt& a_rOpt) const
{
    if (_IsOrdered(a_rBox.m_v3Min, a_rBox.m_v3Max))
        DrawBox(a_rBox.m_v3Min, a_rBox.m_v3Max, a_rTransform, a_rOpt);
}

void zCImRenderer::DrawBoxCorners(const zCVec3 a_av3Corners[8], const zCImDrawOpt& a_rOpt) const
{
    if (a_rOpt.m_bWireframe)
    {
        static constexpr zUInt c_auStrip[16] = {0, 1, 2, 3, 0, 4, 7, 6, 5, 4, 5, 1, 2, 6, 7, 3};
        zCVec3 av3Points[16];
        for (zUInt uIndex = 0; uIndex < 16; ++uIndex)
            av3Points[uIndex] = a_av3Corners[c_auStrip[uIndex]];
        DrawLineStrip(_Buffer(av3Points, 16), false, a_rOpt);
        return;
    }
    static constexpr zUInt32 c_auTriangles[36] = {0, 1, 2, 2, 3, 0, 0, 1, 5, 5, 4, 0, 2, 3, 7, 7, 6, 2,
                                                  1, 2, 6, 6, 5, 1, 0, 3, 4, 7, 4, 3, 4, 5, 6, 6, 7, 4};
    zSTriangleMesh oMesh;
    zSTriangleMesh::zSVertex* pVertices = oMesh.AddVertices(8);
    for (zUInt uIndex = 0; uIndex < 8; ++uIndex)
        pVertices[uIndex].m_v3Position = a_av3Corners[uIndex];
    for (zUInt uIndex = 0; uIndex < 36; uIndex += 3)
        oMesh.AddTriangle(c_auTriangles[uIndex], c_auTriangles[uIndex + 1], c_auTriangles[uIndex + 2]);
    DrawMesh(oMesh, a_rOpt);
}

void zCImRenderer::DrawFrustum(const zSImDrawFrustum& a_rFrustum, const zCImDrawOpt& a_rOpt) const
{
    zCVec3 av3Corners[8];
    a_rFrustum.ComputeCorners(av3Corners);
    DrawBoxCorners(av3Corners, a_rOpt);
}

namespace
{
// P perpendicular to the unit direction with the length; Q = D x P.
void _ComputeConeAxes(const zCVec3& a_rv3Dir, float a_fLength, zCVec3& a_rv3P, zCVec3& a_rv3Q)
{
    const zCVec3& rv3Reference = a_rv3Dir.IsParallelTo(zCVec3::UnitY) ? zCVec3::UnitX : zCVec3::UnitY;
    a_rv3P = _Scaled(a_rv3Dir.Cross(rv3Reference), a_fLength);
    a_rv3Q = a_rv3Dir.Cross(a_rv3P);
}
} // namespace

void zCImRenderer::DrawCone(const zCCone& a_rCone, const zCImDrawOpt& a_rOpt, bool a_bLinesToApex) const
{
    const zCVec3& rv3Apex = a_rCone.m_v3Apex;
    const zCVec3& rv3Dir = a_rCone.m_v3At;
    const zCVec3 v3Base = rv3Apex + rv3Dir * a_rCone.m_fHeight;
    const float fRadius = std::tan(a_rCone.m_fHalfAngle) * a_rCone.m_fHeight;
    zCVec3 v3P, v3Q;
    _ComputeConeAxes(rv3Dir, fRadius, v3P, v3Q);
    if (a_rOpt.m_bWireframe)
    {
        const zCVec3& rv3Mid = a_bLinesToApex ? rv3Apex : v3Base;
        const zCVec3 av3Points[9] = {rv3Apex,      v3Base + v3P, rv3Mid,       v3Base - v3P, rv3Apex,
                                     v3Base + v3Q, rv3Mid,       v3Base - v3Q, rv3Apex};
        DrawLineStrip(_Buffer(av3Points, 9), false, a_rOpt);
        DrawCircle(v3Base, fRadius, rv3Dir, a_rOpt);
        return;
    }
    zCVec3 v3Previous = v3P;
    for (zUInt uStep = 1; uStep <= 16; ++uStep)
    {
        zCVec3 v3Next;
        zCQuaternion(float(uStep) * 2.0f * zCt::fPi / 16.0f, rv3Dir).Rotate(v3Next, v3P);
        zSTriangleMesh oMesh;
        zSTriangleMesh::zSVertex* pVertices = oMesh.AddVertices(6);
        const zCVec3 av3Vertices[6] = {v3Base,  v3Base + v3Previous, v3Base + v3Next,
                                       rv3Apex, v3Base + v3Previous, v3Base + v3Next};
        for (zUInt uIndex = 0; uIndex < 6; ++uIndex)
            pVertices[uIndex].m_v3Position = av3Vertices[uIndex];
        oMesh.AddTriangle(0, 1, 2);
        oMesh.AddTriangle(3, 4, 5);
        DrawMesh(oMesh, a_rOpt);
        v3Previous = v3Next;
    }
}

void zCImRenderer::DrawTruncatedCone(const zCTruncatedCone& a_rCone, const zCImDrawOpt& a_rOpt) const
{
    const zCVec3& rv3Apex = a_rCone.m_v3Apex;
    const zCVec3& rv3Dir = a_rCone.m_v3At;
    const zCVec3 v3End = rv3Apex + rv3Dir * a_rCone.m_fHeight;
    const float fR0 = a_rCone.m_fRadius, fR1 = std::tan(a_rCone.m_fHalfAngle) * a_rCone.m_fHeight;
    const zCVec3& rv3Reference = rv3Dir.IsParallelTo(zCVec3::UnitY) ? zCVec3::UnitX : zCVec3::UnitY;
    zCVec3 v3U = rv3Dir.Cross(rv3Reference);
    v3U.Normalize();
    const zCVec3 v3V = v3U.Cross(rv3Dir);
    const zCVec3 av3Lines[8] = {rv3Apex - v3U * fR0, v3End - v3U * fR1, rv3Apex + v3U * fR0, v3End + v3U * fR1,
                                rv3Apex + v3V * fR0, v3End + v3V * fR1, rv3Apex - v3V * fR0, v3End - v3V * fR1};
    for (zUInt uLine = 0; uLine < 4; ++uLine)
        DrawLineStrip(_Buffer(av3Lines + 2 * uLine, 2), false, a_rOpt);
    DrawCircle(v3End, fR1, rv3Dir, a_rOpt);
    DrawCircle(rv3Apex, fR0, rv3Dir, a_rOpt);
}

void zCImRenderer::DrawAxes(const zCMatrix4& a_rMatrix, float a_fLength, float a_fHeadSize,
                            const zCImDrawOpt& a_rOpt) const
{
    zCVec3 av3Axes[3];
    for (zUInt uAxis = 0; uAxis < 3; ++uAxis)
    {
        av3Axes[uAxis] = a_rMatrix.GetRow3(uAxis);
        if (!av3Axes[uAxis].SetLength(a_fLength))
            return;
    }
    static const zCColor c_aoColors[3] = {zCColor(1, 0, 0, 1), zCColor(0, 1, 0, 1), zCColor(0, 0, 1, 1)};
    const zCVec3 v3Origin = a_rMatrix.GetRow3(3);
    for (zUInt uAxis = 0; uAxis < 3; ++uAxis)
    {
        zCImDrawOpt oOpt(a_rOpt);
        oOpt.m_oColor = c_aoColors[uAxis];
        DrawArrow(v3Origin, v3Origin + av3Axes[uAxis], a_fHeadSize, oOpt);
    }
}

void zCImRenderer::DrawSpikedSphere(const zCVec3& a_v3Center, const zCColor& a_rSpikeColor, float a_fRadius,
                                    float a_fSpikeLength, const zCImDrawOpt& a_rOpt) const
{
    DrawSphere(zSImDrawSphere(zCSphere(a_v3Center, a_fRadius)), a_rOpt);
    const float fS = a_fSpikeLength;
    const zCVec3 av3Offsets[18] = {{fS, 0, 0},   {-fS, 0, 0},  {0, fS, 0},   {0, -fS, 0},   {0, 0, fS},
                                   {0, 0, -fS},  {fS, fS, 0},  {fS, -fS, 0}, {-fS, fS, 0},  {-fS, -fS, 0},
                                   {0, fS, fS},  {0, -fS, fS}, {0, fS, -fS}, {0, -fS, -fS}, {fS, 0, fS},
                                   {-fS, 0, fS}, {fS, 0, -fS}, {-fS, 0, -fS}};
    zCVec3 av3Points[36];
    for (zUInt uSpike = 0; uSpike < 18; ++uSpike)
    {
        av3Points[2 * uSpike] = a_v3Center;
        av3Points[2 * uSpike + 1] = a_v3Center + av3Offsets[uSpike];
    }
    DrawSegments(_Buffer(av3Points, 36), 1.0f, a_rSpikeColor, a_rOpt);
}

void zCImRenderer::DrawCross(const zCVec3& a_v3Center, float a_fSize, float a_fWidth, const zCColor& a_rColor,
                             const zCImDrawOpt& a_rOpt) const
{
    const float fHalf = a_fSize * 0.5f;
    zCTVector<zCVec3> vPoints;
    for (const zCVec3* pAxis : {&zCVec3::UnitX, &zCVec3::UnitY, &zCVec3::UnitZ})
    {
        vPoints.AddCopy(a_v3Center - *pAxis * fHalf);
        vPoints.AddCopy(a_v3Center + *pAxis * fHalf);
    }
    DrawSegments(zCTBuffer<const zCVec3>(vPoints.GetBuffer(), vPoints.GetLength()), a_fWidth, a_rColor, a_rOpt);
}

void zCImRenderer::DrawCircle(const zCVec3& a_v3Center, float a_fRadius, const zCVec3& a_v3Normal,
                              const zCImDrawOpt& a_rOpt) const
{
    const zCVec3& rv3Reference = zAbs(a_v3Normal.m_fY) == a_v3Normal.GetNorm() ? zCVec3::UnitX : zCVec3::UnitY;
    const zCVec3 v3U = a_v3Normal.Cross(rv3Reference);
    DrawEllipse(a_v3Center, a_fRadius, v3U, v3U.Cross(a_v3Normal), a_rOpt);
}

void zCImRenderer::DrawCircle2d(const zCVec2& a_v2Center, float a_fRadius, const zCImDrawOpt& a_rOpt) const
{
    DrawEllipse(zCVec3(a_v2Center.m_fX, a_v2Center.m_fY, 0.0f), a_fRadius, zCVec3::UnitX, zCVec3::UnitY, a_rOpt);
}

void zCImRenderer::DrawQuad2d(const zCVec2& a_v2P0, const zCVec2& a_v2P1, const zCVec2& a_v2P2, const zCVec2& a_v2P3,
                              const zCImDrawOpt& a_rOpt) const
{
    DrawQuad(zSImDrawQuad(zCVec3(a_v2P0.m_fX, a_v2P0.m_fY, 0.0f), zCVec3(a_v2P1.m_fX, a_v2P1.m_fY, 0.0f),
                          zCVec3(a_v2P2.m_fX, a_v2P2.m_fY, 0.0f), zCVec3(a_v2P3.m_fX, a_v2P3.m_fY, 0.0f)),
             a_rOpt);
}

void zCImRenderer::DrawArcXZ(const zCVec3& a_v3Center, const zCVec3& a_v3Direction, const zCColor& a_rColor,
                             float a_fRadius, float a_fAngle) const
{
    const zCImDrawOpt oOpt(a_rColor);
    float fTheta = std::acos(zMin(zMax(a_v3Direction.m_fZ, -1.0f), 1.0f));
    if (a_v3Direction.m_fX < 0.0f)
        fTheta = -fTheta;
    const auto ArcPoint = [&](float a_fArcAngle)
    {
        return zCVec3(a_v3Center.m_fX + std::sin(a_fArcAngle) * a_fRadius, a_v3Center.m_fY,
                      a_v3Center.m_fZ + std::cos(a_fArcAngle) * a_fRadius);
    };
    float fAngle = fTheta - a_fAngle * 0.5f;
    zCVec3 v3Current = ArcPoint(fAngle);
    DrawLine(a_v3Center, v3Current, oOpt);
    for (zUInt uStep = 0; uStep < 16; ++uStep)
    {
        fAngle += a_fAngle / 16.0f;
        const zCVec3 v3Next = ArcPoint(fAngle);
        DrawLine(v3Current, v3Next, oOpt);
        v3Current = v3Next;
    }
    DrawLine(v3Current, a_v3Center, oOpt);
}

namespace
{
// normalize(n x u), X when degenerate.
zCVec3 _FlatSide(const zCVec3& a_rv3Normal, const zCVec3& a_rv3Dir)
{
    zCVec3 v3Side = a_rv3Normal.Cross(a_rv3Dir);
    if (!v3Side.NormalizeIfPossible())
        v3Side = zCVec3::UnitX;
    return v3Side;
}
} // namespace

void zCImRenderer::DrawFlatArrow(const zCVec3& a_v3From, const zCVec3& a_v3To, const zCVec3& a_v3Normal,
                                 const zCImDrawOpt& a_rOpt, float a_fWidth, float a_fHeadWidth,
                                 float a_fHeadLength) const
{
    zASSERT(a_v3Normal.IsNormalized());
    zCVec3 v3Dir = a_v3To - a_v3From;
    float fLength = v3Dir.Normalize();
    if (fLength == 0.0f)
    {
        v3Dir = zCVec3::UnitZ;
        fLength = 0.0f;
    }
    const zCVec3 v3Side = _FlatSide(a_v3Normal, v3Dir);
    const zCVec3 v3HeadBase = a_v3From + v3Dir * (fLength - a_fHeadLength);
    const zCVec3 v3Half = v3Side * (a_fWidth * 0.5f), v3HeadHalf = v3Side * (a_fHeadWidth * 0.5f);
    const zCVec3 av3Points[8] = {
        a_v3From + v3Half,       v3HeadBase + v3Half, v3HeadBase + v3HeadHalf, a_v3To,
        v3HeadBase - v3HeadHalf, v3HeadBase - v3Half, a_v3From - v3Half,       a_v3From + v3Half};
    DrawLineStrip(_Buffer(av3Points, 8), false, a_rOpt);
}

void zCImRenderer::DrawFlatArrow2d(const zCVec2& a_v2From, const zCVec2& a_v2To, const zCColor& a_rColor,
                                   float a_fWidth, float a_fHeadWidth, float a_fHeadLength) const
{
    DrawFlatArrow(zCVec3(a_v2From.m_fX, a_v2From.m_fY, 0.0f), zCVec3(a_v2To.m_fX, a_v2To.m_fY, 0.0f), zCVec3::UnitZ,
                  zCImDrawOpt(a_rColor), a_fWidth, a_fHeadWidth, a_fHeadLength);
}

void zCImRenderer::DrawFlatStroke(const zCVec3& a_v3Center, const zCVec3& a_v3Direction, const zCVec3& a_v3Normal,
                                  const zCImDrawOpt& a_rOpt, float a_fWidth, float a_fLength) const
{
    zASSERT(a_v3Normal.IsNormalized());
    const zCVec3 v3Side = _FlatSide(a_v3Normal, a_v3Direction) * (a_fWidth * 0.5f);
    const zCVec3 v3Half = a_v3Direction * (a_fLength * 0.5f);
    const zCVec3 av3Points[4] = {a_v3Center - v3Half + v3Side, a_v3Center + v3Half, a_v3Center - v3Half - v3Side,
                                 a_v3Center - v3Half + v3Side};
    DrawLineStrip(_Buffer(av3Points, 4), false, a_rOpt);
}

void zCImRenderer::DrawLineGauge(float a_fValue, float a_fMax, float a_fLength, const zCVec3& a_v3Center,
                                 const zCVec3& a_v3Direction, const zCColor& a_rColor1, const zCColor& a_rColor2) const
{
    zASSERT(a_fMax > 0.0f);
    if (!(a_fMax > 0.0f)) [[unlikely]]
        return;
    const zCVec3 v3Start = a_v3Center - a_v3Direction * (a_fLength * 0.5f);
    const zCVec3 v3End = a_v3Center + a_v3Direction * (a_fLength * 0.5f);
    const zCVec3 v3Value = v3Start + a_v3Direction * (a_fValue / a_fMax * a_fLength);
    DrawLine(v3Start, v3Value, zCImDrawOpt(a_rColor2));
    DrawLine(v3Value, v3End, zCImDrawOpt(a_rColor1));
}

void zCImRenderer::ComputePlaneSetCorners(zCVec3 a_av3Corners[8], const zCPlaneSet& a_rPlanes)
{
    static constexpr zUInt c_auPlanes[8][3] = {{1, 2, 4}, {0, 2, 4}, {0, 3, 4}, {1, 3, 4},
                                               {1, 2, 5}, {0, 2, 5}, {0, 3, 5}, {1, 3, 5}};
    for (zUInt uCorner = 0; uCorner < 8; ++uCorner)
    {
        const zCPlane& rA = a_rPlanes.GetPlane(c_auPlanes[uCorner][0]);
        const zCPlane& rB = a_rPlanes.GetPlane(c_auPlanes[uCorner][1]);
        const zCPlane& rC = a_rPlanes.GetPlane(c_auPlanes[uCorner][2]);
        // Planes without a common point leave the corner as it was.
        zIntersect::ThreePlanes(rA.m_v3Normal, rA.m_fDistance, rB.m_v3Normal, rB.m_fDistance, rC.m_v3Normal,
                                rC.m_fDistance, a_av3Corners[uCorner]);
    }
}

void zCImRenderer::DrawIcosahedron(const zCImDrawOpt& a_rOpt) const
{
    if (!a_rOpt.m_bWireframe)
        return;
    static const zCTVector<zCVec3> s_vEdges = []
    {
        zCTVector<zCVec3> vEdges;
        for (const zSTriangle& rTriangle : zIcosahedron::c_aIsocahedronTriangles)
        {
            const zUInt32 auIndices[3] = {rTriangle.m_uIndex0, rTriangle.m_uIndex1, rTriangle.m_uIndex2};
            for (zUInt uEdge = 0; uEdge < 3; ++uEdge)
            {
                const zUInt32 uI = auIndices[uEdge], uJ = auIndices[(uEdge + 1) % 3];
                if (uI < uJ)
                {
                    vEdges.AddCopy(zIcosahedron::c_av3IsocahedronVertices[uI]);
                    vEdges.AddCopy(zIcosahedron::c_av3IsocahedronVertices[uJ]);
                }
            }
        }
        return vEdges;
    }();
    DrawSegments(zCTBuffer<const zCVec3>(s_vEdges.GetBuffer(), s_vEdges.GetLength()), a_rOpt.m_fLineWidth,
                 a_rOpt.m_oColor, a_rOpt);
}
