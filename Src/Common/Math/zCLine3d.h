#pragma once

// A polyline: ordered points, optionally closed, with a cached length. The cache
// is the sum of the open segments (the closing segment of a closed line never
// counts) and is refreshed only by UpdateLength, RemovePoint and SetAsSegment:
// owners call UpdateLength after editing. Length, position, movement, tangent and
// nearest-point queries use the open segments; the XZ outline queries always
// treat the points as a closed outline. The class id is that of its reflection
// registration, which declares the meta-class and the stored form (the points).

#include "Kernel/zCTVector.h"
#include "Math/zCBox3.h"

class zCMatrix4;
class zCQuaternion;

// A place on a polyline: a segment and the fraction along it.
class zCLine3dPosition
{
public:
    constexpr zCLine3dPosition() = default;
    constexpr zCLine3dPosition(zUInt32 a_uSegmentIndex, float a_fSegmentLerp)
        : m_uSegmentIndex(a_uSegmentIndex), m_fSegmentLerp(a_fSegmentLerp)
    {
    }
    zUInt32 GetSegmentIndex() const { return m_uSegmentIndex; }

    zUInt32 m_uSegmentIndex = 0;
    float m_fSegmentLerp = 0.0f;
};

class zCLine3d
{
public:
    static constexpr zUInt32 c_uClassId = 2376391;

    zCLine3d() = default;
    zCLine3d(const zCLine3d&) = default;
    zCLine3d& operator=(const zCLine3d&) = default;
    virtual ~zCLine3d() = default;

    virtual zUInt32 GetClassId() const { return c_uClassId; }
    // The points and the cached length; the flags stay.
    virtual void CopyFrom(const zCLine3d& a_rOther);
    // Frees the points; the flags stay.
    virtual void Clear();
    virtual void SetVisible(bool a_bVisible) { m_bVisible = a_bVisible; }
    virtual bool IsVisible() const { return m_bVisible; }
    // Neither refreshes the length.
    virtual zCVec3& AddPoint(const zCVec3& a_rv3Point);
    virtual zCVec3& InsertPoint(zUInt a_uIndex, const zCVec3& a_rv3Point);
    virtual void RemovePoint(zUInt a_uIndex);
    // All zero without points.
    virtual void ComputeBoundingBox(zCBox3& a_rOut) const;

    zUInt GetPointsCount() const { return m_vPoints.GetLength(); }
    zCVec3& GrabPoint(zUInt a_uIndex) { return m_vPoints[a_uIndex]; }
    const zCVec3& GetPoint(zUInt a_uIndex) const { return m_vPoints[a_uIndex]; }
    const zCVec3& GetLastPoint() const { return m_vPoints.GetLast(); }
    bool IsClosed() const { return m_bClosed; }
    bool IsPickable() const { return m_bPickable; }

    void UpdateLength();
    void Reverse();
    // k + 1 evenly spaced points from start to end, then UpdateLength.
    void SetAsSegment(const zCVec3& a_rv3Start, const zCVec3& a_rv3End, zUInt a_uCount);
    // Circles are appended without refreshing the length: ten points in the ground
    // plane around the origin; k points c + r (a sin t + b cos t), the first again
    // when closing; or around a normal.
    void AddCircle(float a_fRadius);
    void AddCircle(float a_fRadius, zUInt a_uCount, const zCVec3& a_rv3Center, const zCVec3& a_rv3AxisA,
                   const zCVec3& a_rv3AxisB, bool a_bClose);
    void AddCircle(float a_fRadius, zUInt a_uCount, const zCVec3& a_rv3Center, const zCVec3& a_rv3Normal,
                   bool a_bClose);
    void SetTransformedPoints(const zCTVector<zCVec3>& a_rvPoints, const zCMatrix4& a_rTransform);
    void Rotate(const zCVec3& a_rv3Pivot, const zCQuaternion& a_rqRotation);
    void Translate(const zCVec3& a_rv3Offset);

    float GetLength() const { return m_fLength; }
    float ComputeSegmentLength(zUInt a_uSegment) const;
    float ComputeSegmentSquaredLength(zUInt a_uSegment) const;
    // Point (i + 1) mod n minus point i.
    void ComputeSegmentVector(zUInt a_uSegment, zCVec3& a_rv3Out) const;
    // Appends the n - 1 segment lengths and returns their sum.
    float ComputeSegmentLengths(zCTVector<float>& a_rvLengths) const;
    float ComputeLengthFromPosition(const zCLine3dPosition& a_rPos) const;
    float ComputeLerpAtPoint(zUInt a_uPointIndex) const;
    zCVec3 ComputePosition(const zCLine3dPosition& a_rPos) const;
    zCVec3 ComputePositionAtLength(float a_fLength) const;
    zCVec3 LerpPositionOnLine(float a_fLerp) const;
    // The tangent defaults to (1, 0, 0); precomputed lengths save the square roots.
    void ComputePositionAndTangentAtLength(float a_fLength, zCVec3& a_rv3Position, zCVec3& a_rv3Tangent,
                                           const zCTVector<float>* a_pafSegmentLengthsPrecompute = NULL) const;

    // True when the move reached the end (resp. the start) of the line.
    bool MoveForwardLinear(zCLine3dPosition& a_rPos, float a_fDist) const;
    bool MoveBackwardLinear(zCLine3dPosition& a_rPos, float a_fDist) const;
    bool MoveLinear(zCLine3dPosition& a_rPos, float a_fDist) const;

    zCVec3 LerpAtOnLine(float a_fLerp) const;
    zCVec3 ComputeTangentLerp(const zCLine3dPosition& a_rPos) const;
    zCVec3 LerpTangentOnLine(float a_fLerp) const;

    // Nearest points on the open segments: the squared distance, or the largest
    // float with the outputs untouched when there is no segment.
    float GetNearestPoint(const zCVec3& a_rv3Point, zCVec3& a_rv3Nearest) const;
    float GetNearestPoint(const zCVec3& a_rv3Point, zCVec3& a_rv3Nearest, zUInt& a_ruSegment, float& a_rfLerp) const;
    float GetNearestPosition(const zCVec3& a_rv3Point, zCLine3dPosition& a_rPos) const;
    // With the line flattened to y = 0; the query's y adds its square.
    float GetNearestPointX0Z(const zCVec3& a_rv3Point, zCVec3& a_rv3Nearest, zUInt& a_ruSegment, float& a_rfLerp) const;
    float GetNearestPointIndex(const zCVec3& a_rv3Point, zUInt& a_ruIndex) const;
    bool ComputeNearestPointToSegment(const zCVec3& a_rv3Start, const zCVec3& a_rv3End, zCVec3& a_rv3Nearest,
                                      float* a_pfLength = NULL, zCVec3* a_pv3OnSegment = NULL,
                                      float* a_pfDistance = NULL) const;
    bool ComputeNearestPointToSegmentXZ(const zCVec3& a_rv3Start, const zCVec3& a_rv3End, zCVec3& a_rv3Nearest,
                                        float* a_pfLength = NULL) const;
    bool _ComputeNearestPointToSegment(const zCVec3& a_rv3Start, const zCVec3& a_rv3End, zCVec3& a_rv3Nearest,
                                       bool a_bXZOnly, zCLine3dPosition* a_pPos, zCVec3* a_pv3OnSegment,
                                       float* a_pfDistance) const;

    // The points as a closed ground outline (y ignored).
    float ComputeSquaredDistanceXZ(const zCVec3& a_rv3Point) const;
    float ComputeDistanceXZ(const zCVec3& a_rv3Point) const;
    // Winding test: inside when the summed angle steps reach pi.
    bool IsPointInsideXZ(const zCVec3& a_rv3Point) const;
    bool IsAnyBoxCornerInsideXZ(const zCBox3& a_rBox) const;
    float ComputeSignedAreaXZ() const;
    bool ComputeNormalXZ(zUInt a_uPointIndex, zCVec3& a_rv3Out) const;
    bool ComputeSegmentNormalXZ(zUInt a_uSegmentIndex, zCVec3& a_rv3Out) const;
    // The crossing with the open segments nearest to the query's start.
    bool IntersectSegmentXZ(const zCVec3& a_rv3Start, const zCVec3& a_rv3End, zCVec3& a_rv3Hit,
                            float* a_pfDistance = NULL, zUInt* a_puSegment = NULL) const;

    // Picking: points within a unit cube, segments within a square tube one unit
    // wide; points take precedence over their segments.
    void _ComputePointPickBox(zUInt a_uSegmentIndex, zCBox3& a_rOut) const;
    bool _PickIntersectsPoint(zUInt a_uPointIndex, const zCVec3& a_rv3Start, const zCVec3& a_rv3End,
                              float* a_pfT = NULL) const;
    void _ComputeSegmentPickBox(zUInt a_uSegmentIndex, zCBox3& a_rOut) const;
    bool _PickIntersectsSegment(zUInt a_uSegmentIndex, const zCVec3& a_rv3Start, const zCVec3& a_rv3End,
                                float* a_pfT = NULL) const;

    // Catmull-Rom smoothing with k samples per segment.
    void ComputeSmoothedPoints(zUInt a_uSamplesPerSegment, zCTVector<zCVec3>& a_rvOut) const;
    void _ComputeSmoothedPoints(const zCVec3& a_rv3GuideBefore, const zCVec3& a_rv3GuideAfter,
                                zUInt a_uSamplesPerSegment, zCTVector<zCVec3>& a_rvOut) const;

    zCTVector<zCVec3> m_vPoints;
    bool m_bVisible = true;
    bool m_bClosed = false;
    bool m_bPickable = true;
    float m_fLength = 0.0f;

private:
    void _ComputeVertexTangent(zUInt a_uPoint, zCVec3& a_rv3Out) const;
    zUInt _GetSegmentsCount() const;
};

// A polyline with a width per point. The virtual editing operations keep the
// widths in step with the points; the other editing operations touch the points only.
class zCThickLine3d : public zCLine3d
{
public:
    static constexpr zUInt32 c_uClassId = 30204819;

    zUInt32 GetClassId() const override { return c_uClassId; }
    // Also takes the source's widths when it is a thick line.
    void CopyFrom(const zCLine3d& a_rOther) override;
    void Clear() override;
    // Width 1.
    zCVec3& AddPoint(const zCVec3& a_rv3Point) override;
    zCVec3& InsertPoint(zUInt a_uIndex, const zCVec3& a_rv3Point) override;
    void RemovePoint(zUInt a_uIndex) override;
    // The cubes point +- width; needs one width per point.
    void ComputeBoundingBox(zCBox3& a_rOut) const override;

    float ComputeWidth(const zCLine3dPosition& a_rPos) const;

    zCTVector<float> m_vfWidth;
};
