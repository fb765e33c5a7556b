// The camera against GLM doing the same steps (look-at view, perspective, their
// product and the six frustum planes of it), over the same cameras; and the camera
// modifier tree updated whole at 1k and 10k nodes, with the heap calls it makes.
// Built in Release with the flags of the engine.

#include "Basis/zCameraModifiers.h"
#include "Math/zCFrustum.h"

#include <benchmark/benchmark.h>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <atomic>
#include <memory>
#include <random>
#include <vector>

// Counts the heap calls of the process: an update that allocates shows here.
extern "C"
{
    void* __libc_malloc(size_t);
    void* __libc_calloc(size_t, size_t);
    void* __libc_realloc(void*, size_t);
    void* __libc_memalign(size_t, size_t);
    void __libc_free(void*);
}

namespace
{
std::atomic<zInt64> g_i64Allocations{0};
} // namespace

extern "C"
{
    void* malloc(size_t a_stSize)
    {
        g_i64Allocations.fetch_add(1, std::memory_order_relaxed);
        return __libc_malloc(a_stSize);
    }
    void* calloc(size_t a_stCount, size_t a_stSize)
    {
        g_i64Allocations.fetch_add(1, std::memory_order_relaxed);
        return __libc_calloc(a_stCount, a_stSize);
    }
    void* realloc(void* a_pBlock, size_t a_stSize)
    {
        g_i64Allocations.fetch_add(1, std::memory_order_relaxed);
        return __libc_realloc(a_pBlock, a_stSize);
    }
    void* memalign(size_t a_stAlign, size_t a_stSize)
    {
        g_i64Allocations.fetch_add(1, std::memory_order_relaxed);
        return __libc_memalign(a_stAlign, a_stSize);
    }
    int posix_memalign(void** a_ppBlock, size_t a_stAlign, size_t a_stSize)
    {
        g_i64Allocations.fetch_add(1, std::memory_order_relaxed);
        *a_ppBlock = __libc_memalign(a_stAlign, a_stSize);
        return *a_ppBlock != nullptr ? 0 : 12;
    }
    void* aligned_alloc(size_t a_stAlign, size_t a_stSize)
    {
        g_i64Allocations.fetch_add(1, std::memory_order_relaxed);
        return __libc_memalign(a_stAlign, a_stSize);
    }
    void free(void* a_pBlock)
    {
        __libc_free(a_pBlock);
    }
}

namespace
{
constexpr zUInt c_uCameraCount = 1024;
constexpr float c_fDegrees = 0.017453292f;

std::mt19937& _GrabRandom()
{
    static std::mt19937 s_oRandom(4321u);
    return s_oRandom;
}

float _Uniform(float a_fMin, float a_fMax)
{
    return std::uniform_real_distribution<float>(a_fMin, a_fMax)(_GrabRandom());
}

const std::vector<zCCamera>& _GetCameras()
{
    static const std::vector<zCCamera> s_voCameras = []
    {
        std::vector<zCCamera> voCameras(c_uCameraCount);
        for (zCCamera& rCamera : voCameras)
        {
            rCamera.SetPos(zCVec3(_Uniform(-50, 50), _Uniform(1, 20), _Uniform(-50, 50)));
            rCamera.SetLookAt(zCVec3(_Uniform(-50, 50), _Uniform(-5, 5), _Uniform(-50, 50)));
            rCamera.m_fFov = _Uniform(40, 90);
            rCamera.m_fNear = _Uniform(0.05f, 1.0f);
            rCamera.m_fFar = _Uniform(100, 5000);
        }
        return voCameras;
    }();
    return s_voCameras;
}

// The planes of a combined matrix as the engine's frustum takes them (left, right,
// top, bottom, near, far, normalised), from GLM's rows: the engine's columns.
void _GlmPlanes(const glm::mat4& a_rm4Val, glm::vec4 a_av4Planes[6])
{
    const glm::vec4& c0 = a_rm4Val[0];
    const glm::vec4& c1 = a_rm4Val[1];
    const glm::vec4& c2 = a_rm4Val[2];
    const glm::vec4& c3 = a_rm4Val[3];
    const glm::vec4 v4X(c0.x, c1.x, c2.x, c3.x), v4Y(c0.y, c1.y, c2.y, c3.y), v4Z(c0.z, c1.z, c2.z, c3.z),
        v4W(c0.w, c1.w, c2.w, c3.w);
    a_av4Planes[0] = -(v4X + v4W);
    a_av4Planes[1] = v4X - v4W;
    a_av4Planes[2] = v4Y - v4W;
    a_av4Planes[3] = -(v4Y + v4W);
    a_av4Planes[4] = -(v4Z + v4W);
    a_av4Planes[5] = v4Z - v4W;
    // Unit normals, as the engine's planes have.
    for (zUInt uPlane = 0; uPlane < 6; ++uPlane)
        a_av4Planes[uPlane] /= glm::length(glm::vec3(a_av4Planes[uPlane]));
}

void _CameraViewProjectionAndFrustum(benchmark::State& a_rState)
{
    const std::vector<zCCamera>& rvoCameras = _GetCameras();
    const zCUInt2 u2Viewport(1920, 1080);
    zCMatrix4 m4ViewProjection;
    zCFrustum oFrustum;
    zUInt uIndex = 0;
    for (auto _ : a_rState)
    {
        const zCCamera& rCamera = rvoCameras[uIndex++ & (c_uCameraCount - 1)];
        rCamera.ComputeViewProjectionMatrix(u2Viewport, m4ViewProjection);
        oFrustum.SetPlanesFromMatrix(m4ViewProjection);
        benchmark::DoNotOptimize(oFrustum);
        benchmark::ClobberMemory();
    }
    a_rState.SetItemsProcessed(a_rState.iterations());
}

void _GlmViewProjectionAndFrustum(benchmark::State& a_rState)
{
    const std::vector<zCCamera>& rvoCameras = _GetCameras();
    const float fAspect = 1920.0f / 1080.0f;
    glm::vec4 av4Planes[6];
    zUInt uIndex = 0;
    for (auto _ : a_rState)
    {
        const zCCamera& rCamera = rvoCameras[uIndex++ & (c_uCameraCount - 1)];
        const glm::vec3 v3Eye(rCamera.GetPos().m_fX, rCamera.GetPos().m_fY, rCamera.GetPos().m_fZ);
        const glm::vec3 v3Target(rCamera.m_v3LookAt.m_fX, rCamera.m_v3LookAt.m_fY, rCamera.m_v3LookAt.m_fZ);
        const glm::mat4 m4View = glm::lookAtRH(v3Eye, v3Target, glm::vec3(0, 1, 0));
        const glm::mat4 m4Projection =
            glm::perspectiveRH_NO(rCamera.m_fFov * c_fDegrees, fAspect, rCamera.m_fNear, rCamera.m_fFar);
        _GlmPlanes(m4Projection * m4View, av4Planes);
        benchmark::DoNotOptimize(av4Planes);
        benchmark::ClobberMemory();
    }
    a_rState.SetItemsProcessed(a_rState.iterations());
}

BENCHMARK(_CameraViewProjectionAndFrustum)->Name("CameraViewProjectionAndFrustum/zCCamera")->Iterations(1000000);
BENCHMARK(_GlmViewProjectionAndFrustum)->Name("CameraViewProjectionAndFrustum/glm")->Iterations(1000000);

// A tree of a_uCount modifiers, ten children a node, breadth first: inner nodes
// fade linearly, leaves offset the camera.
struct zSModifierTree
{
    explicit zSModifierTree(zUInt a_uCount)
    {
        vpoNodes.reserve(a_uCount);
        for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
        {
            const bool bLeaf = uIndex * 10 + 1 >= a_uCount;
            zCCameraModifier* pNode;
            if (bLeaf)
            {
                zCDecalCameraModifier* pDecal = new zCDecalCameraModifier();
                pDecal->m_v3Offset = zCVec3(0.0f, 1e-6f, 0.0f);
                pNode = pDecal;
            }
            else
            {
                pNode = new zCCameraModifier();
                pNode->m_eTransitionMode = zECameraTransitionMode::Linear;
                pNode->m_fTransitionDuration = 1e9f;
                pNode->m_fTransitionTime = 5e8f;
            }
            vpoNodes.emplace_back(pNode);
            if (uIndex != 0)
                vpoNodes[(uIndex - 1) / 10]->AddModifier(*pNode);
        }
    }

    std::vector<std::unique_ptr<zCCameraModifier>> vpoNodes;
};

void _ModifierTreeUpdate(benchmark::State& a_rState)
{
    const zUInt uCount = zUInt(a_rState.range(0));
    zSModifierTree oTree(uCount);
    zCCamera oCamera;
    oCamera.SetPos(zCVec3(0, 2, 10));
    oCamera.SetLookAt(zCVec3::Null);
    const zSTime oTime(1.0f / 60.0f, 1.0f);
    const zInt64 i64Before = g_i64Allocations.load();
    for (auto _ : a_rState)
    {
        oTree.vpoNodes[0]->Update(oTime, oCamera, 1.0f);
        benchmark::DoNotOptimize(oCamera);
    }
    a_rState.counters["allocations"] = benchmark::Counter(double(g_i64Allocations.load() - i64Before));
    a_rState.counters["time_per_node"] = benchmark::Counter(double(uCount) * double(a_rState.iterations()),
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    a_rState.SetItemsProcessed(a_rState.iterations() * zInt64(uCount));
}

BENCHMARK(_ModifierTreeUpdate)->Name("CameraModifierTree/Update")->Arg(1000)->Arg(10000);
} // namespace
