// Start-up registration of many generated classes: each class's getter looks its
// full id up, builds and registers its meta-class and links it to its base, as
// the declaration macros' getters do, then the registry initialises it. The
// engine looks the full ids up through the registry's index; the peer scans the
// registered classes one by one, comparing full ids, which makes the
// registration of n classes quadratic. The classes are made at run time (one
// template instance a class would take minutes to compile per thousand), and
// every run registers a fresh id range: the registry grows from run to run.

#include "Reflection/zCMetaClass.h"
#include "Reflection/zCMetaClassLister.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <string>
#include <vector>

namespace
{
constexpr zUInt32 c_uGeneratedFirstId = 930000000;
zUInt32 g_uNextId = c_uGeneratedFirstId;
// The names outlive the classes that show them.
std::deque<zCTString<char>> g_lsNames;

const zIMetaClass* _FindIndexed(const zCMetaTypeFullId& a_rFullId)
{
    return zCMetaClassLister::GrabInstance().TryFindMetaClassByFullId(a_rFullId);
}

// The lookup as a plain scan in registration order.
const zIMetaClass* _FindByScan(const zCMetaTypeFullId& a_rFullId)
{
    const zCTBuffer<const zIMetaClass*> apClasses = zCMetaClassLister::GrabInstance().GetMetaClasses();
    for (zUInt uIndex = 0; uIndex < apClasses.GetLength(); ++uIndex)
    {
        zCMetaTypeFullId oFullId;
        apClasses[uIndex]->AppendFullId(oFullId);
        if (oFullId == a_rFullId)
            return apClasses[uIndex];
    }
    return nullptr;
}

struct zSGenerated
{
    zUInt32 m_uId;
    zUInt m_uBase; // index of the base class; the root names itself
    const zCTString<char>* m_psName;
};

// What a declared class's getter does: find by full id, else build and cache,
// run the base's getter, identify, register and link to the base.
template <class t_Find>
void _RunGetter(const std::vector<zSGenerated>& a_rvClasses, std::vector<zIMetaClass*>& a_rvpBuilt, zUInt a_uIndex,
                t_Find a_fFind)
{
    const zSGenerated& rClass = a_rvClasses[a_uIndex];
    zCMetaTypeFullId oFullId;
    oFullId.Append(rClass.m_uId, false);
    if (const zIMetaClass* pFound = a_fFind(oFullId))
    {
        a_rvpBuilt[a_uIndex] = const_cast<zIMetaClass*>(pFound);
        return;
    }
    zCMetaClass* pMetaClass = new zCMetaClass();
    a_rvpBuilt[a_uIndex] = pMetaClass;
    if (rClass.m_uBase != a_uIndex)
        _RunGetter(a_rvClasses, a_rvpBuilt, rClass.m_uBase, a_fFind);
    pMetaClass->SetObjectSizeAndAlign(16, 8);
    pMetaClass->SetName(*rClass.m_psName);
    pMetaClass->SetId(rClass.m_uId);
    pMetaClass->SetNative(false);
    pMetaClass->SetAbstract(false);
    zCMetaClassLister::GrabInstance().RegisterMetaClass(*pMetaClass, nullptr);
    if (rClass.m_uBase != a_uIndex)
        pMetaClass->SetSuperClass(*a_rvpBuilt[rClass.m_uBase]);
}

// n classes under the first one: each odd one derives from it, each other even
// one from the class announced after it, whose getter it then completes first.
std::vector<zSGenerated> _Generate(zUInt a_uCount)
{
    std::vector<zSGenerated> vClasses;
    vClasses.reserve(a_uCount);
    for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
    {
        const zUInt32 uId = g_uNextId++;
        g_lsNames.emplace_back(("zCGenerated" + std::to_string(uId)).c_str());
        zUInt uBase = 0;
        if (uIndex != 0 && uIndex % 2 == 0 && uIndex + 1 < a_uCount)
            uBase = uIndex + 1;
        vClasses.push_back({uId, uBase, &g_lsNames.back()});
    }
    return vClasses;
}

template <class t_Find>
void _Register(benchmark::State& a_rState, t_Find a_fFind)
{
    const zUInt uCount = zUInt(a_rState.range(0));
    for (auto _ : a_rState)
    {
        a_rState.PauseTiming();
        const std::vector<zSGenerated> vClasses = _Generate(uCount);
        std::vector<zIMetaClass*> vpBuilt(uCount, nullptr);
        a_rState.ResumeTiming();
        for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
            _RunGetter(vClasses, vpBuilt, uIndex, a_fFind);
        for (zIMetaClass* pClass : vpBuilt)
            if (!pClass->IsInitialized())
                pClass->Initialize();
        benchmark::DoNotOptimize(vpBuilt.data());
    }
    a_rState.counters["classes"] = double(uCount);
    a_rState.counters["registered"] = double(zCMetaClassLister::GrabInstance().GetMetaClasses().GetLength());
}

void BM_RegisterGenerated(benchmark::State& a_rState)
{
    _Register(a_rState, &_FindIndexed);
}

void BM_RegisterGeneratedByScan(benchmark::State& a_rState)
{
    _Register(a_rState, &_FindByScan);
}

BENCHMARK(BM_RegisterGenerated)->Arg(1000)->Arg(2000)->Arg(4000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegisterGeneratedByScan)->Arg(1000)->Arg(2000)->Arg(4000)->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace
