#pragma once

// The unit icosahedron and the geodesic sphere made by subdividing it: every pass
// splits each triangle in four and pushes the new vertices onto the unit sphere.

#include "Kernel/zCTBuffer.h"
#include "Math/zMathMeshHelpers.h"

#include <map>

namespace zIcosahedron
{
// Twelve unit vertices and twenty triangles; (v_j - v_i) x (v_k - v_i) of every
// triangle (i, j, k) points away from the centre.
extern const zCVec3 c_av3IsocahedronVertices[12];
extern const zSTriangle c_aIsocahedronTriangles[20];
zCTBuffer<const zCVec3> GetVertices();
zCTBuffer<const zSTriangle> GetTriangles();

// Appends 10 * 4^n + 2 vertices and 20 * 4^n triangles; both vectors are expected empty.
void BuildSubdividedIcosphere(unsigned int a_uSubdivisionIterationsCount, zCTVector<zCVec3>& a_rvVertices,
                              zCTVector<zSTriangle>& a_rvTriangles);

// The midpoint vertex of every edge, created once and shared by both triangles of the edge.
class _zCVertexIndexCache
{
public:
    static zUInt64 MakeKey(unsigned int a_uVertexIndexA, unsigned int a_uVertexIndexB);
    unsigned int FindOrAdd(unsigned int a_uVertexIndexA, unsigned int a_uVertexIndexB, zCTVector<zCVec3>& a_rvVertices);

private:
    std::map<zUInt64, zUInt32> m_mIndices;
};
} // namespace zIcosahedron
