#include "zFuzzSupport.h"

#include "Kernel/zAssert.h"
#include "Kernel/zLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
std::vector<const char*> g_vAccepted;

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

void zFuzzFail(const char* a_szWhat)
{
    std::fprintf(stderr, "Broken property: %s\n", a_szWhat);
    std::abort();
}
