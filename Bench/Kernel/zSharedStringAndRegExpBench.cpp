// Shared strings against reference-counted standard strings and a string-keyed
// map; the regular-expression front, compiled once and per call, against
// std::regex; and the French typography fix of a sentence.

#include "Kernel/zCLocalPolicy.h"
#include "Kernel/zCRegExp.h"
#include "Kernel/zCTSharedString.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <regex>
#include <string>
#include <unordered_map>

namespace
{
constexpr char c_acText[] = "Characters\\Hero\\Hero.level.ot";

// A literal costs one fixed-size block and no copy.
void BM_SharedStringOfLiteral(benchmark::State& a_rState)
{
    for (auto _ : a_rState)
    {
        const zCTSharedString<char> sShared{zCTStrLiteral<char>(c_acText)};
        benchmark::DoNotOptimize(sShared.GetBuffer());
    }
}

void BM_SharedStringCopied(benchmark::State& a_rState)
{
    const zCTString<char> sSource(static_cast<const char*>(c_acText));
    for (auto _ : a_rState)
    {
        const zCTSharedString<char> sShared(sSource);
        benchmark::DoNotOptimize(sShared.GetBuffer());
    }
}

void BM_StdMakeSharedString(benchmark::State& a_rState)
{
    const std::string sSource(c_acText);
    for (auto _ : a_rState)
    {
        const std::shared_ptr<const std::string> pShared = std::make_shared<const std::string>(sSource);
        benchmark::DoNotOptimize(pShared->data());
    }
}

// A further string of a text already shared: a key lookup and a count.
void BM_SharedStringOfSharedText(benchmark::State& a_rState)
{
    const zCTString<char> sSource(static_cast<const char*>(c_acText));
    const zCTSharedString<char> sFirst(sSource);
    for (auto _ : a_rState)
    {
        const zCTSharedString<char> sShared(sSource);
        benchmark::DoNotOptimize(sShared.GetData());
    }
}

void BM_StdMapOfSharedText(benchmark::State& a_rState)
{
    std::unordered_map<std::string, int> mapCounts;
    const std::string sSource(c_acText);
    mapCounts[sSource] = 1;
    for (auto _ : a_rState)
    {
        int& riCount = mapCounts[sSource];
        benchmark::DoNotOptimize(++riCount);
        --riCount;
    }
}

constexpr char c_acPattern[] = "[A-Za-z]+\\\\[A-Za-z]+\\\\[A-Za-z]+\\.(level|mat)\\.ot";

void BM_RegExpMatchCompiled(benchmark::State& a_rState)
{
    zCRegExp oRegExp(c_acPattern);
    for (auto _ : a_rState)
        benchmark::DoNotOptimize(oRegExp.Match(c_acText));
}

void BM_RegExpMatchOneShot(benchmark::State& a_rState)
{
    for (auto _ : a_rState)
        benchmark::DoNotOptimize(zRegExpMatch(c_acPattern, c_acText));
}

void BM_StdRegexMatchCompiled(benchmark::State& a_rState)
{
    const std::regex oRegex(c_acPattern, std::regex::extended);
    for (auto _ : a_rState)
        benchmark::DoNotOptimize(std::regex_search(c_acText, oRegex, std::regex_constants::match_continuous));
}

void BM_StdRegexMatchOneShot(benchmark::State& a_rState)
{
    for (auto _ : a_rState)
    {
        const std::regex oRegex(c_acPattern, std::regex::extended);
        benchmark::DoNotOptimize(std::regex_search(c_acText, oRegex, std::regex_constants::match_continuous));
    }
}

// Nothing to change: the cost of the checks alone (the fixes log each change).
void BM_FixTextFrench(benchmark::State& a_rState)
{
    zCLocalPolicy::InitializeLanguagePolicies();
    const zCLocalPolicy& rPolicy = zCLocalPolicy::GetLanguagePolicy(zSLanguage::French);
    const zCTString<wchar_t> sSource(
        L"Vraiment\u202F? Il a dit\u202F: \u00AB\u202Foui\u202F\u00BB, puis il est parti\u2026");
    for (auto _ : a_rState)
    {
        zCTString<wchar_t> sText(sSource);
        rPolicy.FixText(sText);
        benchmark::DoNotOptimize(sText.GetBuffer());
    }
    a_rState.SetItemsProcessed(a_rState.iterations() * zInt64(sSource.GetLength()));
}
} // namespace

BENCHMARK(BM_SharedStringOfLiteral);
BENCHMARK(BM_SharedStringCopied);
BENCHMARK(BM_StdMakeSharedString);
BENCHMARK(BM_SharedStringOfSharedText);
BENCHMARK(BM_StdMapOfSharedText);
BENCHMARK(BM_RegExpMatchCompiled);
BENCHMARK(BM_RegExpMatchOneShot);
BENCHMARK(BM_StdRegexMatchCompiled);
BENCHMARK(BM_StdRegexMatchOneShot);
BENCHMARK(BM_FixTextFrench);
