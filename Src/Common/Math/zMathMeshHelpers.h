#pragma once

// The triangle-mesh services the shapes and the debug renderer need before the
// triangle-mesh layer exists: index triangles, a mesh of positions and triangles,
// and the ear-clipping polygon triangulator, each with the part of its contract
// the callers rely on. In zMathStandIn and brought in by name, as in the other
// zMath*Helpers.h headers.

#include "Kernel/zCTVector.h"
#include "Math/zCBox3.h"
#include "Math/zCVec2.h"

namespace zMathStandIn
{
struct zSTriangle
{
    zUInt32 m_uIndex0 = 0;
    zUInt32 m_uIndex1 = 0;
    zUInt32 m_uIndex2 = 0;

    bool operator==(const zSTriangle&) const = default;
};

struct zSTriangleMesh
{
    struct zSVertex
    {
        zCVec3 m_v3Position;
    };

    zUInt GetVerticesCount() const { return m_vVertices.GetLength(); }
    // Appends zeroed vertices and returns the first.
    zSVertex* AddVertices(zUInt a_uCount) { return m_vVertices.InsertDefaultAt(m_vVertices.GetLength(), a_uCount); }
    void AddTriangle(zUInt32 a_uIndex0, zUInt32 a_uIndex1, zUInt32 a_uIndex2)
    {
        m_vTriangles.AddCopy(zSTriangle{a_uIndex0, a_uIndex1, a_uIndex2});
    }
    void CopyFrom(const zSTriangleMesh& a_rSource)
    {
        m_vVertices = a_rSource.m_vVertices;
        m_vTriangles = a_rSource.m_vTriangles;
    }
    // The box of the vertex positions; the inverted box without vertices.
    void ComputeBoundingBox(zCBox3& a_rOut) const
    {
        a_rOut = zCBox3(zCVec3(3.4028235e38f, 3.4028235e38f, 3.4028235e38f),
                        zCVec3(-3.4028235e38f, -3.4028235e38f, -3.4028235e38f));
        for (zUInt uIndex = 0; uIndex < m_vVertices.GetLength(); ++uIndex)
            a_rOut.Extend(m_vVertices[uIndex].m_v3Position);
    }

    zCTVector<zSVertex> m_vVertices;
    zCTVector<zSTriangle> m_vTriangles;
};

// Ear clipping of a simple polygon with at most one hole (an empty hole is
// ignored): appends three indices per triangle into the concatenation of the
// outer ring's points and the hole's.
void zEarcut(const zCTVector<zCVec2>& a_rvOuter, const zCTVector<zCVec2>& a_rvHole, zCTVector<zUInt32>& a_rvIndices);
} // namespace zMathStandIn

using zMathStandIn::zEarcut;
using zMathStandIn::zSTriangle;
using zMathStandIn::zSTriangleMesh;
