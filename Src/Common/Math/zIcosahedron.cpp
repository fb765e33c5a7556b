#include "Math/zIcosahedron.h"

namespace zIcosahedron
{
namespace
{
constexpr float c_fA = 0.525731086730957f;
constexpr float c_fB = 0.8506507873535156f;
} // namespace

const zCVec3 c_av3IsocahedronVertices[12] = {
    {-c_fA, c_fB, 0.0f}, {c_fA, c_fB, 0.0f}, {-c_fA, -c_fB, 0.0f}, {c_fA, -c_fB, 0.0f},
    {0.0f, -c_fA, c_fB}, {0.0f, c_fA, c_fB}, {0.0f, -c_fA, -c_fB}, {0.0f, c_fA, -c_fB},
    {c_fB, 0.0f, -c_fA}, {c_fB, 0.0f, c_fA}, {-c_fB, 0.0f, -c_fA}, {-c_fB, 0.0f, c_fA},
};

const zSTriangle c_aIsocahedronTriangles[20] = {
    {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
    {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
    {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1},
};

zCTBuffer<const zCVec3> GetVertices()
{
    return zCTBuffer<const zCVec3>(c_av3IsocahedronVertices, 12);
}

zCTBuffer<const zSTriangle> GetTriangles()
{
    return zCTBuffer<const zSTriangle>(c_aIsocahedronTriangles, 20);
}

zUInt64 _zCVertexIndexCache::MakeKey(unsigned int a_uVertexIndexA, unsigned int a_uVertexIndexB)
{
    zASSERT_NE(a_uVertexIndexA, a_uVertexIndexB);
    const zUInt64 uLow = zMin(a_uVertexIndexA, a_uVertexIndexB), uHigh = zMax(a_uVertexIndexA, a_uVertexIndexB);
    return (uLow << 32) | uHigh;
}

unsigned int _zCVertexIndexCache::FindOrAdd(unsigned int a_uVertexIndexA, unsigned int a_uVertexIndexB,
                                            zCTVector<zCVec3>& a_rvVertices)
{
    const zUInt64 uKey = MakeKey(a_uVertexIndexA, a_uVertexIndexB);
    const auto itFound = m_mIndices.find(uKey);
    if (itFound != m_mIndices.end())
        return itFound->second;
    const zUInt32 uNewIndex = zUInt32(a_rvVertices.GetLength());
    const bool bInserted = m_mIndices.emplace(uKey, uNewIndex).second;
    zASSERT(bInserted);
    const zCVec3 v3Sum = a_rvVertices[a_uVertexIndexA] + a_rvVertices[a_uVertexIndexB];
    a_rvVertices.AddCopy(v3Sum * (1.0f / v3Sum.GetNorm()));
    return uNewIndex;
}

void BuildSubdividedIcosphere(unsigned int a_uSubdivisionIterationsCount, zCTVector<zCVec3>& a_rvVertices,
                              zCTVector<zSTriangle>& a_rvTriangles)
{
    const zUInt uEndTrisCount = zUInt(20) << (2 * a_uSubdivisionIterationsCount);
    for (const zCVec3& rv3Vertex : c_av3IsocahedronVertices)
        a_rvVertices.AddCopy(rv3Vertex);
    for (const zSTriangle& rTriangle : c_aIsocahedronTriangles)
        a_rvTriangles.AddCopy(rTriangle);

    _zCVertexIndexCache oCache;
    for (unsigned int uPass = 0; uPass < a_uSubdivisionIterationsCount; ++uPass)
    {
        const zUInt uOldTrisCount = a_rvTriangles.GetLength();
        for (zUInt uTriangle = 0; uTriangle < uOldTrisCount; ++uTriangle)
        {
            // By value: appending below may move the vector.
            const zSTriangle rOldTriangle = a_rvTriangles[uTriangle];
            zASSERT(rOldTriangle.m_uIndex0 != rOldTriangle.m_uIndex1);
            zASSERT(rOldTriangle.m_uIndex0 != rOldTriangle.m_uIndex2);
            zASSERT(rOldTriangle.m_uIndex2 != rOldTriangle.m_uIndex1);
            const zUInt32 uVert0Index = oCache.FindOrAdd(rOldTriangle.m_uIndex0, rOldTriangle.m_uIndex1, a_rvVertices);
            const zUInt32 uVert1Index = oCache.FindOrAdd(rOldTriangle.m_uIndex1, rOldTriangle.m_uIndex2, a_rvVertices);
            const zUInt32 uVert2Index = oCache.FindOrAdd(rOldTriangle.m_uIndex0, rOldTriangle.m_uIndex2, a_rvVertices);
            zASSERT(uVert0Index != uVert1Index);
            zASSERT(uVert0Index != uVert2Index);
            zASSERT(uVert2Index != uVert1Index);
            a_rvTriangles.AddCopy(zSTriangle{rOldTriangle.m_uIndex0, uVert0Index, uVert2Index});
            a_rvTriangles.AddCopy(zSTriangle{rOldTriangle.m_uIndex1, uVert1Index, uVert0Index});
            a_rvTriangles.AddCopy(zSTriangle{rOldTriangle.m_uIndex2, uVert2Index, uVert1Index});
            a_rvTriangles[uTriangle] = zSTriangle{uVert0Index, uVert1Index, uVert2Index};
        }
        zASSERT(a_rvTriangles.GetLength() == uOldTrisCount * 4);
    }
    zASSERT(a_rvTriangles.GetLength() == uEndTrisCount);
}
} // namespace zIcosahedron
