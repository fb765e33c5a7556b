// The math core against GLM, built with the same flags: 4x4 products, the
// transform of a million points and quaternion slerp. Each pair runs on the same
// data; the engine's matrices and GLM's share their memory layout (row vectors
// here, column vectors there), so "b, then a" is GLM's a * b.

#include "Math/zCMatrix4.h"

#include <benchmark/benchmark.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <random>
#include <vector>

namespace
{
constexpr zUInt c_uMatrixCount = 1024;
constexpr zUInt c_uPointCount = 1000000;
constexpr zUInt c_uRotationCount = 4096;

std::mt19937& _GrabRandom()
{
    static std::mt19937 s_oRandom(1234u);
    return s_oRandom;
}

float _Uniform(float a_fMin, float a_fMax)
{
    return std::uniform_real_distribution<float>(a_fMin, a_fMax)(_GrabRandom());
}

const std::vector<zCMatrix4>& _GetMatrices()
{
    static const std::vector<zCMatrix4> s_am4Matrices = []
    {
        std::vector<zCMatrix4> am4Matrices(c_uMatrixCount);
        for (zCMatrix4& rm4Val : am4Matrices)
            for (float& rfVal : rm4Val.m_afValues)
                rfVal = _Uniform(-1.0f, 1.0f);
        return am4Matrices;
    }();
    return s_am4Matrices;
}

const std::vector<zCVec3>& _GetPoints()
{
    static const std::vector<zCVec3> s_av3Points = []
    {
        std::vector<zCVec3> av3Points(c_uPointCount);
        for (zCVec3& rv3Val : av3Points)
            rv3Val = zCVec3(_Uniform(-100, 100), _Uniform(-100, 100), _Uniform(-100, 100));
        return av3Points;
    }();
    return s_av3Points;
}

const std::vector<zCQuaternion>& _GetRotations()
{
    static const std::vector<zCQuaternion> s_aqRotations = []
    {
        std::vector<zCQuaternion> aqRotations(c_uRotationCount);
        for (zCQuaternion& rqVal : aqRotations)
        {
            zCVec3 v3Axis(_Uniform(-1, 1), _Uniform(-1, 1), _Uniform(-1, 1) + 2.0f);
            v3Axis.Normalize();
            rqVal = zCQuaternion(_Uniform(-3.0f, 3.0f), v3Axis);
        }
        return aqRotations;
    }();
    return s_aqRotations;
}

const zCMatrix4& _GetWorldMatrix()
{
    static const zCMatrix4 s_m4World(zCVec3(1, 2, 3), zCQuaternion(0.7f, zCVec3(0.6f, 0.8f, 0.0f)),
                                     zCVec3(1.5f, 1.5f, 1.5f));
    return s_m4World;
}

void BM_Matrix4Mul_Engine(benchmark::State& a_rState)
{
    const std::vector<zCMatrix4>& am4In = _GetMatrices();
    std::vector<zCMatrix4> am4Out(c_uMatrixCount);
    for (auto _ : a_rState)
    {
        for (zUInt uIndex = 0; uIndex < c_uMatrixCount; ++uIndex)
            zCMatrix4::Mul(am4Out[uIndex], am4In[uIndex], am4In[(uIndex + 1) % c_uMatrixCount]);
        benchmark::DoNotOptimize(am4Out.data());
        benchmark::ClobberMemory();
    }
    a_rState.SetItemsProcessed(zInt64(a_rState.iterations()) * c_uMatrixCount);
}
BENCHMARK(BM_Matrix4Mul_Engine);

void BM_Matrix4Mul_Glm(benchmark::State& a_rState)
{
    std::vector<glm::mat4> am4In(c_uMatrixCount), am4Out(c_uMatrixCount);
    for (zUInt uIndex = 0; uIndex < c_uMatrixCount; ++uIndex)
        am4In[uIndex] = glm::make_mat4(_GetMatrices()[uIndex].m_afValues);
    for (auto _ : a_rState)
    {
        for (zUInt uIndex = 0; uIndex < c_uMatrixCount; ++uIndex)
            am4Out[uIndex] = am4In[uIndex] * am4In[(uIndex + 1) % c_uMatrixCount];
        benchmark::DoNotOptimize(am4Out.data());
        benchmark::ClobberMemory();
    }
    a_rState.SetItemsProcessed(zInt64(a_rState.iterations()) * c_uMatrixCount);
}
BENCHMARK(BM_Matrix4Mul_Glm);

void BM_TransformPoints_Engine(benchmark::State& a_rState)
{
    const std::vector<zCVec3> av3In = _GetPoints();
    std::vector<zCVec3> av3Out(c_uPointCount);
    const zCMatrix4& rm4World = _GetWorldMatrix();
    for (auto _ : a_rState)
    {
        rm4World.TransformPoint(av3In.data(), av3Out.data(), c_uPointCount);
        benchmark::DoNotOptimize(av3Out.data());
        benchmark::ClobberMemory();
    }
    a_rState.SetItemsProcessed(zInt64(a_rState.iterations()) * c_uPointCount);
}
BENCHMARK(BM_TransformPoints_Engine)->Unit(benchmark::kMicrosecond);

void BM_TransformPoints_Glm(benchmark::State& a_rState)
{
    std::vector<glm::vec3> av3In(c_uPointCount), av3Out(c_uPointCount);
    for (zUInt uIndex = 0; uIndex < c_uPointCount; ++uIndex)
    {
        const zCVec3& rv3Val = _GetPoints()[uIndex];
        av3In[uIndex] = glm::vec3(rv3Val.m_fX, rv3Val.m_fY, rv3Val.m_fZ);
    }
    const glm::mat4 m4World = glm::make_mat4(_GetWorldMatrix().m_afValues);
    for (auto _ : a_rState)
    {
        for (zUInt uIndex = 0; uIndex < c_uPointCount; ++uIndex)
            av3Out[uIndex] = glm::vec3(m4World * glm::vec4(av3In[uIndex], 1.0f));
        benchmark::DoNotOptimize(av3Out.data());
        benchmark::ClobberMemory();
    }
    a_rState.SetItemsProcessed(zInt64(a_rState.iterations()) * c_uPointCount);
}
BENCHMARK(BM_TransformPoints_Glm)->Unit(benchmark::kMicrosecond);

void BM_Slerp_Engine(benchmark::State& a_rState)
{
    const std::vector<zCQuaternion>& aqIn = _GetRotations();
    std::vector<zCQuaternion> aqOut(c_uRotationCount);
    float fT = 0.0f;
    for (auto _ : a_rState)
    {
        for (zUInt uIndex = 0; uIndex < c_uRotationCount; ++uIndex)
            zCQuaternion::Slerp(aqOut[uIndex], aqIn[uIndex], aqIn[(uIndex + 7) % c_uRotationCount],
                                float(uIndex & 63) * (1.0f / 64.0f) + fT);
        fT = fT == 0.0f ? 0.001f : 0.0f;
        benchmark::DoNotOptimize(aqOut.data());
        benchmark::ClobberMemory();
    }
    a_rState.SetItemsProcessed(zInt64(a_rState.iterations()) * c_uRotationCount);
}
BENCHMARK(BM_Slerp_Engine);

void BM_Slerp_Glm(benchmark::State& a_rState)
{
    std::vector<glm::quat> aqIn(c_uRotationCount), aqOut(c_uRotationCount);
    for (zUInt uIndex = 0; uIndex < c_uRotationCount; ++uIndex)
    {
        const zCQuaternion& rqVal = _GetRotations()[uIndex];
        aqIn[uIndex] = glm::quat(rqVal.m_fW, rqVal.m_fX, rqVal.m_fY, rqVal.m_fZ);
    }
    float fT = 0.0f;
    for (auto _ : a_rState)
    {
        for (zUInt uIndex = 0; uIndex < c_uRotationCount; ++uIndex)
            aqOut[uIndex] = glm::slerp(aqIn[uIndex], aqIn[(uIndex + 7) % c_uRotationCount],
                                       float(uIndex & 63) * (1.0f / 64.0f) + fT);
        fT = fT == 0.0f ? 0.001f : 0.0f;
        benchmark::DoNotOptimize(aqOut.data());
        benchmark::ClobberMemory();
    }
    a_rState.SetItemsProcessed(zInt64(a_rState.iterations()) * c_uRotationCount);
}
BENCHMARK(BM_Slerp_Glm);
} // namespace
