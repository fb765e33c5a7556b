// Ray-box, ray-triangle and sphere-frustum tests on a million random cases, each
// against a plain reference written here: the textbook slab test with a
// precomputed inverse direction, the Moller-Trumbore triangle test, and the six
// centre distances of a sphere. Items per second are tests per second.

#include "Math/zCFrustum.h"
#include "Math/zCMatrix4.h"
#include "Math/zIntersect.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace
{
constexpr zUInt c_uCaseCount = 1000000;

struct zSSegmentCase
{
    zCVec3 m_v3A, m_v3B, m_v3C0, m_v3C1, m_v3C2;
};

struct zSSphereCase
{
    zCVec3 m_v3Center;
    float m_fRadius;
};

const std::vector<zSSegmentCase>& _GetSegmentCases()
{
    static const std::vector<zSSegmentCase> s_aCases = []
    {
        std::mt19937 oRandom(4321u);
        std::uniform_real_distribution<float> oUniform(-10.0f, 10.0f);
        const auto Vec3 = [&] { return zCVec3(oUniform(oRandom), oUniform(oRandom), oUniform(oRandom)); };
        std::vector<zSSegmentCase> aCases(c_uCaseCount);
        for (zSSegmentCase& rCase : aCases)
            rCase = {Vec3(), Vec3(), Vec3() * 0.5f, Vec3() * 0.5f, Vec3() * 0.5f};
        return aCases;
    }();
    return s_aCases;
}

const std::vector<zSSphereCase>& _GetSphereCases()
{
    static const std::vector<zSSphereCase> s_aCases = []
    {
        std::mt19937 oRandom(8765u);
        std::uniform_real_distribution<float> oUniform(-60.0f, 60.0f), oRadius(0.0f, 5.0f);
        std::vector<zSSphereCase> aCases(c_uCaseCount);
        for (zSSphereCase& rCase : aCases)
            rCase = {zCVec3(oUniform(oRandom), oUniform(oRandom), oUniform(oRandom)), oRadius(oRandom)};
        return aCases;
    }();
    return s_aCases;
}

const zCFrustum& _GetFrustum()
{
    static const zCFrustum s_oFrustum = []
    {
        zCMatrix4 m4View, m4Projection, m4ViewProjection;
        m4View.SetLookAt(zCVec3(1, 2, -20), zCVec3(0, 0, 0), zCVec3::UnitY);
        m4Projection.SetPerspective(1.0f, 1.6f, 0.5f, 80.0f);
        zCMatrix4::Mul(m4ViewProjection, m4Projection, m4View);
        zCFrustum oFrustum;
        oFrustum.SetPlanesFromMatrix(m4ViewProjection);
        return oFrustum;
    }();
    return s_oFrustum;
}

const zCVec3 c_v3BoxMin(-2.0f, -1.0f, -3.0f), c_v3BoxMax(3.0f, 2.0f, 1.0f);

// The slab test with the inverse direction; IEEE infinities handle the parallel axes.
bool _ReferenceRayBox(const zCVec3& a_rv3A, const zCVec3& a_rv3B, float& a_rfT)
{
    const float afStart[3] = {a_rv3A.m_fX, a_rv3A.m_fY, a_rv3A.m_fZ};
    const float afDir[3] = {a_rv3B.m_fX - a_rv3A.m_fX, a_rv3B.m_fY - a_rv3A.m_fY, a_rv3B.m_fZ - a_rv3A.m_fZ};
    const float afMin[3] = {c_v3BoxMin.m_fX, c_v3BoxMin.m_fY, c_v3BoxMin.m_fZ};
    const float afMax[3] = {c_v3BoxMax.m_fX, c_v3BoxMax.m_fY, c_v3BoxMax.m_fZ};
    float fEnter = 0.0f, fExit = 1.0f;
    for (int iAxis = 0; iAxis < 3; ++iAxis)
    {
        const float fInv = 1.0f / afDir[iAxis];
        float fT1 = (afMin[iAxis] - afStart[iAxis]) * fInv, fT2 = (afMax[iAxis] - afStart[iAxis]) * fInv;
        if (fT1 > fT2)
            std::swap(fT1, fT2);
        fEnter = fT1 > fEnter ? fT1 : fEnter;
        fExit = fT2 < fExit ? fT2 : fExit;
    }
    a_rfT = fEnter;
    return fEnter <= fExit;
}

// Moller-Trumbore, one-sided in t (no upper bound), as the engine's test.
bool _ReferenceRayTriangle(const zSSegmentCase& a_rCase, float& a_rfT)
{
    const zCVec3 v3E1 = a_rCase.m_v3C1 - a_rCase.m_v3C0, v3E2 = a_rCase.m_v3C2 - a_rCase.m_v3C0;
    const zCVec3 v3Dir = a_rCase.m_v3B - a_rCase.m_v3A;
    const zCVec3 v3P = v3Dir.Cross(v3E2);
    const float fDet = v3E1.Dot(v3P);
    if (std::fabs(fDet) < 1e-8f)
        return false;
    const float fInvDet = 1.0f / fDet;
    const zCVec3 v3S = a_rCase.m_v3A - a_rCase.m_v3C0;
    const float fU = v3S.Dot(v3P) * fInvDet;
    if (fU < 0.0f || fU > 1.0f)
        return false;
    const zCVec3 v3Q = v3S.Cross(v3E1);
    const float fV = v3Dir.Dot(v3Q) * fInvDet;
    if (fV < 0.0f || fU + fV > 1.0f)
        return false;
    a_rfT = v3E2.Dot(v3Q) * fInvDet;
    return a_rfT >= 0.0f;
}

bool _ReferenceSphereOutside(const zCFrustum& a_rFrustum, const zSSphereCase& a_rCase)
{
    for (zUInt uPlane = 0; uPlane < 6; ++uPlane)
    {
        if (a_rFrustum.m_pPlanes[uPlane].ComputeDistance(a_rCase.m_v3Center) > a_rCase.m_fRadius)
            return true;
    }
    return false;
}

template <class t_Test>
void _Run(benchmark::State& a_rState, t_Test a_Test)
{
    zUInt uHits = 0;
    for (auto _ : a_rState)
    {
        for (zUInt uIndex = 0; uIndex < c_uCaseCount; ++uIndex)
            uHits += a_Test(uIndex) ? 1 : 0;
        benchmark::DoNotOptimize(uHits);
    }
    a_rState.SetItemsProcessed(zInt64(a_rState.iterations()) * c_uCaseCount);
    a_rState.counters["hit_share"] = double(uHits) / (double(a_rState.iterations()) * c_uCaseCount);
}

void BM_RayBox_Engine(benchmark::State& a_rState)
{
    const std::vector<zSSegmentCase>& aCases = _GetSegmentCases();
    _Run(a_rState,
         [&](zUInt a_uIndex)
         {
             float fT;
             return zIntersect::ClipSegmentToBox(aCases[a_uIndex].m_v3A, aCases[a_uIndex].m_v3B, c_v3BoxMin, c_v3BoxMax,
                                                 &fT);
         });
}
BENCHMARK(BM_RayBox_Engine)->Unit(benchmark::kMillisecond);

void BM_RayBox_Reference(benchmark::State& a_rState)
{
    const std::vector<zSSegmentCase>& aCases = _GetSegmentCases();
    _Run(a_rState,
         [&](zUInt a_uIndex)
         {
             float fT;
             return _ReferenceRayBox(aCases[a_uIndex].m_v3A, aCases[a_uIndex].m_v3B, fT);
         });
}
BENCHMARK(BM_RayBox_Reference)->Unit(benchmark::kMillisecond);

void BM_RayTriangle_Engine(benchmark::State& a_rState)
{
    const std::vector<zSSegmentCase>& aCases = _GetSegmentCases();
    _Run(a_rState,
         [&](zUInt a_uIndex)
         {
             const zSSegmentCase& rCase = aCases[a_uIndex];
             float fT;
             return zIntersect::SegmentTriangle(rCase.m_v3A, rCase.m_v3B, rCase.m_v3C0, rCase.m_v3C1, rCase.m_v3C2,
                                                fT) == 1;
         });
}
BENCHMARK(BM_RayTriangle_Engine)->Unit(benchmark::kMillisecond);

void BM_RayTriangle_Reference(benchmark::State& a_rState)
{
    const std::vector<zSSegmentCase>& aCases = _GetSegmentCases();
    _Run(a_rState,
         [&](zUInt a_uIndex)
         {
             float fT;
             return _ReferenceRayTriangle(aCases[a_uIndex], fT);
         });
}
BENCHMARK(BM_RayTriangle_Reference)->Unit(benchmark::kMillisecond);

// Through the box around the sphere, the engine's way of culling a sphere with a plane set.
void BM_SphereFrustum_Engine(benchmark::State& a_rState)
{
    const std::vector<zSSphereCase>& aCases = _GetSphereCases();
    const zCFrustum& rFrustum = _GetFrustum();
    _Run(a_rState,
         [&](zUInt a_uIndex)
         {
             const zSSphereCase& rCase = aCases[a_uIndex];
             return rFrustum.IsLineOutside(rCase.m_v3Center, rCase.m_v3Center, rCase.m_fRadius);
         });
}
BENCHMARK(BM_SphereFrustum_Engine)->Unit(benchmark::kMillisecond);

void BM_SphereFrustum_Reference(benchmark::State& a_rState)
{
    const std::vector<zSSphereCase>& aCases = _GetSphereCases();
    const zCFrustum& rFrustum = _GetFrustum();
    _Run(a_rState, [&](zUInt a_uIndex) { return _ReferenceSphereOutside(rFrustum, aCases[a_uIndex]); });
}
BENCHMARK(BM_SphereFrustum_Reference)->Unit(benchmark::kMillisecond);
} // namespace
