#pragma once

// The debug-drawing services the 3D edit handles need before the debug renderer
// exists: its options, the draw information and the operations the handles call,
// each with the part of its contract they rely on. In zMathStandIn and brought in
// by name, as in zMathKernelHelpers.h.

#include "Math/zCOArc3.h"

namespace zMathStandIn
{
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

// An arc to draw: the circle-arc description, an inner-radius ratio, the segment
// count (3 to 64) and whether to close the arc to its centre.
struct zSImDrawArc
{
    zSImDrawArc(const zCOArc3& a_rArc, float a_fInnerRadiusRatio)
        : m_oArc(a_rArc), m_fInnerRadiusRatio(a_fInnerRadiusRatio)
    {
    }

    zCOArc3 m_oArc;
    float m_fInnerRadiusRatio;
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

using zMathStandIn::zCDebugDrawInfo;
using zMathStandIn::zCImDrawOpt;
using zMathStandIn::zCImRenderer;
using zMathStandIn::zSImDrawArc;
