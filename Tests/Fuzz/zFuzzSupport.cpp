#include "zFuzzSupport.h"

#include "Kernel/zAssert.h"
#include "Kernel/zLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace
{
std::vector<const char*> g_vAccepted;
std::vector<std::string> g_vTempFolders;

void _RemoveTempFolders()
{
    for (const std::string& rsFolder : g_vTempFolders)
    {
        std::error_code oError;
        std::filesystem::remove_all(rsFolder, oError);
    }
}

bool _Failure(const zCAssertParam& a_rParam)
{
    for (const char* szAccepted : g_vAccepted)
        if (std::strcmp(szAccepted, a_rParam.m_szWritten) == 0)
            return true;
    std::fprintf(stderr, "Unexpected assertion: %s (%s) at %s:%u\n", a_rParam.m_szWritten, a_rParam.m_szExpanded,
                 a_rParam.m_oCodeRef.GetFile(), unsigned(a_rParam.m_oCodeRef.GetLine()));
    std::abort();
}
} // namespace

void zFuzzSetUp(std::initializer_list<const char*> a_lsAccepted)
{
    g_vAccepted.assign(a_lsAccepted.begin(), a_lsAccepted.end());
    zAssertion::SetFailureFunction(&_Failure);
    // Message boxes and encoding errors would only slow the run down.
    zLog::SetEnabled(false);
}

zSizeT zFuzzTextEnd(const zUInt8* a_pData, zSizeT a_stBegin, zSizeT a_stSize)
{
    zSizeT stEnd = a_stBegin;
    while (stEnd < a_stSize && a_pData[stEnd] != 0)
        ++stEnd;
    return stEnd;
}

std::string zFuzzMakeTempFolder(const char* a_szPrefix)
{
    const char* szTemp = std::getenv("TMPDIR");
    std::string sFolder =
        std::string(szTemp != nullptr && szTemp[0] == '/' ? szTemp : "/tmp") + "/" + a_szPrefix + ".XXXXXX";
    if (::mkdtemp(sFolder.data()) == nullptr)
        zFuzzFail("no temporary folder");
    // libFuzzer ends a run through exit: the folders go then.
    if (g_vTempFolders.empty())
        std::atexit(&_RemoveTempFolders);
    g_vTempFolders.push_back(sFolder);
    return sFolder + "/";
}

void zFuzzFail(const char* a_szWhat)
{
    std::fprintf(stderr, "Broken property: %s\n", a_szWhat);
    std::abort();
}
