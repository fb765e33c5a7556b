#pragma once

// Cubic Bezier segments: the free evaluations on four control points (2D for the
// control-point curves, 3D for splines), the halving by de Casteljau and the
// adaptive flattening both share, and zCBezierSpline, the 3D segment that trail
// and beam renderers set every frame and draw along its cached samples.

#include "Kernel/zCTVector.h"
#include "Math/zCVec3.h"

class zCDebugDrawInfo;
class zCImRenderer;

// (1 - t)^3 P0 + 3 (1 - t)^2 t P1 + 3 (1 - t) t^2 P2 + t^3 P3, t unclamped.
zCVec2 zComputeBezierPoint(const zCVec2& a_rv2P0, const zCVec2& a_rv2P1, const zCVec2& a_rv2P2, const zCVec2& a_rv2P3,
                           float a_fT);
zCVec3 zComputeBezierPoint(const zCVec3& a_rv3P0, const zCVec3& a_rv3P1, const zCVec3& a_rv3P2, const zCVec3& a_rv3P3,
                           float a_fT);
// 3 (1 - t)^2 (P1 - P0) + 6 (1 - t) t (P2 - P1) + 3 t^2 (P3 - P2), t unclamped.
zCVec2 zComputeBezierDerivative(const zCVec2& a_rv2P0, const zCVec2& a_rv2P1, const zCVec2& a_rv2P2,
                                const zCVec2& a_rv2P3, float a_fT);
zCVec3 zComputeBezierDerivative(const zCVec3& a_rv3P0, const zCVec3& a_rv3P1, const zCVec3& a_rv3P2,
                                const zCVec3& a_rv3P3, float a_fT);
// The points at t = i / count for i = 0 to count - 1 (the end point is not among
// them) of the segment whose control points are the first four of the array.
zCTVector<zCVec2> zComputeBezierSamples(zUInt a_uCount, const zCVec2* a_av2Points);

// Halving at t = 0.5 into two four-point halves that share their middle point
// (a_atLeft[3] is a_atRight[0]).
template <class t_Vec>
void _zDivideBezierT(const t_Vec* a_atSrc, t_Vec* a_atLeft, t_Vec* a_atRight)
{
    const auto Mid = [](const t_Vec& a_rA, const t_Vec& a_rB) { return a_rA * 0.5f + a_rB * 0.5f; };
    const t_Vec oP01 = Mid(a_atSrc[0], a_atSrc[1]);
    const t_Vec oP12 = Mid(a_atSrc[1], a_atSrc[2]);
    const t_Vec oP23 = Mid(a_atSrc[2], a_atSrc[3]);
    const t_Vec oP3 = a_atSrc[3];
    a_atLeft[0] = a_atSrc[0];
    a_atLeft[1] = oP01;
    a_atLeft[2] = Mid(oP01, oP12);
    a_atRight[1] = Mid(oP12, oP23);
    a_atRight[2] = oP23;
    a_atRight[3] = oP3;
    a_atLeft[3] = Mid(a_atLeft[2], a_atRight[1]);
}

// Pieces are halved (left half first) until a_rIsFlat accepts them, then handed to
// a_rOnFlat in curve order. Pieces that are still not flat after this many halvings
// (NaN points, huge spans) count as flat, so that malformed input ends.
constexpr zUInt c_uBezierSubdivisionDepthMax = 16;

template <class t_Vec, class t_IsFlat, class t_OnFlat>
void _zFlattenBezierT(const t_Vec* a_atPiece, const t_IsFlat& a_rIsFlat, const t_OnFlat& a_rOnFlat, zUInt a_uDepth = 0)
{
    if (a_uDepth >= c_uBezierSubdivisionDepthMax || a_rIsFlat(a_atPiece))
    {
        a_rOnFlat(a_atPiece);
        return;
    }
    t_Vec atScratch[7];
    _zDivideBezierT(a_atPiece, atScratch, atScratch + 3);
    _zFlattenBezierT(atScratch, a_rIsFlat, a_rOnFlat, a_uDepth + 1);
    _zFlattenBezierT(atScratch + 3, a_rIsFlat, a_rOnFlat, a_uDepth + 1);
}

// Four control points relative to an origin, with the caches drawn along them: the
// sample polyline, a unit direction at each adaptive sample and the distance along
// the polyline at each sample. One flag says whether the caches describe the
// current points; the last rebuild run (adaptive or uniform) decides their content.
// Serialize stores the control points only; the meta-class and the editable-point
// properties come with the reflection registration.
class zCBezierSpline
{
    // The serializer of the type stores and restores private members.
    template <class>
    friend struct zSTSerialize;

public:
    // The straight line from (0, 0, 0) to (3, 0, 0), already sampled uniformly.
    zCBezierSpline();

    // Clears the flag only when the point really changes, so that still points cost
    // no rebuild.
    void SetPoint(zUInt a_uIndex, const zCVec3& a_rv3Point);
    // The four points (i, 0, 0); the caches are not touched.
    void SetDefaultPoints();

    // Empties the points; points held without storage of their own become (i, 0, 0).
    void ClearPoints();
    // Empties the three caches (storage kept) and clears the flag.
    void InvalidateSamples();

    // Parameters are clamped to [0, 1]; P0 to P3 are read.
    zCVec3 GetPoint(float a_fT) const;
    zCVec3 GetDerivative(float a_fT) const;
    // The unit derivative, or zero where the derivative vanishes.
    zCVec3 GetTangent(float a_fT) const;
    // 2 (1 - t) (B - A) + 2 t (C - B), t unclamped.
    static zCVec3 ComputeQuadraticDerivative(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_rv3C,
                                             float a_fT);
    // The projection of the point on the chord from origin + P0 to origin + P3, in [0, 1].
    float GetChordParameter(const zCVec3& a_v3Point, const zCVec3& a_v3Origin) const;
    // A sampled search refined four times in shrinking windows.
    float FindNearestParameter(const zCVec3& a_v3Point) const;
    // The best of the samples strictly inside [from, to]; 0 with fewer than two steps.
    float _FindNearestParameter(const zCVec3& a_v3Point, float a_fFrom, float a_fTo) const;

    void DebugDrawSamples(const zCVec3& a_v3Origin, const zCImRenderer& a_rRenderer,
                          const zCDebugDrawInfo& a_rInfo) const;
    void DebugDrawPoint(unsigned int a_uIndex, const zCVec3& a_v3Origin, const zCImRenderer& a_rRenderer,
                        const zCDebugDrawInfo& a_rInfo) const;
    void DebugDrawPoints(const zCVec3& a_v3Origin, const zCImRenderer& a_rRenderer,
                         const zCDebugDrawInfo& a_rInfo) const;

    // The adaptive rebuild of samples, directions and lengths; nothing while the flag is set.
    void UpdateSamples();
    // The points at t = i / count for i = 1 to the sample count; sets the flag.
    void ComputeUniformSamples();
    // The length of the uniform sample polyline (which it rebuilds).
    float ComputeLength();

    // The halves share their middle point: a_rLeft[3] must be a_rRight[0].
    static void DivideBezier(const zCVec3* a_av3Src, zCVec3* a_rLeft, zCVec3* a_rRight);

    // World positions of the points for the editor: origin + Pn, or (0, 0, 0) unless
    // the spline has exactly four points. Setting one resamples uniformly.
    zCVec3 Ui_GetWorldTargetPos0() const { return _GetWorldTargetPos(0); }
    zCVec3 Ui_GetWorldTargetPos1() const { return _GetWorldTargetPos(1); }
    zCVec3 Ui_GetWorldTargetPos2() const { return _GetWorldTargetPos(2); }
    zCVec3 Ui_GetWorldTargetPos3() const { return _GetWorldTargetPos(3); }
    void Ui_SetWorldTargetPos0(const zCVec3& a_rv3World) { _SetWorldTargetPos(0, a_rv3World); }
    void Ui_SetWorldTargetPos1(const zCVec3& a_rv3World) { _SetWorldTargetPos(1, a_rv3World); }
    void Ui_SetWorldTargetPos2(const zCVec3& a_rv3World) { _SetWorldTargetPos(2, a_rv3World); }
    void Ui_SetWorldTargetPos3(const zCVec3& a_rv3World) { _SetWorldTargetPos(3, a_rv3World); }

    const zCVec3& GetOrigin() const { return m_v3Origin; }
    void SetOrigin(const zCVec3& a_rv3Origin) { m_v3Origin = a_rv3Origin; }
    const zCTVector<zCVec3>& GetPoints() const { return m_vv3Points; }
    zUInt GetSampleCount() const { return m_uSampleCount; }
    void SetSampleCount(zUInt a_uCount) { m_uSampleCount = a_uCount; }
    // The largest squared chord a flat piece may have; 0 lifts the limit.
    float GetMaxSquaredPieceLength() const { return m_fMaxSquaredPieceLength; }
    void SetMaxSquaredPieceLength(float a_fVal) { m_fMaxSquaredPieceLength = a_fVal; }

    bool AreSamplesValid() const { return m_bSamplesValid; }
    const zCTVector<zCVec3>& GetSamples() const { return m_vv3Samples; }
    const zCTVector<zCVec3>& GetSampleDirections() const { return m_vv3SampleDirections; }
    const zCTVector<float>& GetSampleDistances() const { return m_vfSampleDistances; }

private:
    zCVec3 _GetWorldTargetPos(zUInt a_uIndex) const;
    void _SetWorldTargetPos(zUInt a_uIndex, const zCVec3& a_rv3World);
    // P0 to P3 are read by every evaluation; fewer points fail here instead.
    bool _HasFourPoints() const;
    bool _IsPieceFlat(const zCVec3* a_av3Piece) const;

    zCVec3 m_v3Origin;
    zCTVector<zCVec3> m_vv3Points;
    zUInt32 m_uSampleCount = 40;
    zCTVector<zCVec3> m_vv3Samples;
    zCTVector<zCVec3> m_vv3SampleDirections;
    zCTVector<float> m_vfSampleDistances;
    bool m_bSamplesValid = false;
    float m_fMaxSquaredPieceLength = 1.0f;
};
