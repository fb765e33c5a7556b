// The source preprocessor on fuzzed sources: directives, expressions, includes
// (cycles, names climbing out of the include folder) and binary garbage never
// crash, loop or read a file outside the include folder.

#include "zFuzzSupport.h"

#include "Files/zCSourcePreprocessor.h"
#include "Kernel/zCFreeAllocator.h"
#include "Kernel/zErrorStatus.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::string g_sSystemFolder;
zCTString<char> g_sIncludeFolder;

void _Write(const std::string& a_sName, const zUInt8* a_pData, zSizeT a_stSize)
{
    FILE* pFile = std::fopen((g_sSystemFolder + a_sName).c_str(), "wb");
    if (pFile == nullptr)
        zFuzzFail("cannot write an input file");
    std::fwrite(a_pData, 1, a_stSize, pFile);
    std::fclose(pFile);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zFuzzSetUp({});
    zCFreeAllocator::InitializeAll();
    zErrorStatus::ThreadInitialize();
    const std::string sFolder = zFuzzMakeTempFolder("zPpFuzz");
    // Outside the include folder: a file that no include may reach.
    FILE* pSecret = std::fopen((sFolder + "secret.h").c_str(), "wb");
    if (pSecret == nullptr)
        zFuzzFail("cannot write the outside file");
    std::fputs("SECRET_CONTENT\n", pSecret);
    std::fclose(pSecret);
    g_sSystemFolder = sFolder + "src/";
    ::mkdir(g_sSystemFolder.c_str(), 0700);
    ::mkdir((g_sSystemFolder + "sub").c_str(), 0700);
    std::string sEngine = g_sSystemFolder;
    for (char& rcChar : sEngine)
        rcChar = rcChar == '/' ? '\\' : rcChar;
    g_sIncludeFolder = zCTString<char>(sEngine.c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const zUInt8* a_pData, zSizeT a_stSize)
{
    // Up to three files split at zero bytes: main.glsl, a.h and sub/b.h, which may
    // include each other (or themselves) and try "../secret.h".
    const zSizeT stFirst = zFuzzTextEnd(a_pData, 0, a_stSize);
    const zSizeT stSecondBegin = stFirst < a_stSize ? stFirst + 1 : stFirst;
    const zSizeT stSecond = zFuzzTextEnd(a_pData, stSecondBegin, a_stSize);
    const zSizeT stThirdBegin = stSecond < a_stSize ? stSecond + 1 : stSecond;
    _Write("main.glsl", a_pData, stFirst);
    _Write("a.h", a_pData + stSecondBegin, stSecond - stSecondBegin);
    _Write("sub/b.h", a_pData + stThirdBegin, a_stSize - stThirdBegin);

    static const char* const c_aszDefines[] = {"-DA=1", "-DB", "-DLEVEL=3", "-DNAME=x+2", "ignored", nullptr};
    zCSourcePreprocessor oPreprocessor;
    zCTString<char> sOutput;
    zCStatus oStatus;
    const bool bConditional = a_stSize % 2 == 0;
    const zCStatus oResult = oPreprocessor.Process(oStatus, zCTStrLiteral<char>("main.glsl"), sOutput,
                                                   &g_sIncludeFolder, 1, c_aszDefines, bConditional);
    zFUZZ_CHECK(oResult.IsSuccess() == oStatus.IsSuccess());
    // The marker in the output must come from the input, not from the outside file.
    if (::memmem(a_pData, a_stSize, "SECRET_CONTENT", 14) == nullptr)
        zFUZZ_CHECK(std::strstr(sOutput.GetBuffer(), "SECRET_CONTENT") == nullptr);
    if (oResult.IsFailure())
        _zSilentError();
    if (!zErrorStatus::IsErrorStackEmpty())
        zFuzzFail("one error per failed run");
    return 0;
}
