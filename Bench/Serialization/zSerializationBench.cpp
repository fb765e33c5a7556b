// Saving and loading a graph of 100,000 objects (about 50 MB in memory) in the
// text and the binary format, against the same data written and parsed as JSON
// with rapidjson, and against the same graph saved and loaded by reflection
// alone (each attribute a self-describing record). Throughput counts the bytes of
// the saved form. The loads also report their peak heap use over the heap the
// loaded objects hold (PeakOverObjects), measured by counting every allocation of
// the process during one load made before the timed ones; the timed loads run
// with the count off, and the graphs they load are deleted outside the timing.
// The heap keeps what it was given back (no trimming), so that every load finds
// the same warm heap rather than faulting its pages in again.

#include "Files/zCMemoryBinaryStream.h"
#include "Files/zCMemoryTextStream.h"
#include "Kernel/zGlobalFunctions.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zITextSerializationAccess.h"
#include "Serialization/zReflectionSerialization.h"
#include "Serialization/zSTSerialize.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <malloc.h>

// The counting hook: every allocation of the process goes through these, so that
// the peak heap use of a load can be read.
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
// Only while set: the hook then costs one test of a flag.
std::atomic<bool> g_bCounting{false};
std::atomic<zInt64> g_i64HeapInUse{0};
std::atomic<zInt64> g_i64HeapPeak{0};

void* _Counted(void* a_pBlock)
{
    if (a_pBlock != nullptr && g_bCounting.load(std::memory_order_relaxed))
    {
        const zInt64 i64Now =
            g_i64HeapInUse.fetch_add(zInt64(malloc_usable_size(a_pBlock)), std::memory_order_relaxed) +
            zInt64(malloc_usable_size(a_pBlock));
        zInt64 i64Peak = g_i64HeapPeak.load(std::memory_order_relaxed);
        while (i64Now > i64Peak && !g_i64HeapPeak.compare_exchange_weak(i64Peak, i64Now, std::memory_order_relaxed))
        {
        }
    }
    return a_pBlock;
}

void _Uncount(void* a_pBlock)
{
    if (a_pBlock != nullptr && g_bCounting.load(std::memory_order_relaxed))
        g_i64HeapInUse.fetch_sub(zInt64(malloc_usable_size(a_pBlock)), std::memory_order_relaxed);
}
} // namespace

extern "C"
{
    void* malloc(size_t a_stSize)
    {
        return _Counted(__libc_malloc(a_stSize));
    }
    void* calloc(size_t a_stCount, size_t a_stSize)
    {
        return _Counted(__libc_calloc(a_stCount, a_stSize));
    }
    void free(void* a_pBlock)
    {
        _Uncount(a_pBlock);
        __libc_free(a_pBlock);
    }
    void* realloc(void* a_pBlock, size_t a_stSize)
    {
        _Uncount(a_pBlock);
        return _Counted(__libc_realloc(a_pBlock, a_stSize));
    }
    void* memalign(size_t a_stAlign, size_t a_stSize)
    {
        return _Counted(__libc_memalign(a_stAlign, a_stSize));
    }
    void* aligned_alloc(size_t a_stAlign, size_t a_stSize)
    {
        return memalign(a_stAlign, a_stSize);
    }
    int posix_memalign(void** a_ppBlock, size_t a_stAlign, size_t a_stSize)
    {
        *a_ppBlock = memalign(a_stAlign, a_stSize);
        return *a_ppBlock != nullptr ? 0 : 12;
    }
}

namespace
{
constexpr zUInt c_uNodes = 100000;
constexpr zUInt c_uSamples = 64;

class zCBenchNode : public zISerializable
{
    zMETA_CLASS(zCBenchNode, zISerializable, 4400001) public : zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        if (a_rSerializer.SerializeValue(m_iId, "id").IsFailure() ||
            a_rSerializer.SerializeValue(m_uFlags, "flags").IsFailure() ||
            a_rSerializer.SerializeValue(m_fWeight, "weight").IsFailure() ||
            a_rSerializer.SerializeValue(m_u64Stamp, "stamp").IsFailure() ||
            a_rSerializer.SerializeValue(m_bActive, "active").IsFailure() ||
            a_rSerializer.SerializeValue(m_sName, "name").IsFailure() ||
            a_rSerializer.SerializeValue(m_v3Position, "position").IsFailure() ||
            a_rSerializer.SerializeValue(m_vfSamples, "samples").IsFailure() ||
            a_rSerializer.SerializeValue(m_pNext, "next").IsFailure())
            return zFailure;
        return zSuccess;
    }

    zInt32 m_iId = 0;
    zUInt32 m_uFlags = 0;
    float m_fWeight = 0.0f;
    zUInt64 m_u64Stamp = 0;
    bool m_bActive = false;
    zCTString<char> m_sName;
    zCVec3 m_v3Position;
    zCTVector<float> m_vfSamples;
    zCBenchNode* m_pNext = nullptr;
};

// Owns its nodes.
class zCBenchRoot : public zISerializable
{
    zMETA_CLASS(zCBenchRoot, zISerializable, 4400002) public : ~zCBenchRoot() override
    {
        for (zCBenchNode* pNode : _zItems(m_vpNodes))
            delete pNode;
    }
    zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        return a_rSerializer.SerializeValue(m_vpNodes, "nodes");
    }

    zCTVector<zCBenchNode*> m_vpNodes;
};

// The same node without a hand-written field list: its Serialize hands it to its
// class's text-serialization access, which writes the reflected attributes. The
// position is three floats, as zCVec3 writes it.
class zCBenchReflectedNode : public zISerializable
{
    zMETA_CLASS(zCBenchReflectedNode, zISerializable, 4400003) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        zCVariant vThis;
        vThis.Set(this, &GetMetaClass(), false);
        return zFindTextSerializationAccess(GetMetaClass())->Serialize(a_rSerializer, zCSubject(vThis, nullptr, 0), "");
    }

    zInt32 m_iId = 0;
    zUInt32 m_uFlags = 0;
    float m_fWeight = 0.0f;
    zUInt64 m_u64Stamp = 0;
    bool m_bActive = false;
    zCTString<char> m_sName;
    float m_afPosition[3] = {};
    zCTVector<float> m_vfSamples;
    zCBenchReflectedNode* m_pNext = nullptr;
};

class zCBenchReflectedRoot : public zISerializable
{
    zMETA_CLASS(zCBenchReflectedRoot, zISerializable, 4400004) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
    ~zCBenchReflectedRoot() override
    {
        for (zCBenchReflectedNode* pNode : _zItems(m_vpNodes))
            delete pNode;
    }
    zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        zCVariant vThis;
        vThis.Set(this, &GetMetaClass(), false);
        return zFindTextSerializationAccess(GetMetaClass())->Serialize(a_rSerializer, zCSubject(vThis, nullptr, 0), "");
    }

    zCTVector<zCBenchReflectedNode*> m_vpNodes;
};

// The one pointer type of the graph, through its per-type serializer: pointer
// types share the text-serialization access of void*.
class zCBenchNodePointerAccess : public zITextSerializationAccess
{
public:
    zCStatus Serialize(zISerializer& a_rSerializer, const zCSubject& a_rSubject, const char* a_szName) const override
    {
        return a_rSerializer.SerializeValue(*static_cast<zCBenchReflectedNode**>(a_rSubject.GetVariant().GetValuePtr()),
                                            a_szName);
    }
};

template <class T>
void _AddTextSerializationAccess(zIMetaClass* a_pClass)
{
    static_cast<zCMetaClass*>(a_pClass)->AddAdapter(*new zCTAccessAdapter<T, zITextSerializationAccess>(), nullptr, 0,
                                                    zCTStr<char>());
}

void zCBenchReflectedNode::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(4400010, m_iId);
    zMETA_ATTRIBUTE(4400011, m_uFlags);
    zMETA_ATTRIBUTE(4400012, m_fWeight);
    zMETA_ATTRIBUTE(4400013, m_u64Stamp);
    zMETA_ATTRIBUTE(4400014, m_bActive);
    zMETA_ATTRIBUTE(4400015, m_sName);
    zMETA_ATTRIBUTE(4400016, m_afPosition);
    zMETA_ATTRIBUTE(4400017, m_vfSamples);
    zMETA_ATTRIBUTE(4400018, m_pNext);
    _AddTextSerializationAccess<zCMetaFieldsTextSerializationAccess>(&a_rMetaClass);
    _AddTextSerializationAccess<zCTProcessTextSerializationAccess<zCTVector<float>>>(
        zSTMetaClassOf<zCTVector<float>>::GrabPointer());
    _AddTextSerializationAccess<zCBenchNodePointerAccess>(zSTMetaClassOf<void*>::GrabPointer());
}

void zCBenchReflectedRoot::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(4400020, m_vpNodes);
    _AddTextSerializationAccess<zCMetaFieldsTextSerializationAccess>(&a_rMetaClass);
    _AddTextSerializationAccess<zCTProcessTextSerializationAccess<zCTVector<zCBenchReflectedNode*>>>(
        zSTMetaClassOf<zCTVector<zCBenchReflectedNode*>>::GrabPointer());
}

// The graph and its three saved forms, built once.
struct zSBenchData
{
    zCBenchRoot m_oRoot;
    zCMemoryTextStream m_oText;
    zCMemoryBinaryStream m_oBinary;
    zCBenchReflectedRoot m_oReflectedRoot;
    zCMemoryTextStream m_oReflectedText;
    zCMemoryBinaryStream m_oReflectedBinary;
    rapidjson::StringBuffer m_oJson;

    zSBenchData()
    {
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        mallopt(M_MMAP_THRESHOLD, 1 << 30);
        zCGlobalFunction::SortAll();
        zCGlobalFunction::InvokeAll(true);
        zUInt32 uRandom = 12345;
        const auto _Next = [&uRandom]
        {
            uRandom = uRandom * 1664525u + 1013904223u;
            return uRandom;
        };
        m_oRoot.m_vpNodes.Resize(c_uNodes);
        for (zCBenchNode*& rpNode : _zItems(m_oRoot.m_vpNodes))
            rpNode = new zCBenchNode;
        char acName[64];
        for (zUInt uIndex = 0; uIndex < c_uNodes; ++uIndex)
        {
            zCBenchNode& rNode = *m_oRoot.m_vpNodes[uIndex];
            rNode.m_iId = zInt32(uIndex);
            rNode.m_uFlags = _Next();
            rNode.m_fWeight = float(_Next() % 100000) / 1000.0f;
            rNode.m_u64Stamp = (zUInt64(_Next()) << 32) | _Next();
            rNode.m_bActive = (_Next() & 1) != 0;
            const int iLength = std::snprintf(acName, sizeof(acName), "node %u of the benchmark graph, kind %u",
                                              unsigned(uIndex), unsigned(_Next() % 16));
            rNode.m_sName = zCTStr<char>(acName, zUInt(iLength), 0, 0);
            rNode.m_v3Position = zCVec3(float(_Next() % 2000) * 0.5f, float(_Next() % 2000) * 0.25f, -1.5f);
            rNode.m_vfSamples.Resize(c_uSamples);
            for (float& rfSample : _zItems(rNode.m_vfSamples))
                rfSample = float(_Next() % 1000000) / 997.0f;
            rNode.m_pNext = m_oRoot.m_vpNodes[_Next() % c_uNodes];
        }
        if (zISerializable::SaveContentToTextStream(m_oRoot, m_oText).IsFailure() ||
            zISerializable::SaveContentToBinaryStream(m_oRoot, m_oBinary).IsFailure())
            std::abort();
        WriteJson(m_oRoot, m_oJson);
        m_oReflectedRoot.m_vpNodes.Resize(c_uNodes);
        for (zCBenchReflectedNode*& rpNode : _zItems(m_oReflectedRoot.m_vpNodes))
            rpNode = new zCBenchReflectedNode;
        for (zUInt uIndex = 0; uIndex < c_uNodes; ++uIndex)
        {
            const zCBenchNode& rNode = *m_oRoot.m_vpNodes[uIndex];
            zCBenchReflectedNode& rReflected = *m_oReflectedRoot.m_vpNodes[uIndex];
            rReflected.m_iId = rNode.m_iId;
            rReflected.m_uFlags = rNode.m_uFlags;
            rReflected.m_fWeight = rNode.m_fWeight;
            rReflected.m_u64Stamp = rNode.m_u64Stamp;
            rReflected.m_bActive = rNode.m_bActive;
            rReflected.m_sName = rNode.m_sName;
            rReflected.m_afPosition[0] = rNode.m_v3Position.m_fX;
            rReflected.m_afPosition[1] = rNode.m_v3Position.m_fY;
            rReflected.m_afPosition[2] = rNode.m_v3Position.m_fZ;
            rReflected.m_vfSamples = rNode.m_vfSamples;
            rReflected.m_pNext = m_oReflectedRoot.m_vpNodes[zUInt(rNode.m_pNext->m_iId)];
        }
        if (zISerializable::SaveContentToTextStream(m_oReflectedRoot, m_oReflectedText).IsFailure() ||
            zISerializable::SaveContentToBinaryStream(m_oReflectedRoot, m_oReflectedBinary).IsFailure())
            std::abort();
        // The shutdown runs before the statics it unregisters from are destroyed.
        std::atexit([] { zCGlobalFunction::InvokeAll(false); });
    }

    static void WriteJson(const zCBenchRoot& a_rRoot, rapidjson::StringBuffer& a_rOut)
    {
        a_rOut.Clear();
        rapidjson::Writer<rapidjson::StringBuffer> oWriter(a_rOut);
        oWriter.StartArray();
        for (const zCBenchNode* pNode : _zItems(a_rRoot.m_vpNodes))
        {
            oWriter.StartObject();
            oWriter.Key("id");
            oWriter.Int(pNode->m_iId);
            oWriter.Key("flags");
            oWriter.Uint(pNode->m_uFlags);
            oWriter.Key("weight");
            oWriter.Double(pNode->m_fWeight);
            oWriter.Key("stamp");
            oWriter.Uint64(pNode->m_u64Stamp);
            oWriter.Key("active");
            oWriter.Bool(pNode->m_bActive);
            oWriter.Key("name");
            oWriter.String(pNode->m_sName.GetBuffer(), pNode->m_sName.GetLength());
            oWriter.Key("position");
            oWriter.StartArray();
            oWriter.Double(pNode->m_v3Position.m_fX);
            oWriter.Double(pNode->m_v3Position.m_fY);
            oWriter.Double(pNode->m_v3Position.m_fZ);
            oWriter.EndArray();
            oWriter.Key("samples");
            oWriter.StartArray();
            for (const float fSample : _zItems(pNode->m_vfSamples))
                oWriter.Double(fSample);
            oWriter.EndArray();
            oWriter.Key("next");
            oWriter.Int(pNode->m_pNext != nullptr ? pNode->m_pNext->m_iId : -1);
            oWriter.EndObject();
        }
        oWriter.EndArray();
    }

    // The JSON back into nodes, pointers resolved by id.
    static bool ReadJson(const char* a_szJson, zCBenchRoot& a_rRoot)
    {
        rapidjson::Document oDocument;
        oDocument.Parse(a_szJson);
        if (oDocument.HasParseError() || !oDocument.IsArray())
            return false;
        const rapidjson::SizeType uCount = oDocument.Size();
        a_rRoot.m_vpNodes.Resize(uCount);
        for (zCBenchNode*& rpNode : _zItems(a_rRoot.m_vpNodes))
            rpNode = new zCBenchNode;
        for (rapidjson::SizeType uIndex = 0; uIndex < uCount; ++uIndex)
        {
            const rapidjson::Value& rValue = oDocument[uIndex];
            zCBenchNode& rNode = *a_rRoot.m_vpNodes[uIndex];
            rNode.m_iId = rValue["id"].GetInt();
            rNode.m_uFlags = rValue["flags"].GetUint();
            rNode.m_fWeight = float(rValue["weight"].GetDouble());
            rNode.m_u64Stamp = rValue["stamp"].GetUint64();
            rNode.m_bActive = rValue["active"].GetBool();
            rNode.m_sName = zCTStr<char>(rValue["name"].GetString(), rValue["name"].GetStringLength(), 0, 0);
            const rapidjson::Value& rPosition = rValue["position"];
            rNode.m_v3Position = zCVec3(float(rPosition[0].GetDouble()), float(rPosition[1].GetDouble()),
                                        float(rPosition[2].GetDouble()));
            const rapidjson::Value& rSamples = rValue["samples"];
            rNode.m_vfSamples.Resize(rSamples.Size());
            for (rapidjson::SizeType uSample = 0; uSample < rSamples.Size(); ++uSample)
                rNode.m_vfSamples[uSample] = float(rSamples[uSample].GetDouble());
            const zInt32 iNext = rValue["next"].GetInt();
            rNode.m_pNext = iNext >= 0 && zUInt32(iNext) < uCount ? a_rRoot.m_vpNodes[zUInt(iNext)] : nullptr;
        }
        return true;
    }
};

zSBenchData& _Data()
{
    static zSBenchData s_oData;
    return s_oData;
}

// Runs one load per iteration and reports the peak heap use of a load over the
// heap its objects hold, counted on one load before the timed ones.
template <class t_Root = zCBenchRoot, class t_Load>
void _MeasureLoads(benchmark::State& a_rState, zUInt64 a_u64Bytes, t_Load a_tLoad)
{
    double dPeakRatio = 0.0;
    {
        t_Root* pRoot = new t_Root;
        g_i64HeapInUse.store(0);
        g_i64HeapPeak.store(0);
        g_bCounting.store(true);
        const bool bLoaded = a_tLoad(*pRoot);
        g_bCounting.store(false);
        const zInt64 i64Objects = g_i64HeapInUse.load();
        dPeakRatio = double(g_i64HeapPeak.load()) / double(i64Objects > 0 ? i64Objects : 1);
        delete pRoot;
        if (!bLoaded)
        {
            a_rState.SkipWithError("load failed");
            return;
        }
    }
    for (auto _ : a_rState)
    {
        a_rState.PauseTiming();
        t_Root* pRoot = new t_Root;
        a_rState.ResumeTiming();
        if (!a_tLoad(*pRoot))
            a_rState.SkipWithError("load failed");
        a_rState.PauseTiming();
        delete pRoot;
        a_rState.ResumeTiming();
    }
    a_rState.SetBytesProcessed(zInt64(a_rState.iterations() * a_u64Bytes));
    a_rState.counters["PeakOverObjects"] = dPeakRatio;
}

void BM_TextSave(benchmark::State& a_rState)
{
    zSBenchData& rData = _Data();
    for (auto _ : a_rState)
    {
        zCMemoryTextStream oStream;
        oStream.m_sBuffer.PredictLength(rData.m_oText.m_sBuffer.GetLength() + 1);
        if (zISerializable::SaveContentToTextStream(rData.m_oRoot, oStream).IsFailure())
            a_rState.SkipWithError("save failed");
        benchmark::DoNotOptimize(oStream.m_sBuffer.GetBuffer());
    }
    a_rState.SetBytesProcessed(zInt64(a_rState.iterations() * rData.m_oText.m_sBuffer.GetLength()));
}

void BM_TextLoad(benchmark::State& a_rState)
{
    zSBenchData& rData = _Data();
    _MeasureLoads(a_rState, rData.m_oText.m_sBuffer.GetLength(),
                  [&rData](zCBenchRoot& a_rRoot)
                  {
                      rData.m_oText.m_iReadPos = 0;
                      return zISerializable::LoadContentFromTextStream(a_rRoot, rData.m_oText).IsSuccess();
                  });
}

void BM_BinarySave(benchmark::State& a_rState)
{
    zSBenchData& rData = _Data();
    for (auto _ : a_rState)
    {
        zCMemoryBinaryStream oStream;
        if (zISerializable::SaveContentToBinaryStream(rData.m_oRoot, oStream).IsFailure())
            a_rState.SkipWithError("save failed");
        benchmark::DoNotOptimize(oStream.GetContentLength());
    }
    a_rState.SetBytesProcessed(zInt64(a_rState.iterations() * rData.m_oBinary.GetContentLength()));
}

void BM_BinaryLoad(benchmark::State& a_rState)
{
    zSBenchData& rData = _Data();
    _MeasureLoads(a_rState, rData.m_oBinary.GetContentLength(),
                  [&rData](zCBenchRoot& a_rRoot)
                  {
                      rData.m_oBinary.SeekToBeginning();
                      return zISerializable::LoadContentFromBinaryStream(a_rRoot, rData.m_oBinary).IsSuccess();
                  });
}

void BM_JsonSave(benchmark::State& a_rState)
{
    zSBenchData& rData = _Data();
    for (auto _ : a_rState)
    {
        rapidjson::StringBuffer oOut;
        zSBenchData::WriteJson(rData.m_oRoot, oOut);
        benchmark::DoNotOptimize(oOut.GetString());
    }
    a_rState.SetBytesProcessed(zInt64(a_rState.iterations() * rData.m_oJson.GetSize()));
}

void BM_JsonLoad(benchmark::State& a_rState)
{
    zSBenchData& rData = _Data();
    _MeasureLoads(a_rState, rData.m_oJson.GetSize(),
                  [&rData](zCBenchRoot& a_rRoot) { return zSBenchData::ReadJson(rData.m_oJson.GetString(), a_rRoot); });
}

void BM_ReflectedTextSave(benchmark::State& a_rState)
{
    zSBenchData& rData = _Data();
    for (auto _ : a_rState)
    {
        zCMemoryTextStream oStream;
        oStream.m_sBuffer.PredictLength(rData.m_oReflectedText.m_sBuffer.GetLength() + 1);
        if (zISerializable::SaveContentToTextStream(rData.m_oReflectedRoot, oStream).IsFailure())
            a_rState.SkipWithError("save failed");
        benchmark::DoNotOptimize(oStream.m_sBuffer.GetBuffer());
    }
    a_rState.SetBytesProcessed(zInt64(a_rState.iterations() * rData.m_oReflectedText.m_sBuffer.GetLength()));
}

void BM_ReflectedTextLoad(benchmark::State& a_rState)
{
    zSBenchData& rData = _Data();
    _MeasureLoads<zCBenchReflectedRoot>(
        a_rState, rData.m_oReflectedText.m_sBuffer.GetLength(),
        [&rData](zCBenchReflectedRoot& a_rRoot)
        {
            rData.m_oReflectedText.m_iReadPos = 0;
            return zISerializable::LoadContentFromTextStream(a_rRoot, rData.m_oReflectedText).IsSuccess() &&
                   a_rRoot.m_vpNodes.GetLength() == c_uNodes;
        });
}

void BM_ReflectedBinarySave(benchmark::State& a_rState)
{
    zSBenchData& rData = _Data();
    for (auto _ : a_rState)
    {
        zCMemoryBinaryStream oStream;
        if (zISerializable::SaveContentToBinaryStream(rData.m_oReflectedRoot, oStream).IsFailure())
            a_rState.SkipWithError("save failed");
        benchmark::DoNotOptimize(oStream.GetContentLength());
    }
    a_rState.SetBytesProcessed(zInt64(a_rState.iterations() * rData.m_oReflectedBinary.GetContentLength()));
}

void BM_ReflectedBinaryLoad(benchmark::State& a_rState)
{
    zSBenchData& rData = _Data();
    _MeasureLoads<zCBenchReflectedRoot>(
        a_rState, rData.m_oReflectedBinary.GetContentLength(),
        [&rData](zCBenchReflectedRoot& a_rRoot)
        {
            rData.m_oReflectedBinary.SeekToBeginning();
            return zISerializable::LoadContentFromBinaryStream(a_rRoot, rData.m_oReflectedBinary).IsSuccess() &&
                   a_rRoot.m_vpNodes.GetLength() == c_uNodes;
        });
}
} // namespace

BENCHMARK(BM_TextSave)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TextLoad)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BinarySave)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BinaryLoad)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_JsonSave)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_JsonLoad)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReflectedTextSave)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReflectedTextLoad)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReflectedBinarySave)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReflectedBinaryLoad)->Unit(benchmark::kMillisecond)->Iterations(3);
