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

void BM_zComputeSha256(benchmark::State& a_rState)
{
    const zInt32 iLength = zInt32(a_rState.range(0));
    const zUInt8* pu8Bytes = _Buffer().data();
    zUInt8 au8Digest[32];
    for (auto _ : a_rState)
    {
        zComputeSha256(pu8Bytes, iLength, au8Digest);
        benchmark::DoNotOptimize(au8Digest);
    }
    a_rState.SetBytesProcessed(zInt64(a_rState.iterations()) * iLength);
}
void BM_OpenSslSha256(benchmark::State& a_rState)
{
    const zSizeT stLength = zSizeT(a_rState.range(0));
    const zUInt8* pu8Bytes = _Buffer().data();
    zUInt8 au8Digest[32];
    for (auto _ : a_rState)
    {
        SHA256(pu8Bytes, stLength, au8Digest);
        benchmark::DoNotOptimize(au8Digest);
    }
    a_rState.SetBytesProcessed(zInt64(a_rState.iterations()) * zInt64(stLength));
}
BENCHMARK(BM_zComputeSha256)->Arg(64)->Arg(4096)->Arg(1 << 20);
BENCHMARK(BM_OpenSslSha256)->Arg(64)->Arg(4096)->Arg(1 << 20);
// The portable path alone, as on a processor without the SHA extensions.
void BM_zSha256Portable(benchmark::State& a_rState)
{
    const zInt32 iLength = zInt32(a_rState.range(0));
    const zUInt8* pu8Bytes = _Buffer().data();
    zUInt8 au8Digest[32];
    for (auto _ : a_rState)
    {
        _zSha256::Compute(pu8Bytes, iLength, au8Digest, &_zSha256::CompressPortable);
        benchmark::DoNotOptimize(au8Digest);
    }
    a_rState.SetBytesProcessed(zInt64(a_rState.iterations()) * iLength);
}
BENCHMARK(BM_zSha256Portable)->Arg(64)->Arg(4096)->Arg(1 << 20);

// The same work on both sides: the 16-byte digest of the bytes.
void BM_zCMd5Context(benchmark::State& a_rState)
{
    const zUInt32 uLength = zUInt32(a_rState.range(0));
    const zUInt8* pu8Bytes = _Buffer().data();
    zUInt8 au8Digest[16];
    for (auto _ : a_rState)
    {
        zCMd5Context oContext;
        oContext.AddBytes(pu8Bytes, uLength);
        oContext.Finish(au8Digest);
        benchmark::DoNotOptimize(au8Digest);
    }
    a_rState.SetBytesProcessed(zInt64(a_rState.iterations()) * uLength);
}
// OpenSSL keeps MD5 for compatibility and marks the one-shot call deprecated.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void BM_OpenSslMd5(benchmark::State& a_rState)
{
    const zSizeT stLength = zSizeT(a_rState.range(0));
    const zUInt8* pu8Bytes = _Buffer().data();
    zUInt8 au8Digest[16];
    for (auto _ : a_rState)
    {
        MD5(pu8Bytes, stLength, au8Digest);
        benchmark::DoNotOptimize(au8Digest);
    }
    a_rState.SetBytesProcessed(zInt64(a_rState.iterations()) * zInt64(stLength));
}
#pragma GCC diagnostic pop
BENCHMARK(BM_zCMd5Context)->Arg(64)->Arg(4096)->Arg(1 << 20);
BENCHMARK(BM_OpenSslMd5)->Arg(64)->Arg(4096)->Arg(1 << 20);
} // namespace
