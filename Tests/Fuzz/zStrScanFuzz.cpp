// The text-to-value readers and the scanner on fuzzed text: the narrow and the
// wide reader must agree, and the readers must agree with each other.

#include "zFuzzSupport.h"

#include "Kernel/zStrScan.h"

#include <cmath>
#include <cstring>
#include <string>

namespace
{
template <class T>
bool _Same(T a_tA, T a_tB)
{
    if constexpr (std::is_floating_point_v<T>)
        return (std::isnan(a_tA) && std::isnan(a_tB)) || std::memcmp(&a_tA, &a_tB, sizeof(T)) == 0;
    else
        return a_tA == a_tB;
}

// Reads the text with both widths of a reader and checks that they agree.
template <class T>
T _ReadBoth(T (*a_pfNarrow)(const char*, bool&), T (*a_pfWide)(const wchar_t*, bool&), const std::string& a_sText,
            const std::wstring& a_sWide, bool& a_rbSuccess)
{
    const T tNarrow = a_pfNarrow(a_sText.c_str(), a_rbSuccess);
    bool bWideSuccess = !a_rbSuccess;
    const T tWide = a_pfWide(a_sWide.c_str(), bWideSuccess);
    zFUZZ_CHECK(bWideSuccess == a_rbSuccess);
    zFUZZ_CHECK(_Same(tNarrow, tWide));
    return tNarrow;
}

void _Scan(zUInt8 a_u8Format, const std::string& a_sText)
{
    const char* szText = a_sText.c_str();
    int iA = 0, iB = 0;
    unsigned int uA = 0;
    unsigned short u16A = 0;
    long long i64A = 0;
    float fA = 0.0f;
    char acText[16] = {};
    zInt32 iCount = 0;
    switch (a_u8Format % 6)
    {
    case 0:
        iCount = zStrScan(szText, "%d %d", &iA, &iB);
        break;
    case 1:
        iCount = zStrScan(szText, "%hu,%x", &u16A, &uA);
        break;
    case 2:
        iCount = zStrScan(szText, "%15s %n", acText, &iA);
        zFUZZ_CHECK(std::strlen(acText) < sizeof(acText));
        break;
    case 3:
        iCount = zStrScan(szText, "%f %lld", &fA, &i64A);
        break;
    case 4:
        iCount = zStrScan(szText, "%15[a-z0-9]:%*d%i", acText, &iA);
        break;
    default:
        iCount = zStrScan(szText, "%c%c", &acText[0], &acText[1]);
        break;
    }
    zFUZZ_CHECK(iCount >= -1 && iCount <= 2);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zFuzzSetUp({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const zUInt8* a_pData, zSizeT a_stSize)
{
    if (a_stSize == 0)
        return 0;
    // The first byte picks the scanner's format; the text stops at a zero byte.
    const zSizeT stEnd = zFuzzTextEnd(a_pData, 1, a_stSize);
    const std::string sText(a_pData + 1, a_pData + stEnd);
    const std::wstring sWide(a_pData + 1, a_pData + stEnd);

    bool bInt = false, bUInt = false, bInt64 = false, bUInt64 = false, bOther = false;
    const zInt32 iValue = _ReadBoth(&zStrToInt, &zStrToInt, sText, sWide, bInt);
    const zUInt32 uValue = _ReadBoth(&zStrToUInt, &zStrToUInt, sText, sWide, bUInt);
    const zInt64 i64Value = _ReadBoth(&zStrToInt64, &zStrToInt64, sText, sWide, bInt64);
    const zUInt64 u64Value = _ReadBoth(&zStrToUInt64, &zStrToUInt64, sText, sWide, bUInt64);
    _ReadBoth(&zStrToFloat, &zStrToFloat, sText, sWide, bOther);
    _ReadBoth(&zStrToPtr, &zStrToPtr, sText, sWide, bOther);
    _ReadBoth(&zStrToUShort, &zStrToUShort, sText, sWide, bOther);
    _ReadBoth(&zStrHexToUInt, &zStrHexToUInt, sText, sWide, bOther);

    // Whatever reads as an unsigned 32-bit value reads the same as a wider one.
    zFUZZ_CHECK(bInt == bUInt64);
    if (bUInt)
    {
        zFUZZ_CHECK(bInt64 && i64Value == zInt64(uValue));
        zFUZZ_CHECK(u64Value == uValue);
    }
    else
    {
        zFUZZ_CHECK(uValue == 0);
    }
    if (bInt64 && i64Value >= INT32_MIN && i64Value <= INT32_MAX)
        zFUZZ_CHECK(iValue == i64Value);

    _Scan(a_pData[0], sText);
    return 0;
}
