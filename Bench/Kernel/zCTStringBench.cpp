// The owning string against std::string: appending characters and short texts to
// a new string, and assigning a literal and a non-literal text to a string that
// already holds a block. std::string keeps up to 15 characters inside the object,
// where the owning string's first block of 15 is on the heap: texts that short
// cost it one allocation more.

#include "Kernel/zCTString.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
constexpr char c_acWord[] = "word, ";
constexpr char c_acLiteral[] = "a literal of thirty-two chars...";

void BM_zCTString_AppendChars(benchmark::State& a_rState)
{
    const zUInt uCount = zUInt(a_rState.range(0));
    for (auto _ : a_rState)
    {
        zCString sString;
        for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
            sString += char('a' + (uIndex & 15));
        benchmark::DoNotOptimize(sString.GetBuffer());
    }
}
void BM_StdString_AppendChars(benchmark::State& a_rState)
{
    const zUInt uCount = zUInt(a_rState.range(0));
    for (auto _ : a_rState)
    {
        std::string sString;
        for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
            sString += char('a' + (uIndex & 15));
        benchmark::DoNotOptimize(sString.data());
    }
}

void BM_zCTString_AppendTexts(benchmark::State& a_rState)
{
    const zUInt uCount = zUInt(a_rState.range(0));
    const std::string sWord(c_acWord);
    const zCTStr<char> sView(sWord.c_str(), zUInt(sWord.size()));
    for (auto _ : a_rState)
    {
        zCString sString;
        for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
            sString += sView;
        benchmark::DoNotOptimize(sString.GetBuffer());
    }
}
void BM_StdString_AppendTexts(benchmark::State& a_rState)
{
    const zUInt uCount = zUInt(a_rState.range(0));
    const std::string sWord(c_acWord);
    for (auto _ : a_rState)
    {
        std::string sString;
        for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
            sString += sWord;
        benchmark::DoNotOptimize(sString.data());
    }
}

// A literal assigned again and again: referenced by the owning string, copied by
// std::string.
void BM_zCTString_AssignLiteral(benchmark::State& a_rState)
{
    zCString sString;
    for (auto _ : a_rState)
    {
        sString = c_acLiteral;
        benchmark::DoNotOptimize(sString.GetBuffer());
        benchmark::ClobberMemory();
    }
}
void BM_StdString_AssignLiteral(benchmark::State& a_rState)
{
    std::string sString;
    for (auto _ : a_rState)
    {
        sString = c_acLiteral;
        benchmark::DoNotOptimize(sString.data());
        benchmark::ClobberMemory();
    }
}

void BM_zCTString_AssignText(benchmark::State& a_rState)
{
    const std::string sText(zSizeT(a_rState.range(0)), 't');
    const zCTStr<char> sView(sText.c_str(), zUInt(sText.size()));
    zCString sString;
    sString.PredictLength(zUInt(sText.size()));
    for (auto _ : a_rState)
    {
        sString = sView;
        benchmark::DoNotOptimize(sString.GetBuffer());
        benchmark::ClobberMemory();
    }
}
void BM_StdString_AssignText(benchmark::State& a_rState)
{
    const std::string sText(zSizeT(a_rState.range(0)), 't');
    std::string sString;
    sString.reserve(sText.size());
    for (auto _ : a_rState)
    {
        sString.assign(sText.data(), sText.size());
        benchmark::DoNotOptimize(sString.data());
        benchmark::ClobberMemory();
    }
}

// A new string built from a non-literal text, as a copy into a fresh name does.
void BM_zCTString_ConstructText(benchmark::State& a_rState)
{
    const std::string sText(zSizeT(a_rState.range(0)), 't');
    const zCTStr<char> sView(sText.c_str(), zUInt(sText.size()));
    for (auto _ : a_rState)
    {
        zCString sString(sView);
        benchmark::DoNotOptimize(sString.GetBuffer());
    }
}
void BM_StdString_ConstructText(benchmark::State& a_rState)
{
    const std::string sText(zSizeT(a_rState.range(0)), 't');
    for (auto _ : a_rState)
    {
        std::string sString(sText.data(), sText.size());
        benchmark::DoNotOptimize(sString.data());
    }
}
} // namespace

BENCHMARK(BM_zCTString_AppendChars)->Arg(15)->Arg(64)->Arg(1024);
BENCHMARK(BM_StdString_AppendChars)->Arg(15)->Arg(64)->Arg(1024);
BENCHMARK(BM_zCTString_AppendTexts)->Arg(2)->Arg(16)->Arg(256);
BENCHMARK(BM_StdString_AppendTexts)->Arg(2)->Arg(16)->Arg(256);
BENCHMARK(BM_zCTString_AssignLiteral);
BENCHMARK(BM_StdString_AssignLiteral);
BENCHMARK(BM_zCTString_AssignText)->Arg(8)->Arg(64)->Arg(1024);
BENCHMARK(BM_StdString_AssignText)->Arg(8)->Arg(64)->Arg(1024);
BENCHMARK(BM_zCTString_ConstructText)->Arg(8)->Arg(64);
BENCHMARK(BM_StdString_ConstructText)->Arg(8)->Arg(64);
