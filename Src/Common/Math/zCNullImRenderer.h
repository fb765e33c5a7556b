#pragma once

// The renderer that draws nothing: code without a real renderer draws into its
// single instance. Only the argument assertions of the non-virtual operations apply.

#include "Math/zCImRenderer.h"

class zCNullImRenderer : public zCImRenderer
{
public:
    static zCNullImRenderer& GetInstance();

    void DrawIcon(const zCTResourcePtr<zCTexture>&, const zCVec3&, float, const zCColor&, bool) const override {}
    void DrawIcon(const zCTStr<char>&, const zCVec3&, float, const zCColor&, bool) const override {}
    void DrawIcon(const zIMetaType&, const zCVec3&, float, zUInt, bool) const override {}
    void DrawCylinder(const zSImDrawCylinder&, const zCImDrawOpt&) const override {}
    void DrawCapsuleY(float, float, const zCImDrawOpt&) const override {}
    void DrawCapsule(const zSImDrawCapsule&, const zCImDrawOpt&) const override {}
    void DrawOBox(const zCOBox3&, const zCImDrawOpt&) const override {}
    void DrawBox(const zCBox3&, const zCMatrix4&, const zCImDrawOpt&) const override {}
    void DrawBox(const zCVec3&, const zCVec3&, const zCMatrix4&, const zCImDrawOpt&) const override {}
    void DrawBox(const zSImDrawBox&, const zCImDrawOpt&) const override {}
    void DrawArc(const zSImDrawArc&, const zCImDrawOpt&) const override {}
    void DrawSphere(const zSImDrawSphere&, const zCImDrawOpt&) const override {}
    void DrawSphereCircles(const zCVec3&, float, const zCImDrawOpt&) const override {}
    void DrawEllipse(const zCVec3&, float, const zCVec3&, const zCVec3&, const zCImDrawOpt&) const override {}
    void DrawQuad(const zSImDrawQuad&, const zCImDrawOpt&) const override {}
    void DrawTriangle(const zCVec3&, const zCVec3&, const zCVec3&, const zCImDrawOpt&) const override {}
    void DrawPolygon(const zCTBuffer<const zCVec3>&, const zCImDrawOpt&) const override {}
    void DrawLine(const zCVec3&, const zCVec3&, const zCImDrawOpt&) const override {}
    void DrawLineStrip(const zCTBuffer<const zCVec3>&, bool, const zCImDrawOpt&) const override {}
    void DrawSegments(const zCTBuffer<const zCVec3>&, float, const zCColor&, const zCImDrawOpt&) const override {}
    void DrawMesh(const zSTriangleMesh&, const zCImDrawOpt&) const override {}
    void DrawMeshResource(const zCMesh*, const zCImDrawOpt&) const override {}
    void DrawPoints(const zCTBuffer<const zCVec3>&, const zCImDrawOpt&) const override {}
    void DrawArrow(const zCVec3&, const zCVec3&, float, const zCImDrawOpt&) const override {}
    void DrawHalfCircle(const zCVec3&, float, const zCVec3&, const zCImDrawOpt&) const override {}
    void DrawAxes(const zCMatrix4&, float, float, const zCImDrawOpt&) const override {}
    void DrawSpikedSphere(const zCVec3&, const zCColor&, float, float, const zCImDrawOpt&) const override {}
    void DrawCross(const zCVec3&, float, float, const zCColor&, const zCImDrawOpt&) const override {}
    void DrawHemisphere(const zCVec3&, float, const zCImDrawOpt&) const override {}
    void DrawBoxCorners(const zCVec3[8], const zCImDrawOpt&) const override {}
    void DrawFrustum(const zSImDrawFrustum&, const zCImDrawOpt&) const override {}
    void DrawCone(const zCCone&, const zCImDrawOpt&, bool) const override {}
    void DrawTruncatedCone(const zCTruncatedCone&, const zCImDrawOpt&) const override {}
    void Draw3dText(const zCTStr<char>&, const zCVec3&, float, const zCImDrawOpt&) const override {}
    void Draw3dTextInBox(const zCTStr<char>&, const zCVec3&, const zCVec3&, zEGfxAlign::Type, zEGfxAlign::Type, bool,
                         float, bool, const zCImDrawOpt&) const override
    {
    }
    void Draw2dPicture(const zCVec2&, const zCVec2&, const zCTResourcePtr<zCTexture>&, const zCVec2*,
                       const zCImDrawOpt&) const override
    {
    }
    void Draw2dPicture(const zCVec2&, const zCVec2&, const zCTResourcePtr<zCTexture>&,
                       const zCImDrawOpt&) const override
    {
    }
    void DrawRect2d(const zCVec2&, const zCVec2&, float, const zCImDrawOpt&) const override {}
    void DrawLine2d(const zCVec2&, const zCVec2&, float, const zCImDrawOpt&) const override {}
    void DrawArrow2d(const zCVec2&, const zCVec2&, float, const zCImDrawOpt&) const override {}
};
