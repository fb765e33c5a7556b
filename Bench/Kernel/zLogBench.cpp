// The log: a line that no outputter takes costs a few byte tests; a formatted
// line to the text-file outputter against fprintf of the same line to a file.

#include "Kernel/zLog.h"
#include "Kernel/zLogOutputters.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace
{
const std::string& _TempPath(const char* a_szName)
{
    static const std::string s_sPath = std::string("/tmp/zLogBench_") + std::to_string(getpid()) + "_" + a_szName;
    return s_sPath;
}

void BM_LogFilteredLevel(benchmark::State& a_rState)
{
    // The text-file outputter takes Info and up: a Debug line reaches nobody.
    zCTextFileLogOutputter oText(zCTStr<char>(_TempPath("filtered").c_str()));
    zLog::RegisterOutputter(oText);
    zUInt uValue = 0;
    for (auto _ : a_rState)
    {
        zLOG_DEBUG("Frame {0} took {1} ms", uValue, 16.6f);
        benchmark::DoNotOptimize(++uValue);
    }
    zLog::UnregisterOutputter(oText);
    std::remove(_TempPath("filtered").c_str());
}
BENCHMARK(BM_LogFilteredLevel);

void BM_LogToTextFile(benchmark::State& a_rState)
{
    const std::string& sPath = _TempPath("engine.txt");
    zCTextFileLogOutputter oText(zCTStr<char>(sPath.c_str()));
    zLog::RegisterOutputter(oText);
    zUInt uValue = 0;
    for (auto _ : a_rState)
        zLOG_INFO("Frame {0} took {1} ms", ++uValue, 16.5f);
    zLog::UnregisterOutputter(oText);
    std::remove(sPath.c_str());
}
BENCHMARK(BM_LogToTextFile);

// The same line with the same file handling: open, append, close per line.
void BM_FprintfToTextFile(benchmark::State& a_rState)
{
    const std::string& sPath = _TempPath("fprintf.txt");
    unsigned uValue = 0;
    for (auto _ : a_rState)
    {
        FILE* pFile = std::fopen(sPath.c_str(), "at");
        std::fprintf(pFile, "%s | %s%u%s%g%s\n", "INFO    ", "Frame ", ++uValue, " took ", 16.5, " ms");
        std::fclose(pFile);
    }
    std::remove(sPath.c_str());
}
BENCHMARK(BM_FprintfToTextFile);

// fprintf to a file kept open, the cheapest form of the same line.
void BM_FprintfToOpenFile(benchmark::State& a_rState)
{
    const std::string& sPath = _TempPath("open.txt");
    FILE* pFile = std::fopen(sPath.c_str(), "wt");
    unsigned uValue = 0;
    for (auto _ : a_rState)
        std::fprintf(pFile, "%s | %s%u%s%g%s\n", "INFO    ", "Frame ", ++uValue, " took ", 16.5, " ms");
    std::fclose(pFile);
    std::remove(sPath.c_str());
}
BENCHMARK(BM_FprintfToOpenFile);
} // namespace
