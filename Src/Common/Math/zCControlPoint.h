#pragma once

// A point of a control-point curve, with its two tangent handles (absolute
// positions) and the kind of the segment that starts at it. Its segment to the
// next point is baked into a polyline at a fixed x step for drawing.

#include "Kernel/zCTVector.h"
#include "Math/zCVec2.h"

struct zSControlPointControl
{
    enum EType : zInt32
    {
        Manual,   // cubic Bezier through this right handle and the next left handle
        Linear,   // straight line
        Constant, // this y held until the next point
        _Count
    };

    static const char* GetName(EType a_eVal);
};

class zCControlPointCurve;

// A baked segment never holds more points than this (a huge span or a tiny step in
// malformed data bakes its two ends only).
constexpr zUInt c_uControlPointBakedPointsMax = 1u << 20;

// Serialize stores centre, handles, linked flag and kind; the meta-class comes
// with the reflection registration.
class zCControlPoint
{
    // The serializer of the type stores and restores private members.
    template <class>
    friend struct zSTSerialize;

public:
    zCControlPoint() = default;
    zCControlPoint(const zCVec2& a_rv2Center, const zCVec2& a_rv2LeftHandle, const zCVec2& a_rv2RightHandle,
                   zSControlPointControl::EType a_eControl);
    // A copy has no owner and is not selected.
    zCControlPoint(const zCControlPoint& a_rVal);
    zCControlPoint& operator=(const zCControlPoint& a_rVal);
    // Moving (the curve's own reordering and growth) keeps everything.
    zCControlPoint(zCControlPoint&& a_rVal) noexcept = default;
    zCControlPoint& operator=(zCControlPoint&& a_rVal) noexcept = default;

    const zCVec2& GetCenter() const { return m_v2Center; }
    const zCVec2& GetLeftHandle() const { return m_v2LeftHandle; }
    const zCVec2& GetRightHandle() const { return m_v2RightHandle; }
    // x is clamped into the owner's range; both handles follow the centre, and a
    // linked right handle is then the mirror of the left one.
    void SetCenter(const zCVec2& a_rv2Center);
    // A linked point mirrors the other handle through the centre.
    void SetHandle(const zCVec2& a_rv2Handle, bool a_bLeft);
    void SetRightHandleUnlinked(const zCVec2& a_rv2Handle) { m_v2RightHandle = a_rv2Handle; }

    zSControlPointControl::EType GetControl() const { return m_eControl; }
    void SetControl(zSControlPointControl::EType a_eControl) { m_eControl = a_eControl; }
    bool IsLinked() const { return m_bLinked; }
    void SetLinked(bool a_bLinked) { m_bLinked = a_bLinked; }
    bool IsSelected() const { return m_bSelected; }
    void SetSelected(bool a_bSelected) { m_bSelected = a_bSelected; }
    const zCControlPointCurve* GetOwner() const { return m_pOwner; }

    // The lowest and highest x and y of the centre and, for a Manual point, of both handles.
    void ComputeBounds(zCVec2& a_rv2Min, zCVec2& a_rv2Max) const;

    // The point of the segment to the next point at a fraction (0 here, 1 there),
    // with the handles first pulled back onto the neighbours' x when asked.
    zCVec2 EvalSegment(const zCControlPoint& a_rNext, float a_fFraction, bool a_bClipHandles) const;
    // A Manual segment is baked every step in x from this centre to the next one;
    // the other kinds release their baked points.
    void BakeSegment(const zCControlPoint& a_rNext, float a_fStep, bool a_bClipHandles);
    float GetBakingStep() const { return m_fBakingStep; }
    const zCTVector<zCVec2>& GetBakedPoints() const { return m_vv2BakedPoints; }
    const zCVec2* GetBakedPoint(zUInt a_uIndex) const { return &m_vv2BakedPoints[a_uIndex]; }

    // Handles of the segment from this point to the next, each pulled along its own
    // line onto the other point's x when it reaches past it.
    void ComputeClippedHandles(const zCControlPoint& a_rNext, zCVec2& a_rv2Right, zCVec2& a_rv2NextLeft) const;

private:
    friend class zCControlPointCurve;

    static zCVec2 _Mirror(const zCVec2& a_rv2Center, const zCVec2& a_rv2Handle)
    {
        return a_rv2Center * 2.0f - a_rv2Handle;
    }

    zCVec2 m_v2Center;
    zCVec2 m_v2LeftHandle = zCVec2(-0.1f, 0.0f);
    zCVec2 m_v2RightHandle = zCVec2(0.1f, 0.0f);
    float m_fBakingStep = 0.0f;
    zCTVector<zCVec2> m_vv2BakedPoints;
    bool m_bLinked = true;
    zSControlPointControl::EType m_eControl = zSControlPointControl::Manual;
    zCControlPointCurve* m_pOwner = nullptr;
    bool m_bSelected = false;
};

// The x of the cubic Bezier x(t) over its four x values, solved for t in [0, 1]: a
// cubic by Cardano (trigonometric form for three real roots), a quadratic or a line
// when the leading coefficients vanish; 0 when there is no root.
float zSolveBezierX(float a_fX0, float a_fX1, float a_fX2, float a_fX3, float a_fX);
