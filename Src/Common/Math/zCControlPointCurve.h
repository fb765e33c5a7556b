#pragma once

// The designer-edited function curve y(x) over a range ([0, 1] by default), made
// of control points sorted by x. EvalAt reads a table baked every step in x (1/60
// by default), so evaluation costs the same whatever the curve's shape; all root
// finding and Bezier evaluation happen when baking. The presets, SetRange and a
// load rebake the table; the single-point edits do not, and the editor that makes
// them rebakes the table, the segments and the polyline afterwards.
//
// Serialize (version 2: points, clip and tie flags, then the range and the step)
// and the meta-class come with the reflection registration; a load gives every
// point the curve as owner and rebakes the table.

#include "Math/zCBezierSpline.h"
#include "Math/zCControlPoint.h"
#include "Math/zCFloatInterval.h"
#include "Math/zCFloatRamp.h"

class zCControlPointCurve
{
    // The serializer of the type stores and restores private members.
    template <class>
    friend struct zSTSerialize;

public:
    // The table never holds more entries than this (a tiny step or a huge range in
    // malformed data bakes the two ends only).
    static constexpr zUInt c_uTableLengthMax = 1u << 20;

    zCControlPointCurve();
    // Deep copies; the copied points have no owner (see zCControlPoint).
    zCControlPointCurve(const zCControlPointCurve& a_rVal) = default;
    zCControlPointCurve& operator=(const zCControlPointCurve& a_rVal) = default;

    // The baked point at x: (0, 0) without points, the first centre at or before the
    // range start (or with one point), the last centre at or after the range end.
    zCVec2 EvalAt(float a_fX) const;

    const zCFloatInterval& GetRange() const { return m_oRange; }
    // Scales every centre's x from the old range onto the new one (handles move with
    // their centres, unscaled) and rebakes the table. An empty old range puts every
    // point on the new start.
    void SetRange(const zCFloatInterval& a_rRange);
    float GetStep() const { return m_fStep; }
    bool GetClipHandles() const { return m_bClipHandles; }
    void SetClipHandles(bool a_bVal) { m_bClipHandles = a_bVal; }
    bool GetTieEnds() const { return m_bTieEnds; }
    void SetTieEnds(bool a_bVal) { m_bTieEnds = a_bVal; }

    // Presets: two linked points at the range ends, then a rebake.
    void ResetToOne();
    void ResetToZero();
    void ResetToRisingLine();
    void ResetToFallingLine();
    void ResetToRisingS();
    void ResetToFallingS();
    void ResetToRisingSteepEnd();
    void ResetToFallingSteepStart();

    zUInt GetPointsCount() const { return m_vControlPoints.GetLength(); }
    const zCControlPoint& GetPoint(zUInt a_uIndex) const { return m_vControlPoints[a_uIndex]; }
    // With tied ends, moving the first or the last point's y moves the other end's y too.
    void SetCenterPoint(zUInt a_uIndex, const zCVec2& a_rv2Center);
    // After the last point whose x is not greater (0 before them all); returns the index.
    zUInt InsertPoint(const zCControlPoint& a_rPoint);
    // The copy gets the curve as owner and, in a curve of more than two points, the
    // kind of its predecessor.
    void InsertPointAt(zUInt a_uIndex, const zCControlPoint& a_rPoint);
    void RemoveAt(zUInt a_uIndex);
    // The first point with the same centre.
    void RemoveValue(const zCControlPoint& a_rValue);
    // The point whose centre is exactly the position, which must exist.
    zCControlPoint& GrabPointAt(const zCVec2& a_rv2Center);
    bool HasPointAt(const zCVec2& a_rv2Center) const { return GetPointIndexAt(a_rv2Center) != zCt::uMax; }
    // zCt::uMax when no centre is exactly the position.
    zUInt GetPointIndexAt(const zCVec2& a_rv2Center) const;
    // By x, then by y.
    void SortPoints();

    // The first centre, left handle or right handle (point by point, in that order)
    // within the tolerances. The left-handle flag is written only on a handle hit.
    bool Pick(const zCVec2& a_rv2Pos, float a_fToleranceX, float a_fToleranceY, zUInt& a_ruIndex, bool& a_rbCenter,
              bool& a_rbLeftHandle) const;
    // Selects and returns the points whose centre lies in the rectangle (borders included).
    zCTVector<zCControlPoint*> SelectInRect(const zCVec2& a_rv2CornerA, const zCVec2& a_rv2CornerB);

    // Manual points only: the handle on the side of the shorter neighbouring segment
    // becomes half that segment long, along the blended direction of both segments.
    // The point is found by its centre (the first point when none matches).
    void ComputeAutoTangent(const zCVec2& a_rv2Center);
    void ComputeAutoTangents();
    // Puts the first and last centres on the range ends (a single point is first
    // duplicated); true when anything changed.
    bool KeepEndsOnRange();
    // The box of the listed points (all when the list is empty): centres, the handles
    // of Manual points, the first point's right handle and the last point's left one.
    // Starts empty ((+max, +max) to (-max, -max)); a listed index 0 restarts the box
    // from the first point's centre and right handle.
    void ComputeBoundingBox(zCVec2& a_rv2Min, zCVec2& a_rv2Max, const zCTVector<zUInt>& a_vuIndices) const;

    // One spline per segment, through both handles whatever the kinds, at z = 0.
    zCTVector<zCBezierSpline> ExportToBezierSpline() const;
    // One key per distinct centre x (a later equal x overwrites), default valid range.
    zCFloatRamp ExportToFloatRamp() const;

    // The baked table that EvalAt reads: entry 0 at the first centre, then one entry
    // at each whole multiple of the step inside the range, and the last centre.
    void BakeTable();
    // The baked polyline of every point's segment.
    void BakeSegments();
    // The drawable polyline: flattened Manual segments, Linear centres, Constant steps.
    void RebuildPolyline();
    const zCTVector<zCVec2>& GetTable() const { return m_vv2Table; }
    const zCTVector<zCVec2>& GetPolyline() const { return m_vv2Polyline; }

private:
    void _ResetToTwoPoints(const zCControlPoint& a_rFirst, const zCControlPoint& a_rSecond);
    void _ComputeAutoTangent(zUInt a_uIndex);
    zCVec2 _EvalForTable(float a_fX, zUInt& a_ruSegment) const;
    bool _AreCentersSortedByX() const;

    zCFloatInterval m_oRange;
    bool m_bClipHandles = true;
    bool m_bTieEnds = false;
    zCTVector<zCControlPoint> m_vControlPoints;
    zCTVector<zCVec2> m_vv2Table;
    zCTVector<zCVec2> m_vv2Polyline;
    float m_fStep = 1.0f / 60.0f;
};

// Walks the whole curve point by point: the baked points of a Manual segment but
// the last (its centre when not baked), the centre of a Linear point, the centre
// and then (next x, own y) of a Constant point, and finally the last centre.
class zCControlPointCurveWalker
{
public:
    explicit zCControlPointCurveWalker(const zCControlPointCurve& a_rCurve) : m_rCurve(a_rCurve) {}

    // False once the last centre has been given.
    bool Next(zCVec2& a_rv2Out);

private:
    const zCControlPointCurve& m_rCurve;
    zUInt m_uPoint = 0;
    zUInt m_uSub = 0;
};
