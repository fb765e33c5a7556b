// The class registry with many synthetic classes (templates, all deriving from
// one reflected base): class lookups by id, by name (exact and in any case) and
// by full id against std::unordered_map of the same classes and keys; and objects
// created and destroyed through their meta-class against new and delete.
// Members: a field read and written and methods invoked through variants and the
// registry, against direct access. zReflectionBench registers 200 classes;
// zReflection5000Bench, an opt-in target (its 5,000 template instances take
// minutes to compile), registers 5,000.

#include "Kernel/zGlobalFunctions.h"
#include "Reflection/zMetaMemberDeclaration.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{
#ifndef Z_SYNTH_CLASS_COUNT
#define Z_SYNTH_CLASS_COUNT 200
#endif
constexpr zUInt c_uSynthClassCount = Z_SYNTH_CLASS_COUNT;
static_assert(c_uSynthClassCount >= 2 && c_uSynthClassCount <= 10000);
constexpr zUInt32 c_uSynthBaseId = 910000000;
// The class created and destroyed: one of the synthetic classes, whatever their count.
constexpr zUInt c_uCreatedSynthClass = c_uSynthClassCount / 2 + 1;

class zCSynthBase
{
    zMETA_CLASS(zCSynthBase, zCNullClass, c_uSynthBaseId) public : virtual ~zCSynthBase() = default;
    zUInt m_uValue = 0;
};

// "zCSynthClass0042": the registered name of instance 42.
template <zUInt t_uN>
struct zSTSynthName
{
    static constexpr std::array<char, 17> Make()
    {
        std::array<char, 17> acName = {'z', 'C', 'S', 'y', 'n', 't', 'h', 'C', 'l', 'a', 's', 's'};
        zUInt uVal = t_uN;
        for (zUInt uDigit = 0; uDigit < 4; ++uDigit, uVal /= 10)
            acName[15 - uDigit] = char('0' + uVal % 10);
        return acName;
    }
    static constexpr std::array<char, 17> c_acName = Make();
};

template <zUInt t_uN>
class zCTSynthClass : public zCSynthBase
{
    zMETA_CLASS_NAMED(zCTSynthClass, zCSynthBase, c_uSynthBaseId + 1 + t_uN, zSTSynthName<t_uN>::c_acName.data()) public
        : zUInt m_auPayload[4] = {t_uN, 1, 2, 3};
};

// Instances of a class template register when their registration is used.
template <zUInt... t_auN>
bool RegisterSynthClasses(std::integer_sequence<zUInt, t_auN...>)
{
    return (... && (&zCTSynthClass<t_auN>::ms_oMetaClassRegistration != nullptr));
}
[[maybe_unused]] const bool g_bSynthRegistered =
    RegisterSynthClasses(std::make_integer_sequence<zUInt, c_uSynthClassCount>());

double g_fStartUpMs = 0.0;

// The kernel's start-up, once: the getters build the 5,000 classes.
void EnsureStarted()
{
    static const bool s_bStarted = []
    {
        const auto oStart = std::chrono::steady_clock::now();
        zCGlobalFunction::SortAll();
        zCGlobalFunction::InvokeAll(true);
        g_fStartUpMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - oStart).count();
        std::atexit([] { zCGlobalFunction::InvokeAll(false); });
        return true;
    }();
    (void)s_bStarted;
}

std::vector<zUInt> MakeProbes()
{
    std::vector<zUInt> vProbes(1024);
    std::mt19937 oRandom(7);
    for (zUInt& ruProbe : vProbes)
        ruProbe = zUInt(oRandom() % c_uSynthClassCount);
    return vProbes;
}

// The full ids of the probed classes: each its type id alone.
std::vector<zCMetaTypeFullId> MakeFullIdProbes()
{
    std::vector<zCMetaTypeFullId> vFullIds;
    for (zUInt uProbe : MakeProbes())
    {
        vFullIds.emplace_back();
        vFullIds.back().Append(c_uSynthBaseId + 1 + uProbe, false);
    }
    return vFullIds;
}

std::string SynthName(zUInt a_uIndex)
{
    std::string sName = "zCSynthClass0000";
    for (zUInt uDigit = 0; uDigit < 4; ++uDigit, a_uIndex /= 10)
        sName[15 - uDigit] = char('0' + a_uIndex % 10);
    return sName;
}

void BM_StartUp(benchmark::State& a_rState)
{
    EnsureStarted();
    for (auto _ : a_rState)
        benchmark::DoNotOptimize(g_fStartUpMs);
    a_rState.counters["startup_ms"] = g_fStartUpMs;
    a_rState.counters["classes"] = double(zCMetaClassLister::GrabInstance().GetMetaClasses().GetLength());
}

void BM_FindById(benchmark::State& a_rState)
{
    EnsureStarted();
    const zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
    const std::vector<zUInt> vProbes = MakeProbes();
    zSizeT stProbe = 0;
    for (auto _ : a_rState)
    {
        benchmark::DoNotOptimize(rLister.TryFindMetaClass(c_uSynthBaseId + 1 + vProbes[stProbe]));
        stProbe = (stProbe + 1) % vProbes.size();
    }
}

void BM_FindByName(benchmark::State& a_rState)
{
    EnsureStarted();
    const zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
    std::vector<std::string> vNames;
    for (zUInt uProbe : MakeProbes())
        vNames.push_back(SynthName(uProbe));
    const bool bCaseSensitive = a_rState.range(0) != 0;
    zSizeT stProbe = 0;
    for (auto _ : a_rState)
    {
        benchmark::DoNotOptimize(rLister.TryFindMetaClassByName(vNames[stProbe].c_str(), bCaseSensitive));
        stProbe = (stProbe + 1) % vNames.size();
    }
}

void BM_FindByFullId(benchmark::State& a_rState)
{
    EnsureStarted();
    const zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
    const std::vector<zCMetaTypeFullId> vFullIds = MakeFullIdProbes();
    zSizeT stProbe = 0;
    for (auto _ : a_rState)
    {
        benchmark::DoNotOptimize(rLister.TryFindMetaClassByFullId(vFullIds[stProbe]));
        stProbe = (stProbe + 1) % vFullIds.size();
    }
}

void BM_HashMapById(benchmark::State& a_rState)
{
    EnsureStarted();
    const zCTBuffer<const zIMetaClass*> apMetaClasses = zCMetaClassLister::GrabInstance().GetMetaClasses();
    std::unordered_map<zUInt32, const zIMetaClass*> mapClasses;
    for (zUInt uIndex = 0; uIndex < apMetaClasses.GetLength(); ++uIndex)
        mapClasses.emplace(apMetaClasses[uIndex]->GetId(), apMetaClasses[uIndex]);
    const std::vector<zUInt> vProbes = MakeProbes();
    zSizeT stProbe = 0;
    for (auto _ : a_rState)
    {
        benchmark::DoNotOptimize(mapClasses.find(c_uSynthBaseId + 1 + vProbes[stProbe]));
        stProbe = (stProbe + 1) % vProbes.size();
    }
}

void BM_HashMapByName(benchmark::State& a_rState)
{
    EnsureStarted();
    const zCTBuffer<const zIMetaClass*> apMetaClasses = zCMetaClassLister::GrabInstance().GetMetaClasses();
    std::unordered_map<std::string, const zIMetaClass*> mapClasses;
    for (zUInt uIndex = 0; uIndex < apMetaClasses.GetLength(); ++uIndex)
        mapClasses.emplace(apMetaClasses[uIndex]->GetName().GetBuffer(), apMetaClasses[uIndex]);
    std::vector<std::string> vNames;
    for (zUInt uProbe : MakeProbes())
        vNames.push_back(SynthName(uProbe));
    zSizeT stProbe = 0;
    for (auto _ : a_rState)
    {
        // The name arrives as a C string, as in the registry's lookup.
        benchmark::DoNotOptimize(mapClasses.find(std::string(vNames[stProbe].c_str())));
        stProbe = (stProbe + 1) % vNames.size();
    }
}

std::string _Lower(std::string a_sText)
{
    for (char& rcChar : a_sText)
        rcChar = char(std::tolower(static_cast<unsigned char>(rcChar)));
    return a_sText;
}

// The peer of the lookup in any letter case: a map of lower-cased names, probed
// with the lower-cased name.
void BM_HashMapByNameAnyCase(benchmark::State& a_rState)
{
    EnsureStarted();
    const zCTBuffer<const zIMetaClass*> apMetaClasses = zCMetaClassLister::GrabInstance().GetMetaClasses();
    std::unordered_map<std::string, const zIMetaClass*> mapClasses;
    for (zUInt uIndex = 0; uIndex < apMetaClasses.GetLength(); ++uIndex)
        mapClasses.emplace(_Lower(apMetaClasses[uIndex]->GetName().GetBuffer()), apMetaClasses[uIndex]);
    std::vector<std::string> vNames;
    for (zUInt uProbe : MakeProbes())
        vNames.push_back(SynthName(uProbe));
    zSizeT stProbe = 0;
    for (auto _ : a_rState)
    {
        benchmark::DoNotOptimize(mapClasses.find(_Lower(vNames[stProbe].c_str())));
        stProbe = (stProbe + 1) % vNames.size();
    }
}

struct zSFullIdHash
{
    zSizeT operator()(const zCMetaTypeFullId& a_rFullId) const
    {
        zSizeT stHash = a_rFullId.GetLength();
        for (zUInt uPart = 0; uPart < a_rFullId.GetLength(); ++uPart)
            stHash = stHash * 1099511628211ull ^ std::hash<zUInt32>()(a_rFullId.GetValue(uPart)) ^
                     (a_rFullId.GetFlag(uPart) ? 1u : 0u);
        return stHash;
    }
};

// The peer of the full-id lookup: a map keyed by the full ids.
void BM_HashMapByFullId(benchmark::State& a_rState)
{
    EnsureStarted();
    const zCTBuffer<const zIMetaClass*> apMetaClasses = zCMetaClassLister::GrabInstance().GetMetaClasses();
    std::unordered_map<zCMetaTypeFullId, const zIMetaClass*, zSFullIdHash> mapClasses;
    for (zUInt uIndex = 0; uIndex < apMetaClasses.GetLength(); ++uIndex)
    {
        zCMetaTypeFullId oFullId;
        apMetaClasses[uIndex]->AppendFullId(oFullId);
        mapClasses.emplace(oFullId, apMetaClasses[uIndex]);
    }
    const std::vector<zCMetaTypeFullId> vFullIds = MakeFullIdProbes();
    zSizeT stProbe = 0;
    for (auto _ : a_rState)
    {
        benchmark::DoNotOptimize(mapClasses.find(vFullIds[stProbe]));
        stProbe = (stProbe + 1) % vFullIds.size();
    }
}

void BM_CreateDeleteThroughMetaClass(benchmark::State& a_rState)
{
    EnsureStarted();
    const zIMetaClass& rMetaClass = zGetMetaClass<zCTSynthClass<c_uCreatedSynthClass>>();
    for (auto _ : a_rState)
    {
        zCSynthBase* pObject = rMetaClass.CreateObjectPtrT<zCSynthBase>();
        benchmark::DoNotOptimize(pObject);
        rMetaClass.DeleteObject(pObject);
    }
}

void BM_CreateDeleteUntyped(benchmark::State& a_rState)
{
    EnsureStarted();
    const zIMetaClass& rMetaClass = zGetMetaClass<zCTSynthClass<c_uCreatedSynthClass>>();
    for (auto _ : a_rState)
    {
        void* pObject = rMetaClass.CreateObject();
        benchmark::DoNotOptimize(pObject);
        rMetaClass.DeleteObject(pObject);
    }
}

void BM_NewDelete(benchmark::State& a_rState)
{
    for (auto _ : a_rState)
    {
        zCSynthBase* pObject = new zCTSynthClass<c_uCreatedSynthClass>();
        benchmark::DoNotOptimize(pObject);
        delete pObject;
    }
}
// A class with a float field, a property and methods, declared as every class is.
class zCBenchMover
{
    zMETA_CLASS(zCBenchMover, zCNullClass, c_uSynthBaseId - 1) public : virtual ~zCBenchMover() = default;
    static void StaticConstructor(zCMetaClass& a_rMetaClass)
    {
        zMETA_ATTRIBUTE(1, m_fSpeed);
        zMETA_PROPERTY(2, Size);
        zMETA_METHOD(3, GetSpeed);
        zMETA_METHOD(4, Add, "a_fA", "a_fB");
    }
    float _GetSize() const { return m_fSize; }
    void _SetSize(float a_fSize) { m_fSize = a_fSize; }
    __attribute__((noinline)) float GetSpeed() const { return m_fSpeed; }
    __attribute__((noinline)) float Add(float a_fA, float a_fB) { return m_fSpeed += a_fA + a_fB; }

    float m_fSpeed = 1.0f;
    float m_fSize = 1.0f;
};

struct zSBenchMember
{
    zCBenchMover m_oMover;
    const zIMetaField* m_pField = nullptr;
    const zIMetaField* m_pProperty = nullptr;
    const zIMetaMethod* m_pGetSpeed = nullptr;
    const zIMetaMethod* m_pAdd = nullptr;

    zSBenchMember()
    {
        EnsureStarted();
        const zIMetaClass& rClass = *zCMetaClassLister::GrabInstance().FindMetaClassByName("zCBenchMover");
        m_pField = rClass.FindField(1, false);
        m_pProperty = rClass.FindField(2, false);
        m_pGetSpeed = rClass.FindMethod(3);
        m_pAdd = rClass.FindMethod(4);
    }
};

void BM_FieldReadWriteThroughVariants(benchmark::State& a_rState)
{
    zSBenchMember oBench;
    zCVariant vValue;
    float fValue = 2.0f;
    zCVariant vIn;
    vIn.SetRef(fValue);
    for (auto _ : a_rState)
    {
        oBench.m_pField->GetValue(&oBench.m_oMover, vValue);
        fValue = vValue.GetValue<float>() + 1.0f;
        oBench.m_pField->SetValue(&oBench.m_oMover, vIn);
        benchmark::DoNotOptimize(oBench.m_oMover.m_fSpeed);
    }
}

void BM_FieldReadWriteDirect(benchmark::State& a_rState)
{
    zSBenchMember oBench;
    zCBenchMover* pMover = &oBench.m_oMover;
    for (auto _ : a_rState)
    {
        benchmark::DoNotOptimize(pMover);
        pMover->m_fSpeed = pMover->m_fSpeed + 1.0f;
        // Stored to the object, as the write through the variant stores it.
        benchmark::ClobberMemory();
    }
}

void BM_PropertyReadWriteThroughVariants(benchmark::State& a_rState)
{
    zSBenchMember oBench;
    zCVariant vValue;
    for (auto _ : a_rState)
    {
        oBench.m_pProperty->GetValue(&oBench.m_oMover, vValue);
        vValue.GrabValue<float>() += 1.0f;
        oBench.m_pProperty->SetValue(&oBench.m_oMover, vValue);
        benchmark::DoNotOptimize(oBench.m_oMover.m_fSize);
    }
}

void BM_MethodCallThroughVariants(benchmark::State& a_rState)
{
    zSBenchMember oBench;
    zCTVector<zCVariant> vvArgs;
    float afArgs[2] = {1.0f, -1.0f};
    vvArgs.Resize(2);
    vvArgs[0].SetRef(afArgs[0]);
    vvArgs[1].SetRef(afArgs[1]);
    zCVariant vResult;
    const zCTVector<zCVariant> vvNone;
    for (auto _ : a_rState)
    {
        oBench.m_pAdd->Invoke(&oBench.m_oMover, vvArgs, &vResult);
        oBench.m_pGetSpeed->Invoke(&oBench.m_oMover, vvNone, &vResult);
        benchmark::DoNotOptimize(vResult.GetValuePtr());
    }
}

void BM_MethodCallDirect(benchmark::State& a_rState)
{
    zSBenchMember oBench;
    zCBenchMover* pMover = &oBench.m_oMover;
    float fResult = 0.0f;
    for (auto _ : a_rState)
    {
        benchmark::DoNotOptimize(pMover);
        fResult = pMover->Add(1.0f, -1.0f);
        fResult = pMover->GetSpeed();
        benchmark::DoNotOptimize(fResult);
    }
}
} // namespace

BENCHMARK(BM_StartUp)->Iterations(1);
BENCHMARK(BM_FindById);
BENCHMARK(BM_FindByName)->Arg(1)->Arg(0);
BENCHMARK(BM_FindByFullId);
BENCHMARK(BM_HashMapById);
BENCHMARK(BM_HashMapByName);
BENCHMARK(BM_HashMapByNameAnyCase);
BENCHMARK(BM_HashMapByFullId);
BENCHMARK(BM_CreateDeleteThroughMetaClass);
BENCHMARK(BM_CreateDeleteUntyped);
BENCHMARK(BM_NewDelete);
BENCHMARK(BM_FieldReadWriteThroughVariants);
BENCHMARK(BM_FieldReadWriteDirect);
BENCHMARK(BM_PropertyReadWriteThroughVariants);
BENCHMARK(BM_MethodCallThroughVariants);
BENCHMARK(BM_MethodCallDirect);
