// Reading a 100 MB file through the binary file stream against fread with the same
// chunk sizes, and ini look-ups in a 10,000-key file, which scan the file from its
// top, against a plain line loop over the same file. The data is generated in a
// temporary folder at the first run and removed at exit.

#include "Files/zCConfigFile.h"
#include "Files/zCFileBinaryStream.h"
#include "Files/zMiniIni.h"
#include "Kernel/zCFreeAllocator.h"
#include "Kernel/zErrorStatus.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
constexpr zUInt64 c_u64BigFileSize = 100ull * 1024 * 1024;
constexpr zUInt c_uIniSections = 100;
constexpr zUInt c_uIniKeysPerSection = 100;

std::string _ToEngine(std::string a_sPath)
{
    for (char& rcChar : a_sPath)
        rcChar = rcChar == '/' ? '\\' : rcChar;
    return a_sPath;
}

class zCBenchFolder
{
public:
    zCBenchFolder()
    {
        zCFreeAllocator::InitializeAll();
        zErrorStatus::ThreadInitialize();
        const char* szTemp = std::getenv("TMPDIR");
        std::string sTemplate =
            std::string(szTemp != nullptr && szTemp[0] == '/' ? szTemp : "/tmp") + "/zFilesBench.XXXXXX";
        if (::mkdtemp(sTemplate.data()) == nullptr)
            std::abort();
        m_sFolder = sTemplate + "/";

        // 100 MB of varied bytes, written in 1 MiB blocks.
        m_sBigFile = m_sFolder + "big.bin";
        std::vector<char> vBlock(1024 * 1024);
        for (zSizeT st = 0; st < vBlock.size(); ++st)
            vBlock[st] = char(st * 131 + (st >> 7));
        FILE* pBig = std::fopen(m_sBigFile.c_str(), "wb");
        for (zUInt64 u64Written = 0; u64Written < c_u64BigFileSize; u64Written += vBlock.size())
            std::fwrite(vBlock.data(), 1, vBlock.size(), pBig);
        std::fclose(pBig);

        // 10,000 keys in 100 sections, with comments and blank lines between.
        m_sIniFile = m_sFolder + "big.ini";
        FILE* pIni = std::fopen(m_sIniFile.c_str(), "wt");
        for (zUInt uSection = 0; uSection < c_uIniSections; ++uSection)
        {
            std::fprintf(pIni, "\n; section %u\n[Section%u]\n", uSection, uSection);
            for (zUInt uKey = 0; uKey < c_uIniKeysPerSection; ++uKey)
                std::fprintf(pIni, "Key%u = %u ; value\n", uKey, uSection * c_uIniKeysPerSection + uKey);
        }
        std::fclose(pIni);
    }
    ~zCBenchFolder()
    {
        std::error_code oError;
        std::filesystem::remove_all(m_sFolder, oError);
    }

    std::string m_sFolder;
    std::string m_sBigFile;
    std::string m_sIniFile;
};

const zCBenchFolder& _Folder()
{
    static const zCBenchFolder s_oFolder;
    return s_oFolder;
}

void BM_FileStreamRead(benchmark::State& a_rState)
{
    const std::string sFile = _ToEngine(_Folder().m_sBigFile);
    std::vector<char> vBuffer(zSizeT(a_rState.range(0)));
    for (auto _ : a_rState)
    {
        zCFileBinaryStream oStream;
        if (oStream.OpenAsRead(sFile.c_str()).IsFailure())
            a_rState.SkipWithError("open failed");
        for (zUInt64 u64Read = 0; u64Read < c_u64BigFileSize; u64Read += vBuffer.size())
            if (oStream.Read(vBuffer.data(), vBuffer.size()).IsFailure())
                a_rState.SkipWithError("read failed");
        benchmark::DoNotOptimize(vBuffer.data());
        (void)oStream.Close();
    }
    a_rState.SetBytesProcessed(zInt64(a_rState.iterations() * c_u64BigFileSize));
}

void BM_Fread(benchmark::State& a_rState)
{
    const std::string& rsFile = _Folder().m_sBigFile;
    std::vector<char> vBuffer(zSizeT(a_rState.range(0)));
    for (auto _ : a_rState)
    {
        FILE* pFile = std::fopen(rsFile.c_str(), "rb");
        for (zUInt64 u64Read = 0; u64Read < c_u64BigFileSize; u64Read += vBuffer.size())
            if (std::fread(vBuffer.data(), vBuffer.size(), 1, pFile) != 1)
                a_rState.SkipWithError("read failed");
        benchmark::DoNotOptimize(vBuffer.data());
        std::fclose(pFile);
    }
    a_rState.SetBytesProcessed(zInt64(a_rState.iterations() * c_u64BigFileSize));
}

// The last key of the last section: a scan of the whole file.
void BM_IniGetStringLastKey(benchmark::State& a_rState)
{
    const std::string sFile = _ToEngine(_Folder().m_sIniFile);
    char acValue[64];
    for (auto _ : a_rState)
    {
        z_ini_getstring("Section99", "Key99", "", acValue, 64, sFile.c_str());
        benchmark::DoNotOptimize(acValue);
    }
    a_rState.SetItemsProcessed(zInt64(a_rState.iterations() * c_uIniSections * c_uIniKeysPerSection));
}

void BM_ConfigFileReadIntLastKey(benchmark::State& a_rState)
{
    zCConfigFile oFile;
    if (oFile.Open(zCTString<char>(_ToEngine(_Folder().m_sIniFile).c_str())).IsFailure())
        a_rState.SkipWithError("open failed");
    zInt32 iValue = 0;
    for (auto _ : a_rState)
    {
        if (oFile.ReadInt("Section99", "Key99", iValue).IsFailure())
            a_rState.SkipWithError("read failed");
        benchmark::DoNotOptimize(iValue);
    }
    a_rState.SetItemsProcessed(zInt64(a_rState.iterations() * c_uIniSections * c_uIniKeysPerSection));
}

// The floor: reading the same lines with fgets and nothing else.
void BM_FgetsAllLines(benchmark::State& a_rState)
{
    const std::string& rsFile = _Folder().m_sIniFile;
    char acLine[512];
    for (auto _ : a_rState)
    {
        FILE* pFile = std::fopen(rsFile.c_str(), "rt");
        zUInt uLines = 0;
        while (std::fgets(acLine, sizeof(acLine), pFile) != nullptr)
            ++uLines;
        benchmark::DoNotOptimize(uLines);
        std::fclose(pFile);
    }
    a_rState.SetItemsProcessed(zInt64(a_rState.iterations() * c_uIniSections * c_uIniKeysPerSection));
}
} // namespace

BENCHMARK(BM_FileStreamRead)->Arg(4096)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fread)->Arg(4096)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IniGetStringLastKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConfigFileReadIntLastKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FgetsAllLines)->Unit(benchmark::kMicrosecond);
