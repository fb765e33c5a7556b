#pragma once

// The shape, projection and debug-drawing services the 3D edit handles need before
// the shape library offers them: boxes, the segment-box and line-ring tests, the
// screen projection and the debug renderer's interface, each with the part of its
// contract the handles rely on. In zMathStandIn and brought in by name, as in
// zMathKernelHelpers.h.

#include "Math/zCFloatRect.h"
#include "Math/zCMatrix4.h"

namespace zMathStandIn
{
class zCBox3
{
public:
    zCVec3 m_v3Min;
    zCVec3 m_v3Max;
};

struct zSProjectionUsage
{
    enum EType : zInt32
    {
        WorldToView = 1,
        ViewToWorld = 2,
        Both = 3
    };
};

// World to normalised view space (x and y from -1 to 1, y up).
class zCViewProjection
{
public:
    // The point times the world-to-view matrix, divided by its w.
    zCVec3 ConvertWorldToViewPoint(const zCVec3& a_rv3World) const;

    zSProjectionUsage::EType m_eUsage = zSProjectionUsage::Both;
    zCMatrix4 m_m4WorldToView;
    zCMatrix4 m_m4ViewToWorld;
};

// A view projection with the screen size: pixels from the top-left corner, y down.
class zCScreenProjection : public zCViewProjection
{
public:
    zCVec3 ConvertWorldToScreenPoint(const zCVec3& a_rv3World) const;

    zCVec2 m_v2ScreenSize;
    zCVec2 m_v2InvScreenSize;
};

// A frame (local to world) and a box in it.
class zCOBox3
{
public:
    // Counts the corners strictly inside the pixel rectangle: all eight, or at least one.
    bool IsInScreenRect(const zCFloatRect& a_rRect, const zCScreenProjection& a_rProjection, bool a_bAll) const;

    zCMatrix4 m_m4Transform;
    zCBox3 m_b3Box;
};

// The axis-aligned box around a box given in a frame.
void zBoxFromTransformedExtent(zCBox3& a_rOut, const zCMatrix4& a_rTransform, const zCVec3& a_rMin,
                               const zCVec3& a_rMax);

namespace zIntersect
{
// Slab test of the segment a-b (0 at a, 1 at b); on a hit the entry parameter (0 when
// a is inside) is written when the pointer is given.
bool ClipSegmentToBox(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_v3Min, const zCVec3& a_v3Max,
                      float* a_pfT);
// The line through a and b against a horizontal ring: true when it crosses the
// plane within the thickness of the radius; t, the crossing's line parameter, is
// written before the ring test. The normal is not read.
bool LineCircle(const zCVec3& a_rv3A, const zCVec3& a_rv3B, const zCVec3& a_rv3Center, const zCVec3& a_rv3Normal,
                float a_fCircleRadius, float a_fCircleThickness, float& a_rfT);
} // namespace zIntersect

class zCImDrawOpt
{
public:
    zCColor m_oColor;
};

// What a debug draw receives: two state flags (selected, highlighted), a colour and
// the options.
class zCDebugDrawInfo
{
public:
    bool m_bSelected = false;
    bool m_bHighlighted = false;
    zCColor m_oColor;
    zCImDrawOpt m_oDrawOpt;
};

// The points radius (sin a side + cos a middle) + centre for a from the start to the
// end angle.
struct zSImDrawArc
{
    float m_fRadius = 1.0f;
    float m_fStartAngle = 0.0f;
    float m_fEndAngle = 0.0f;
    zCVec3 m_v3Center;
    zCVec3 m_v3SideAxis;
    zCVec3 m_v3MiddleAxis;
    float m_fInnerRadiusRatio = 1.0f;
    zUInt32 m_uSegmentsCount = 16;
    bool m_bCloseToCenter = false;
};

// The debug renderer's operations the edit handles draw with.
class zCImRenderer
{
public:
    virtual ~zCImRenderer() = default;
    virtual void DrawCircle(const zCVec3& a_v3Center, float a_fRadius, const zCVec3& a_v3Normal,
                            const zCImDrawOpt& a_rOpt) const = 0;
    // A head size <= 0 draws a plain line.
    virtual void DrawArrow(const zCVec3& a_rv3From, const zCVec3& a_rv3To, float a_fHeadSize,
                           const zCImDrawOpt& a_rOpt) const = 0;
    virtual void DrawArc(const zSImDrawArc& a_rArc, const zCImDrawOpt& a_rOpt) const = 0;
};
} // namespace zMathStandIn

using zMathStandIn::zBoxFromTransformedExtent;
using zMathStandIn::zCBox3;
using zMathStandIn::zCDebugDrawInfo;
using zMathStandIn::zCImDrawOpt;
using zMathStandIn::zCImRenderer;
using zMathStandIn::zCOBox3;
using zMathStandIn::zCScreenProjection;
using zMathStandIn::zCViewProjection;
using zMathStandIn::zSImDrawArc;
using zMathStandIn::zSProjectionUsage;
namespace zIntersect = zMathStandIn::zIntersect;
