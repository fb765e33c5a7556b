#pragma once

// The one interface through which the engine draws debug geometry. The primitives
// (lines, strips, segments, triangles, quads, meshes, spheres, cylinders, capsules,
// boxes, arcs, ellipses, points, text, pictures, icons) are the back end's; the
// composite shapes (arrows, axes, crosses, domes, cones, frustums, 2D forms,
// oriented boxes, gauges) are built here from them. Nothing is retained between
// frames on this side. The owner of the back end sets the camera members and the
// cull planes once per frame; the composites read only the camera position.

#include "Kernel/zCTBuffer.h"
#include "Kernel/zCTStr.h"
#include "Math/zCImDrawOpt.h"
#include "Math/zEGfxAlign.h"
#include "Math/zImDrawRecords.h"
#include "Math/zMathMeshHelpers.h"

class zCCone;
class zIMetaType;
class zCMesh;
class zCOBox3;
class zCPlaneSet;
class zCTruncatedCone;
template <class t_Resource>
class zCTResourcePtr;

class zCImRenderer
{
public:
    virtual ~zCImRenderer() = default;

    virtual void DrawIcon(const zCTResourcePtr<zCTexture>& a_rTexture, const zCVec3& a_v3Position, float a_fSize,
                          const zCColor& a_rTint, bool a_bFixedSize) const = 0;
    virtual void DrawIcon(const zCTStr<char>& a_rsIconPath, const zCVec3& a_v3Position, float a_fSize,
                          const zCColor& a_rTint, bool a_bFixedSize) const = 0;
    // Variant 0 the icon, 1 desaturated, 2 black and 3 red silhouettes.
    virtual void DrawIcon(const zIMetaType& a_rType, const zCVec3& a_v3Position, float a_fSize, zUInt a_uVariant,
                          bool a_bFixedSize) const = 0;
    virtual void DrawCylinder(const zSImDrawCylinder& a_rCylinder, const zCImDrawOpt& a_rOpt) const = 0;
    // Upright around the origin of the option transform, from -h/2 - r to h/2 + r.
    virtual void DrawCapsuleY(float a_fRadius, float a_fHeight, const zCImDrawOpt& a_rOpt) const;
    virtual void DrawCapsule(const zSImDrawCapsule& a_rCapsule, const zCImDrawOpt& a_rOpt) const = 0;
    // Nothing for an inverted box.
    virtual void DrawOBox(const zCOBox3& a_rBox, const zCImDrawOpt& a_rOpt) const;
    virtual void DrawBox(const zCBox3& a_rBox, const zCMatrix4& a_rTransform, const zCImDrawOpt& a_rOpt) const;
    virtual void DrawBox(const zCVec3& a_v3Min, const zCVec3& a_v3Max, const zCMatrix4& a_rTransform,
                         const zCImDrawOpt& a_rOpt) const = 0;
    virtual void DrawBox(const zSImDrawBox& a_rBox, const zCImDrawOpt& a_rOpt) const = 0;
    virtual void DrawArc(const zSImDrawArc& a_rArc, const zCImDrawOpt& a_rOpt) const = 0;
    virtual void DrawSphere(const zSImDrawSphere& a_rSphere, const zCImDrawOpt& a_rOpt) const = 0;
    virtual void DrawSphereCircles(const zCVec3& a_v3Center, float a_fRadius, const zCImDrawOpt& a_rOpt) const = 0;
    virtual void DrawEllipse(const zCVec3& a_v3Center, float a_fRadius, const zCVec3& a_v3AxisU,
                             const zCVec3& a_v3AxisV, const zCImDrawOpt& a_rOpt) const = 0;
    virtual void DrawQuad(const zSImDrawQuad& a_rQuad, const zCImDrawOpt& a_rOpt) const = 0;
    virtual void DrawTriangle(const zCVec3& a_v3P0, const zCVec3& a_v3P1, const zCVec3& a_v3P2,
                              const zCImDrawOpt& a_rOpt) const = 0;
    virtual void DrawPolygon(const zCTBuffer<const zCVec3>& a_rvPoints, const zCImDrawOpt& a_rOpt) const = 0;
    virtual void DrawLine(const zCVec3& a_v3From, const zCVec3& a_v3To, const zCImDrawOpt& a_rOpt) const = 0;
    virtual void DrawLineStrip(const zCTBuffer<const zCVec3>& a_rvPoints, bool a_bClosed,
                               const zCImDrawOpt& a_rOpt) const = 0;
    // Pairs of points, one segment each.
    virtual void DrawSegments(const zCTBuffer<const zCVec3>& a_rvPosBeginEnd, float a_fWidth, const zCColor& a_rColor,
                              const zCImDrawOpt& a_rOpt) const = 0;
    virtual void DrawMesh(const zSTriangleMesh& a_rMesh, const zCImDrawOpt& a_rOpt) const = 0;
    virtual void DrawMeshResource(const zCMesh* a_pMesh, const zCImDrawOpt& a_rOpt) const = 0;
    virtual void DrawPoints(const zCTBuffer<const zCVec3>& a_rvPoints, const zCImDrawOpt& a_rOpt) const = 0;
    // The head keeps its size on screen; a head size <= 0 draws the plain line.
    virtual void DrawArrow(const zCVec3& a_v3From, const zCVec3& a_v3To, float a_fHeadSize,
                           const zCImDrawOpt& a_rOpt) const;
    virtual void DrawHalfCircle(const zCVec3& a_v3Center, float a_fRadius, const zCVec3& a_v3Direction,
                                const zCImDrawOpt& a_rOpt) const;
    // Red, green and blue arrows along the matrix's rows scaled to the length.
    virtual void DrawAxes(const zCMatrix4& a_rMatrix, float a_fLength, float a_fHeadSize,
                          const zCImDrawOpt& a_rOpt) const;
    virtual void DrawSpikedSphere(const zCVec3& a_v3Center, const zCColor& a_rSpikeColor, float a_fRadius,
                                  float a_fSpikeLength, const zCImDrawOpt& a_rOpt) const;
    virtual void DrawCross(const zCVec3& a_v3Center, float a_fSize, float a_fWidth, const zCColor& a_rColor,
                           const zCImDrawOpt& a_rOpt) const;
    // The upper dome: a horizontal ring and two upright half rings.
    virtual void DrawHemisphere(const zCVec3& a_v3Center, float a_fRadius, const zCImDrawOpt& a_rOpt) const;
    // Corners 0 to 3 one face in order around it, 4 to 7 the opposite one.
    virtual void DrawBoxCorners(const zCVec3 a_av3Corners[8], const zCImDrawOpt& a_rOpt) const;
    virtual void DrawFrustum(const zSImDrawFrustum& a_rFrustum, const zCImDrawOpt& a_rOpt) const;
    virtual void DrawCone(const zCCone& a_rCone, const zCImDrawOpt& a_rOpt, bool a_bLinesToApex) const;
    virtual void DrawTruncatedCone(const zCTruncatedCone& a_rCone, const zCImDrawOpt& a_rOpt) const;
    virtual void Draw3dText(const zCTStr<char>& a_rsText, const zCVec3& a_v3Position, float a_fSize,
                            const zCImDrawOpt& a_rOpt) const = 0;
    virtual void Draw3dTextInBox(const zCTStr<char>& a_rsText, const zCVec3& a_v3Min, const zCVec3& a_v3Max,
                                 zEGfxAlign::Type a_eHorizontalAlign, zEGfxAlign::Type a_eVerticalAlign, bool a_bFlag0,
                                 float a_fValue, bool a_bFlag1, const zCImDrawOpt& a_rOpt) const = 0;
    virtual void Draw2dPicture(const zCVec2& a_v2Min, const zCVec2& a_v2Max,
                               const zCTResourcePtr<zCTexture>& a_rTexture, const zCVec2* a_p4UVs,
                               const zCImDrawOpt& a_rOpt) const = 0;
    virtual void Draw2dPicture(const zCVec2& a_v2Min, const zCVec2& a_v2Max,
                               const zCTResourcePtr<zCTexture>& a_rTexture, const zCImDrawOpt& a_rOpt) const = 0;
    virtual void DrawRect2d(const zCVec2& a_v2A, const zCVec2& a_v2B, float a_fValue, const zCImDrawOpt& a_rOpt) const;
    virtual void DrawLine2d(const zCVec2& a_v2From, const zCVec2& a_v2To, float a_fValue,
                            const zCImDrawOpt& a_rOpt) const;
    virtual void DrawArrow2d(const zCVec2& a_v2From, const zCVec2& a_v2To, float a_fHeadSize,
                             const zCImDrawOpt& a_rOpt) const;
    virtual void Flush() {}

    void DrawCircle(const zCVec3& a_v3Center, float a_fRadius, const zCVec3& a_v3Normal,
                    const zCImDrawOpt& a_rOpt) const;
    // A pie slice in the horizontal plane through the centre, 18 lines.
    void DrawArcXZ(const zCVec3& a_v3Center, const zCVec3& a_v3Direction, const zCColor& a_rColor, float a_fRadius,
                   float a_fAngle) const;
    void DrawFlatArrow(const zCVec3& a_v3From, const zCVec3& a_v3To, const zCVec3& a_v3Normal,
                       const zCImDrawOpt& a_rOpt, float a_fWidth, float a_fHeadWidth, float a_fHeadLength) const;
    void DrawFlatArrow2d(const zCVec2& a_v2From, const zCVec2& a_v2To, const zCColor& a_rColor, float a_fWidth,
                         float a_fHeadWidth, float a_fHeadLength) const;
    void DrawFlatStroke(const zCVec3& a_v3Center, const zCVec3& a_v3Direction, const zCVec3& a_v3Normal,
                        const zCImDrawOpt& a_rOpt, float a_fWidth, float a_fLength) const;
    // The value is not clamped: beyond the maximum the first part overshoots the end.
    void DrawLineGauge(float a_fValue, float a_fMax, float a_fLength, const zCVec3& a_v3Center,
                       const zCVec3& a_v3Direction, const zCColor& a_rColor1, const zCColor& a_rColor2) const;
    void DrawCircle2d(const zCVec2& a_v2Center, float a_fRadius, const zCImDrawOpt& a_rOpt) const;
    void DrawQuad2d(const zCVec2& a_v2P0, const zCVec2& a_v2P1, const zCVec2& a_v2P2, const zCVec2& a_v2P3,
                    const zCImDrawOpt& a_rOpt) const;
    void DrawIcosahedron(const zCImDrawOpt& a_rOpt) const;
    // The corners of a six-plane set in camera order (right, left, top, bottom,
    // near, far), near face first, as DrawBoxCorners expects.
    static void ComputePlaneSetCorners(zCVec3 a_av3Corners[8], const zCPlaneSet& a_rPlanes);
    // The half ring from +V through +U to -V.
    void DrawHalfEllipse(const zCVec3& a_v3Center, float a_fRadius, const zCVec3& a_v3AxisU, const zCVec3& a_v3AxisV,
                         const zCImDrawOpt& a_rOpt) const;

    // Per process: every primitive counts a draw call, culled ones also a culled call.
    static zUInt GetDrawCallsCount() { return ms_uDrawCallsCount; }
    static zUInt GetCulledDrawCallsCount() { return ms_uCulledDrawCallsCount; }
    static void ResetDrawCallCounters() { ms_uDrawCallsCount = ms_uCulledDrawCallsCount = 0; }

    zCVec3 m_v3CameraPos;
    zCVec3 m_v3CameraUp;
    zCVec3 m_v3CameraBack;
    const zCPlaneSet* m_pCullPlanes = nullptr;
    void* m_pBackEndData0 = nullptr;
    void* m_pBackEndData1 = nullptr;
    bool m_bCulling = true;

protected:
    // Counts the call; true (and counted as culled) when culling is on and the
    // sphere around the option transform's translation lies outside a cull plane.
    bool _CountAndCullSphere(float a_fRadius, const zCImDrawOpt& a_rOpt) const;

    static inline zUInt ms_uDrawCallsCount = 0;
    static inline zUInt ms_uCulledDrawCallsCount = 0;
};
