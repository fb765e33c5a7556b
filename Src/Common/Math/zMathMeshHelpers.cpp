#include "Math/zMathMeshHelpers.h"

namespace zMathStandIn
{
namespace
{
float _Cross(const zCVec2& a_rv2O, const zCVec2& a_rv2A, const zCVec2& a_rv2B)
{
    return (a_rv2A.m_fX - a_rv2O.m_fX) * (a_rv2B.m_fY - a_rv2O.m_fY) -
           (a_rv2A.m_fY - a_rv2O.m_fY) * (a_rv2B.m_fX - a_rv2O.m_fX);
}

float _SignedArea(const zCTVector<zCVec2>& a_rvRing)
{
    float fArea = 0.0f;
    for (zUInt uIndex = 0, uPrev = a_rvRing.GetLength() - 1; uIndex < a_rvRing.GetLength(); uPrev = uIndex++)
        fArea += a_rvRing[uPrev].m_fX * a_rvRing[uIndex].m_fY - a_rvRing[uIndex].m_fX * a_rvRing[uPrev].m_fY;
    return fArea * 0.5f;
}

bool _SegmentsCross(const zCVec2& a_rv2A, const zCVec2& a_rv2B, const zCVec2& a_rv2C, const zCVec2& a_rv2D)
{
    const float fD1 = _Cross(a_rv2A, a_rv2B, a_rv2C), fD2 = _Cross(a_rv2A, a_rv2B, a_rv2D);
    const float fD3 = _Cross(a_rv2C, a_rv2D, a_rv2A), fD4 = _Cross(a_rv2C, a_rv2D, a_rv2B);
    return ((fD1 > 0.0f && fD2 < 0.0f) || (fD1 < 0.0f && fD2 > 0.0f)) &&
           ((fD3 > 0.0f && fD4 < 0.0f) || (fD3 < 0.0f && fD4 > 0.0f));
}

bool _IsInsideTriangle(const zCVec2& a_rv2P, const zCVec2& a_rv2A, const zCVec2& a_rv2B, const zCVec2& a_rv2C,
                       float a_fSign)
{
    return _Cross(a_rv2A, a_rv2B, a_rv2P) * a_fSign >= 0.0f && _Cross(a_rv2B, a_rv2C, a_rv2P) * a_fSign >= 0.0f &&
           _Cross(a_rv2C, a_rv2A, a_rv2P) * a_fSign >= 0.0f;
}
} // namespace

void zEarcut(const zCTVector<zCVec2>& a_rvOuter, const zCTVector<zCVec2>& a_rvHole, zCTVector<zUInt32>& a_rvIndices)
{
    const zUInt uOuterCount = a_rvOuter.GetLength();
    if (uOuterCount < 3)
        return;
    zCTVector<zCVec2> vPoints(a_rvOuter);
    for (zUInt uIndex = 0; uIndex < a_rvHole.GetLength(); ++uIndex)
        vPoints.AddCopy(a_rvHole[uIndex]);

    const float fSign = _SignedArea(a_rvOuter) >= 0.0f ? 1.0f : -1.0f;
    zCTVector<zUInt32> vRing;
    for (zUInt32 uIndex = 0; uIndex < uOuterCount; ++uIndex)
        vRing.AddCopy(uIndex);

    if (a_rvHole.GetLength() >= 3)
    {
        // Bridge from the hole's rightmost point to the nearest outer point whose
        // bridge crosses no edge; the hole is walked against the outer ring's sense.
        const zUInt uHoleCount = a_rvHole.GetLength();
        zUInt uHoleStart = 0;
        for (zUInt uIndex = 1; uIndex < uHoleCount; ++uIndex)
            if (a_rvHole[uIndex].m_fX > a_rvHole[uHoleStart].m_fX)
                uHoleStart = uIndex;
        const zCVec2& rv2From = a_rvHole[uHoleStart];
        zUInt uBest = zCt::uMax;
        float fBestDistance = 0.0f;
        for (zUInt uOuter = 0; uOuter < uOuterCount; ++uOuter)
        {
            const zCVec2& rv2To = a_rvOuter[uOuter];
            const zCVec2 v2Bridge = rv2To - rv2From;
            const float fDistance = v2Bridge.m_fX * v2Bridge.m_fX + v2Bridge.m_fY * v2Bridge.m_fY;
            if (uBest != zCt::uMax && fDistance >= fBestDistance)
                continue;
            bool bCrosses = false;
            for (zUInt uEdge = 0; uEdge < vPoints.GetLength() && !bCrosses; ++uEdge)
            {
                const bool bInHole = uEdge >= uOuterCount;
                const zUInt uFirst = bInHole ? uOuterCount : 0, uCount = bInHole ? uHoleCount : uOuterCount;
                const zUInt uNext = uFirst + (uEdge - uFirst + 1) % uCount;
                bCrosses = _SegmentsCross(rv2From, rv2To, vPoints[uEdge], vPoints[uNext]);
            }
            if (!bCrosses)
            {
                uBest = uOuter;
                fBestDistance = fDistance;
            }
        }
        if (uBest != zCt::uMax)
        {
            const bool bSameSense = (_SignedArea(a_rvHole) >= 0.0f) == (fSign > 0.0f);
            zCTVector<zUInt32> vMerged;
            for (zUInt uIndex = 0; uIndex <= uBest; ++uIndex)
                vMerged.AddCopy(vRing[uIndex]);
            for (zUInt uStep = 0; uStep <= uHoleCount; ++uStep)
            {
                const zUInt uHole = bSameSense ? (uHoleStart + uHoleCount - uStep % uHoleCount) % uHoleCount
                                               : (uHoleStart + uStep) % uHoleCount;
                vMerged.AddCopy(zUInt32(uOuterCount + uHole));
            }
            for (zUInt uIndex = uBest; uIndex < uOuterCount; ++uIndex)
                vMerged.AddCopy(vRing[uIndex]);
            vRing = vMerged;
        }
    }

    while (vRing.GetLength() > 3)
    {
        const zUInt uCount = vRing.GetLength();
        bool bCut = false;
        for (zUInt uIndex = 0; uIndex < uCount && !bCut; ++uIndex)
        {
            const zUInt32 uPrev = vRing[(uIndex + uCount - 1) % uCount], uCur = vRing[uIndex],
                          uNext = vRing[(uIndex + 1) % uCount];
            const zCVec2 &rv2A = vPoints[uPrev], &rv2B = vPoints[uCur], &rv2C = vPoints[uNext];
            if (_Cross(rv2A, rv2B, rv2C) * fSign <= 0.0f)
                continue;
            bool bBlocked = false;
            for (zUInt uOther = 0; uOther < uCount && !bBlocked; ++uOther)
            {
                const zCVec2& rv2P = vPoints[vRing[uOther]];
                if (rv2P == rv2A || rv2P == rv2B || rv2P == rv2C)
                    continue;
                bBlocked = _IsInsideTriangle(rv2P, rv2A, rv2B, rv2C, fSign);
            }
            if (bBlocked)
                continue;
            a_rvIndices.AddCopy(uPrev);
            a_rvIndices.AddCopy(uCur);
            a_rvIndices.AddCopy(uNext);
            vRing.RemoveAt(uIndex);
            bCut = true;
        }
        if (!bCut)
            break; // self-intersecting input: what is left is not triangulated
    }
    if (vRing.GetLength() == 3)
    {
        a_rvIndices.AddCopy(vRing[0]);
        a_rvIndices.AddCopy(vRing[1]);
        a_rvIndices.AddCopy(vRing[2]);
    }
}
} // namespace zMathStandIn
