// Checksums and digests against their standard peers on the same buffers: the
// CRC-32 against zlib's crc32 (sizes from a name to 1 MiB), SHA-256 and MD5
// against OpenSSL's one-shot SHA256 and MD5. Throughput is reported in bytes per
// second.

#include "Kernel/zCChecksumBuilder.h"
#include "Kernel/zCHashId.h"
#include "Kernel/zCMd5Context.h"
#include "Kernel/zSha256.h"

#include <benchmark/benchmark.h>
#include <openssl/md5.h>
#include <openssl/sha.h>
#include <random>
#include <vector>
#include <zlib.h>

namespace
{
const std::vector<zUInt8>& _Buffer()
{
    static const std::vector<zUInt8> s_vu8Bytes = []
    {
        std::mt19937 oRandom(1);
        std::vector<zUInt8> vu8Bytes(1 << 20);
        for (zUInt8& ru8Byte : vu8Bytes)
            ru8Byte = zUInt8(oRandom());
        return vu8Bytes;
    }();
    return s_vu8Bytes;
}

void BM_zComputeCrc32(benchmark::State& a_rState)
{
    const zUInt32 uLength = zUInt32(a_rState.range(0));
    const zUInt8* pu8Bytes = _Buffer().data();
    for (auto _ : a_rState)
        benchmark::DoNotOptimize(zComputeCrc32(pu8Bytes, uLength));
    a_rState.SetBytesProcessed(zInt64(a_rState.iterations()) * uLength);
}
void BM_ZlibCrc32(benchmark::State& a_rState)
{
    const uInt uLength = uInt(a_rState.range(0));
    const zUInt8* pu8Bytes = _Buffer().data();
    for (auto _ : a_rState)
        benchmark::DoNotOptimize(crc32(0, pu8Bytes, uLength));
    a_rState.SetBytesProcessed(zInt64(a_rState.iterations()) * uLength);
}
// The portable path alone, as on a processor without carry-less multiplication.
void BM_zCrc32Sliced(benchmark::State& a_rState)
{
    const zUInt32 uLength = zUInt32(a_rState.range(0));
    const zUInt8* pu8Bytes = _Buffer().data();
    for (auto _ : a_rState)
        benchmark::DoNotOptimize(~_zCrc32::UpdateSliced(~0u, pu8Bytes, uLength));
    a_rState.SetBytesProcessed(zInt64(a_rState.iterations()) * uLength);
}
BENCHMARK(BM_zComputeCrc32)->Arg(16)->Arg(256)->Arg(4096)->Arg(1 << 20);
BENCHMARK(BM_ZlibCrc32)->Arg(16)->Arg(256)->Arg(4096)->Arg(1 << 20);
BENCHMARK(BM_zCrc32Sliced)->Arg(16)->Arg(256)->Arg(4096)->Arg(1 << 20);

void BM_zCHashId_BuildId(benchmark::State& a_rState)
{
    const zCTStr<char> sName("DiffuseColorTexture");
    const zUInt32 uFlags = zUInt32(a_rState.range(0));
    for (auto _ : a_rState)
        benchmark::DoNotOptimize(zCHashId::BuildId(sName, uFlags));
}
BENCHMARK(BM_zCHashId_BuildId)->Arg(0)->Arg(1);

// One digest of the buffer's first bytes per iteration, into a digest of
// t_stDigest bytes.
template <zSizeT t_stDigest, class t_Compute>
void _MeasureDigest(benchmark::State& a_rState, t_Compute a_tCompute)
{
    const zSizeT stLength = zSizeT(a_rState.range(0));
    const zUInt8* pu8Bytes = _Buffer().data();
    zUInt8 au8Digest[t_stDigest];
    for (auto _ : a_rState)
    {
        a_tCompute(pu8Bytes, stLength, au8Digest);
        benchmark::DoNotOptimize(au8Digest);
    }
    a_rState.SetBytesProcessed(zInt64(a_rState.iterations()) * zInt64(stLength));
}

void BM_zComputeSha256(benchmark::State& a_rState)
{
    _MeasureDigest<32>(a_rState, [](const zUInt8* a_pu8Bytes, zSizeT a_stLength, zUInt8(&a_au8Digest)[32])
                       { zComputeSha256(a_pu8Bytes, zInt32(a_stLength), a_au8Digest); });
}
void BM_OpenSslSha256(benchmark::State& a_rState)
{
    _MeasureDigest<32>(a_rState, [](const zUInt8* a_pu8Bytes, zSizeT a_stLength, zUInt8(&a_au8Digest)[32])
                       { SHA256(a_pu8Bytes, a_stLength, a_au8Digest); });
}
// The portable path alone, as on a processor without the SHA extensions.
void BM_zSha256Portable(benchmark::State& a_rState)
{
    _MeasureDigest<32>(a_rState,
                       [](const zUInt8* a_pu8Bytes, zSizeT a_stLength, zUInt8(&a_au8Digest)[32]) {
                           _zSha256::Compute(a_pu8Bytes, zInt32(a_stLength), a_au8Digest, &_zSha256::CompressPortable);
                       });
}
BENCHMARK(BM_zComputeSha256)->Arg(64)->Arg(4096)->Arg(1 << 20);
BENCHMARK(BM_OpenSslSha256)->Arg(64)->Arg(4096)->Arg(1 << 20);
BENCHMARK(BM_zSha256Portable)->Arg(64)->Arg(4096)->Arg(1 << 20);

// The same work on both sides: the 16-byte digest of the bytes.
void BM_zCMd5Context(benchmark::State& a_rState)
{
    _MeasureDigest<16>(a_rState,
                       [](const zUInt8* a_pu8Bytes, zSizeT a_stLength, zUInt8(&a_au8Digest)[16])
                       {
                           zCMd5Context oContext;
                           oContext.AddBytes(a_pu8Bytes, zUInt32(a_stLength));
                           oContext.Finish(a_au8Digest);
                       });
}
// OpenSSL keeps MD5 for compatibility and marks the one-shot call deprecated.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void BM_OpenSslMd5(benchmark::State& a_rState)
{
    _MeasureDigest<16>(a_rState, [](const zUInt8* a_pu8Bytes, zSizeT a_stLength, zUInt8(&a_au8Digest)[16])
                       { MD5(a_pu8Bytes, a_stLength, a_au8Digest); });
}
#pragma GCC diagnostic pop
BENCHMARK(BM_zCMd5Context)->Arg(64)->Arg(4096)->Arg(1 << 20);
BENCHMARK(BM_OpenSslMd5)->Arg(64)->Arg(4096)->Arg(1 << 20);
} // namespace
