#pragma once

// A debug-renderer back end that records every primitive call with its points,
// values and options, so that tests can read the stream a composite produces.

#include "Math/zCImRenderer.h"

#include <string>
#include <vector>

namespace zMathTest
{
struct zSImRecord
{
    std::string m_sName;
    std::vector<zCVec3> m_vv3Points;
    std::vector<float> m_vfValues;
    zCImDrawOpt m_oOpt;
};

class zCRecordingImRenderer : public zCImRenderer
{
public:
    using zCImRenderer::DrawBox;

    void DrawIcon(const zCTResourcePtr<zCTexture>&, const zCVec3& a_v3Pos, float a_fSize, const zCColor&,
                  bool) const override
    {
        _Add("icon", {a_v3Pos}, {a_fSize}, zCImDrawOpt());
    }
    void DrawIcon(const zCTStr<char>&, const zCVec3& a_v3Pos, float a_fSize, const zCColor&, bool) const override
    {
        _Add("icon", {a_v3Pos}, {a_fSize}, zCImDrawOpt());
    }
    void DrawIcon(const zIMetaType&, const zCVec3& a_v3Pos, float a_fSize, zUInt, bool) const override
    {
        _Add("icon", {a_v3Pos}, {a_fSize}, zCImDrawOpt());
    }
    void DrawCylinder(const zSImDrawCylinder& a_rVal, const zCImDrawOpt& a_rOpt) const override
    {
        _Add("cylinder", {a_rVal.m_v3Center},
             {a_rVal.m_fRadius, a_rVal.m_fTop, a_rVal.m_fBottom, float(a_rVal.m_uFlag), float(a_rVal.m_uSidesCount),
              float(a_rVal.m_uRingsCount)},
             a_rOpt);
    }
    void DrawCapsule(const zSImDrawCapsule& a_rVal, const zCImDrawOpt& a_rOpt) const override
    {
        _Add("capsule", {a_rVal.m_v3Center}, {a_rVal.m_fRadius, a_rVal.m_fTop, a_rVal.m_fBottom}, a_rOpt);
    }
    void DrawBox(const zCVec3& a_v3Min, const zCVec3& a_v3Max, const zCMatrix4& a_rTransform,
                 const zCImDrawOpt& a_rOpt) const override
    {
        _Add("box", {a_v3Min, a_v3Max, a_rTransform.GetRow3(3)}, {}, a_rOpt);
    }
    void DrawBox(const zSImDrawBox& a_rVal, const zCImDrawOpt& a_rOpt) const override
    {
        _Add("boxrecord", {a_rVal.m_v3Min, a_rVal.m_v3Max}, {a_rVal.m_fUnused, float(a_rVal.m_bCornersOnly)}, a_rOpt);
    }
    void DrawArc(const zSImDrawArc& a_rVal, const zCImDrawOpt& a_rOpt) const override
    {
        m_vArcs.push_back(a_rVal);
        _Add("arc", {a_rVal.m_v3Center}, {a_rVal.m_fRadius}, a_rOpt);
    }
    void DrawSphere(const zSImDrawSphere& a_rVal, const zCImDrawOpt& a_rOpt) const override
    {
        _Add("sphere", {a_rVal.m_oSphere.m_v3Center},
             {a_rVal.m_oSphere.m_fRadius, a_rVal.m_oSphere.m_fSquaredRadius, float(a_rVal.m_uSegmentsCount),
              float(a_rVal.m_uRingsCount), float(a_rVal.m_uFlags)},
             a_rOpt);
    }
    void DrawSphereCircles(const zCVec3& a_v3Center, float a_fRadius, const zCImDrawOpt& a_rOpt) const override
    {
        _Add("spherecircles", {a_v3Center}, {a_fRadius}, a_rOpt);
    }
    void DrawEllipse(const zCVec3& a_v3Center, float a_fRadius, const zCVec3& a_v3U, const zCVec3& a_v3V,
                     const zCImDrawOpt& a_rOpt) const override
    {
        _Add("ellipse", {a_v3Center, a_v3U, a_v3V}, {a_fRadius}, a_rOpt);
    }
    void DrawQuad(const zSImDrawQuad& a_rVal, const zCImDrawOpt& a_rOpt) const override
    {
        _Add("quad",
             {a_rVal.m_aVertices[0].m_v3Position, a_rVal.m_aVertices[1].m_v3Position,
              a_rVal.m_aVertices[2].m_v3Position, a_rVal.m_aVertices[3].m_v3Position},
             {}, a_rOpt);
    }
    void DrawTriangle(const zCVec3& a_v3P0, const zCVec3& a_v3P1, const zCVec3& a_v3P2,
                      const zCImDrawOpt& a_rOpt) const override
    {
        _Add("triangle", {a_v3P0, a_v3P1, a_v3P2}, {}, a_rOpt);
    }
    void DrawPolygon(const zCTBuffer<const zCVec3>& a_rvPoints, const zCImDrawOpt& a_rOpt) const override
    {
        _Add("polygon", _Points(a_rvPoints), {}, a_rOpt);
    }
    void DrawLine(const zCVec3& a_v3From, const zCVec3& a_v3To, const zCImDrawOpt& a_rOpt) const override
    {
        _Add("line", {a_v3From, a_v3To}, {}, a_rOpt);
    }
    void DrawLineStrip(const zCTBuffer<const zCVec3>& a_rvPoints, bool a_bClosed,
                       const zCImDrawOpt& a_rOpt) const override
    {
        _Add("strip", _Points(a_rvPoints), {float(a_bClosed)}, a_rOpt);
    }
    void DrawSegments(const zCTBuffer<const zCVec3>& a_rvPoints, float a_fWidth, const zCColor& a_rColor,
                      const zCImDrawOpt& a_rOpt) const override
    {
        _Add("segments", _Points(a_rvPoints), {a_fWidth, a_rColor.m_fR, a_rColor.m_fG, a_rColor.m_fB}, a_rOpt);
    }
    void DrawMesh(const zSTriangleMesh& a_rMesh, const zCImDrawOpt& a_rOpt) const override
    {
        std::vector<zCVec3> vPoints;
        for (zUInt uIndex = 0; uIndex < a_rMesh.m_vVertices.GetLength(); ++uIndex)
            vPoints.push_back(a_rMesh.m_vVertices[uIndex].m_v3Position);
        _Add("mesh", vPoints, {float(a_rMesh.m_vTriangles.GetLength())}, a_rOpt);
    }
    void DrawMeshResource(const zCMesh*, const zCImDrawOpt& a_rOpt) const override
    {
        _Add("meshresource", {}, {}, a_rOpt);
    }
    void DrawPoints(const zCTBuffer<const zCVec3>& a_rvPoints, const zCImDrawOpt& a_rOpt) const override
    {
        _Add("points", _Points(a_rvPoints), {}, a_rOpt);
    }
    void Draw3dText(const zCTStr<char>&, const zCVec3& a_v3Pos, float a_fSize, const zCImDrawOpt& a_rOpt) const override
    {
        _Add("text", {a_v3Pos}, {a_fSize}, a_rOpt);
    }
    void Draw3dTextInBox(const zCTStr<char>&, const zCVec3& a_v3Min, const zCVec3& a_v3Max, zEGfxAlign::Type,
                         zEGfxAlign::Type, bool, float, bool, const zCImDrawOpt& a_rOpt) const override
    {
        _Add("textinbox", {a_v3Min, a_v3Max}, {}, a_rOpt);
    }
    void Draw2dPicture(const zCVec2&, const zCVec2&, const zCTResourcePtr<zCTexture>&, const zCVec2*,
                       const zCImDrawOpt& a_rOpt) const override
    {
        _Add("picture", {}, {}, a_rOpt);
    }
    void Draw2dPicture(const zCVec2&, const zCVec2&, const zCTResourcePtr<zCTexture>&,
                       const zCImDrawOpt& a_rOpt) const override
    {
        _Add("picture", {}, {}, a_rOpt);
    }

    std::vector<std::string> GetNames() const
    {
        std::vector<std::string> vsNames;
        for (const zSImRecord& rRecord : m_vRecords)
            vsNames.push_back(rRecord.m_sName);
        return vsNames;
    }
    void Clear() const
    {
        m_vRecords.clear();
        m_vArcs.clear();
    }

    mutable std::vector<zSImRecord> m_vRecords;
    mutable std::vector<zSImDrawArc> m_vArcs;

private:
    static std::vector<zCVec3> _Points(const zCTBuffer<const zCVec3>& a_rvPoints)
    {
        return std::vector<zCVec3>(a_rvPoints.GetBuffer(), a_rvPoints.GetBuffer() + a_rvPoints.GetLength());
    }
    void _Add(const char* a_szName, std::vector<zCVec3> a_vv3Points, std::vector<float> a_vfValues,
              const zCImDrawOpt& a_rOpt) const
    {
        m_vRecords.push_back(zSImRecord{a_szName, std::move(a_vv3Points), std::move(a_vfValues), a_rOpt});
    }
};
} // namespace zMathTest
