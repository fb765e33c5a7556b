#include "Kernel/zStrScan.h"

#include "Kernel/zAssert.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

zInt zStrToInt(const char* a_szBuff, bool& a_rbSuccess)
{
    zASSERT_NOT_NULLPTR(a_szBuff);
    a_rbSuccess = false;
    if (a_szBuff == nullptr)
        return 0;
    char* szEnd = nullptr;
    const long lValue = std::strtol(a_szBuff, &szEnd, 10);
    a_rbSuccess = szEnd != a_szBuff;
    if (lValue > INT32_MAX)
        return INT32_MAX;
    if (lValue < INT32_MIN)
        return INT32_MIN;
    return zInt(lValue);
}

zUInt zStrToUInt(const char* a_szBuff, bool& a_rbSuccess)
{
    zASSERT_NOT_NULLPTR(a_szBuff);
    a_rbSuccess = false;
    if (a_szBuff == nullptr)
        return 0;
    errno = 0;
    char* szEnd = nullptr;
    const long long i64Val = std::strtoll(a_szBuff, &szEnd, 10);
    if (errno != 0)
    {
        if (errno == ERANGE)
            zASSERT((i64Val == LLONG_MAX) || (i64Val == LLONG_MIN));
        return 0;
    }
    if (szEnd != a_szBuff && zUInt64(i64Val) <= 0xFFFFFFFFull)
    {
        a_rbSuccess = true;
        return zUInt(i64Val);
    }
    return 0;
}
