#pragma once

// The parameter records of the debug renderer's solid primitives. Records built
// with segment counts keep them in the ranges the back end's mesh builders accept.

#include "Math/zCBox3.h"
#include "Math/zCCylinder.h"
#include "Math/zCMatrix4.h"
#include "Math/zCOArc3.h"
#include "Math/zCSphere.h"

struct zSImDrawCylinder
{
    zSImDrawCylinder(float a_fRadius, float a_fHalfHeight, bool a_bFlag, zUInt32 a_uSidesCount, zUInt32 a_uRingsCount)
        : zSImDrawCylinder(a_fRadius, a_fHalfHeight, -a_fHalfHeight, a_bFlag, a_uSidesCount, a_uRingsCount)
    {
    }
    zSImDrawCylinder(float a_fRadius, float a_fTop, float a_fBottom, bool a_bFlag, zUInt32 a_uSidesCount,
                     zUInt32 a_uRingsCount)
        : m_fRadius(a_fRadius), m_fTop(a_fTop), m_fBottom(a_fBottom), m_uFlag(a_bFlag), m_uSidesCount(a_uSidesCount),
          m_uRingsCount(a_uRingsCount)
    {
    }
    zSImDrawCylinder(const zCVec3& a_v3Center, float a_fRadius, float a_fTop, float a_fBottom, bool a_bFlag,
                     zUInt32 a_uSidesCount, zUInt32 a_uRingsCount)
        : m_v3Center(a_v3Center), m_fRadius(a_fRadius), m_fTop(a_fTop), m_fBottom(a_fBottom), m_uFlag(a_bFlag),
          m_uSidesCount(a_uSidesCount), m_uRingsCount(a_uRingsCount)
    {
        Clamp();
    }
    explicit zSImDrawCylinder(const zCCylinder& a_rCylinder)
        : zSImDrawCylinder(a_rCylinder.m_v3Center, a_rCylinder.m_fRadius, a_rCylinder.m_fTop, a_rCylinder.m_fBottom,
                           true, 16, 4)
    {
    }
    zSImDrawCylinder(const zCVec3& a_v3Center, float a_fRadius, float a_fHalfHeight)
        : zSImDrawCylinder(a_v3Center, a_fRadius, a_fHalfHeight, -a_fHalfHeight, false, 16, 3)
    {
    }

    void Clamp()
    {
        m_uSidesCount = zMin(zMax(m_uSidesCount, zUInt32(3)), zUInt32(64));
        m_uRingsCount = zMin(zMax(m_uRingsCount, zUInt32(1)), zUInt32(32));
    }

    zCVec3 m_v3Center;
    float m_fRadius;
    float m_fTop; // offsets along local Y from the centre's y
    float m_fBottom;
    zUInt8 m_uFlag; // wire form: spokes from the end centres to each side's rim points
    zUInt32 m_uSidesCount;
    zUInt32 m_uRingsCount;
};

struct zSImDrawCapsule
{
    void Clamp()
    {
        m_uSidesCount = zMin(zMax(m_uSidesCount, zUInt32(3)), zUInt32(64));
        m_uRingsCount = zMin(zMax(m_uRingsCount, zUInt32(1)), zUInt32(32));
    }

    zCVec3 m_v3Center;
    float m_fRadius = 0.0f;
    float m_fTop = 0.0f;
    float m_fBottom = 0.0f;
    zUInt32 m_uSidesCount = 16;
    zUInt32 m_uRingsCount = 4;
};

struct zSImDrawSphere
{
    explicit zSImDrawSphere(float a_fRadius) : m_oSphere(zCVec3::Null, a_fRadius) {}
    explicit zSImDrawSphere(const zCSphere& a_rSphere) : m_oSphere(a_rSphere) {}

    zCSphere m_oSphere;
    zUInt32 m_uSegmentsCount = 16;
    zUInt32 m_uRingsCount = 8;
    zUInt32 m_uFlags = 0;
};

struct zSImDrawBox
{
    zSImDrawBox(const zCVec3& a_v3Center, float a_fHalfSize, bool a_bCornersOnly = false)
        : m_v3Min(a_v3Center - zCVec3(a_fHalfSize, a_fHalfSize, a_fHalfSize)),
          m_v3Max(a_v3Center + zCVec3(a_fHalfSize, a_fHalfSize, a_fHalfSize)), m_bCornersOnly(a_bCornersOnly)
    {
    }
    explicit zSImDrawBox(const zCVec3& a_v3HalfSize, bool a_bCornersOnly = false)
        : m_v3Min(zCVec3::Null - a_v3HalfSize), m_v3Max(a_v3HalfSize), m_bCornersOnly(a_bCornersOnly)
    {
    }
    zSImDrawBox(const zCVec3& a_v3Min, const zCVec3& a_v3Max, bool a_bCornersOnly = false)
        : m_v3Min(a_v3Min), m_v3Max(a_v3Max), m_bCornersOnly(a_bCornersOnly)
    {
    }
    explicit zSImDrawBox(const zCBox3& a_rBox, bool a_bCornersOnly = false)
        : zSImDrawBox(a_rBox.m_v3Min, a_rBox.m_v3Max, a_bCornersOnly)
    {
    }

    zCVec3 m_v3Min;
    zCVec3 m_v3Max;
    float m_fUnused = 0.25f; // not read by the box drawing
    bool m_bCornersOnly;     // wire form: a 0.2 tick along each edge at every corner
};

struct zSImDrawQuad
{
    struct zSVertex
    {
        zCVec3 m_v3Position;
        zCVec2 m_v2TexCoord;
    };

    zSImDrawQuad() : zSImDrawQuad(zCVec3::Null, zCVec3::Null, zCVec3::Null, zCVec3::Null) {}
    zSImDrawQuad(const zSVertex& a_rV0, const zSVertex& a_rV1, const zSVertex& a_rV2, const zSVertex& a_rV3)
        : m_aVertices{a_rV0, a_rV1, a_rV2, a_rV3}
    {
    }
    zSImDrawQuad(const zCVec3& a_rv3P0, const zCVec3& a_rv3P1, const zCVec3& a_rv3P2, const zCVec3& a_rv3P3)
        : m_aVertices{
              {a_rv3P0, zCVec2(0, 0)}, {a_rv3P1, zCVec2(1, 0)}, {a_rv3P2, zCVec2(1, 1)}, {a_rv3P3, zCVec2(0, 1)}}
    {
    }
    // c + a + b, c + a - b, c - a - b, c - a + b.
    zSImDrawQuad(const zCVec3& a_rv3Center, const zCVec3& a_rv3HalfA, const zCVec3& a_rv3HalfB)
        : zSImDrawQuad(a_rv3Center + a_rv3HalfA + a_rv3HalfB, a_rv3Center + a_rv3HalfA - a_rv3HalfB,
                       a_rv3Center - a_rv3HalfA - a_rv3HalfB, a_rv3Center - a_rv3HalfA + a_rv3HalfB)
    {
    }

    zSVertex m_aVertices[4];
};

struct zSImDrawFrustum
{
    zSImDrawFrustum(const zCVec3& a_rv3Position, const zCVec3& a_rv3Direction, float a_fFov, float a_fRoll)
        : zSImDrawFrustum(a_rv3Position, a_rv3Direction, a_fFov, a_fRoll, 1.0f, 10.0f)
    {
    }
    zSImDrawFrustum(const zCVec3& a_rv3Position, const zCVec3& a_rv3Direction, float a_fFov, float a_fRoll,
                    float a_fNear, float a_fFar);

    void SetDirection(const zCVec3& a_rv3Direction);
    // Near face 0 to 3 at +Y+X, +Y-X, -Y-X, -Y+X, then the far face likewise.
    void ComputeCorners(zCVec3 a_av3Corners[8]) const;

    zCMatrix4 m_m4Transform;
    float m_fNear;
    float m_fFar;
    float m_fAspect = 1.7777778f;
    float m_fFov;
    float m_fRoll;
};

struct zSImDrawArc
{
    zSImDrawArc(const zCOArc3& a_rArc, float a_fInnerRadiusRatio);

    float m_fRadius;
    float m_fStartAngle;
    float m_fEndAngle;
    zCVec3 m_v3Center;
    zCVec3 m_v3AxisU;
    zCVec3 m_v3AxisV;
    float m_fInnerRadiusRatio;
    zUInt32 m_uSegmentsCount = 16; // 3 to 64
    bool m_bCloseToCenter = false;
};
