#pragma once

// World to normalised view space of a camera and back. View x and y run from -1
// to 1 across the view, y up; the third coordinate is the depth the projection
// produces. The camera fills the matrices: the view-to-world one must be the
// inverse of the other when both are used.

#include "Math/zCMatrix4.h"

struct zSProjectionUsage
{
    enum EType : zInt32
    {
        WorldToView = 1,
        ViewToWorld = 2,
        Both = 3
    };
};

class zCViewProjection
{
public:
    // The point times the world-to-view matrix, divided by its w.
    zCVec3 ConvertWorldToViewPoint(const zCVec3& a_rv3World) const;
    // x and y of the direction through the linear part, without division.
    zCVec2 ConvertWorldToViewVector(const zCVec3& a_rv3World) const;
    zCVec3 ConvertViewToWorldPoint(const zCVec2& a_v2View, float a_fDepth) const;
    // The world points at view depth 0 and 1: a picking ray.
    void ConvertViewToWorldSegment(const zCVec2& a_v2View, zCVec3& a_rv3Near, zCVec3& a_rv3Far) const;

    zSProjectionUsage::EType m_eUsage = zSProjectionUsage::Both;
    zCMatrix4 m_m4WorldToView;
    zCMatrix4 m_m4ViewToWorld;
};
