// The C-string functions on fuzzed bytes: Base64 decoding of any text into a
// buffer of exactly the announced size, the Base64 round trip, the bounded copy
// into a buffer of exactly its maximum plus one, the case-insensitive searches
// against a plain reference, and the block-wise length.

#include "zFuzzSupport.h"

#include "Kernel/zString.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
char _Lower(char a_cChar)
{
    return (a_cChar >= 'A' && a_cChar <= 'Z') ? char(a_cChar - 'A' + 'a') : a_cChar;
}

// The first position where the first a_uMax characters of the needle occur,
// folded, or -1; an empty needle is never found.
zSizeT _ReferenceNIStr(const std::string& a_sText, const std::string& a_sNeedle, zUInt a_uMax)
{
    const zSizeT stLength = a_sNeedle.size() < a_uMax ? a_sNeedle.size() : a_uMax;
    if (stLength == 0 || a_uMax == 0)
        return std::string::npos;
    for (zSizeT stStart = 0; stStart + stLength <= a_sText.size(); ++stStart)
    {
        zSizeT stIndex = 0;
        while (stIndex < stLength && _Lower(a_sText[stStart + stIndex]) == _Lower(a_sNeedle[stIndex]))
            ++stIndex;
        if (stIndex == stLength)
            return stStart;
    }
    return std::string::npos;
}

void _CheckBase64(const zUInt8* a_pData, zSizeT a_stSize)
{
    // Any text decodes into exactly the announced count.
    std::vector<char> vText(a_pData, a_pData + a_stSize);
    const zUInt64 u64Size = zBase64DecodedSize(vText.data(), vText.size());
    std::vector<zUInt8> vDecoded(u64Size);
    zUInt64 u64Count = 0;
    zBase64Decode(vText.data(), vText.size(), vDecoded.data(), u64Count);
    zFUZZ_CHECK(u64Count == u64Size);
    zFUZZ_CHECK(u64Size <= vText.size() / 4 * 3);

    // Any bytes encode into exactly the announced count and decode back.
    std::vector<char> vEncoded(zBase64EncodedSize(a_stSize));
    zBase64Encode(a_pData, a_stSize, vEncoded.data(), u64Count);
    zFUZZ_CHECK(u64Count == vEncoded.size());
    std::vector<zUInt8> vRoundTrip(zBase64DecodedSize(vEncoded.data(), vEncoded.size()));
    zBase64Decode(vEncoded.data(), vEncoded.size(), vRoundTrip.data(), u64Count);
    zFUZZ_CHECK(u64Count == a_stSize);
    zFUZZ_CHECK(std::memcmp(vRoundTrip.data(), a_pData, a_stSize) == 0);
}

void _CheckCStrings(const zUInt8* a_pData, zSizeT a_stSize)
{
    // Byte 0: the maximum count; then a needle up to a zero byte, then the text.
    const zUInt uMax = a_pData[0] % 16;
    const zSizeT stNeedleEnd = zFuzzTextEnd(a_pData, 1, a_stSize);
    const std::string sNeedle(a_pData + 1, a_pData + stNeedleEnd);
    const zSizeT stTextBegin = stNeedleEnd < a_stSize ? stNeedleEnd + 1 : a_stSize;
    const std::string sText(a_pData + stTextBegin, a_pData + zFuzzTextEnd(a_pData, stTextBegin, a_stSize));

    std::vector<char> vDest(uMax + 1);
    zStrNCpy(vDest.data(), sText.c_str(), uMax);
    zFUZZ_CHECK(std::string(vDest.data()) == sText.substr(0, uMax));
    // A source without a terminator within reach is read only up to the maximum.
    std::vector<char> vExact(sText.begin(), sText.end());
    if (!vExact.empty() && vExact.size() >= uMax)
    {
        zStrNCpy(vDest.data(), vExact.data(), uMax);
        zFUZZ_CHECK(std::string(vDest.data()) == sText.substr(0, uMax));
    }

    const zSizeT stFound = _ReferenceNIStr(sText, sNeedle, uMax);
    const char* szFound = zStrNIStr(sText.c_str(), sNeedle.c_str(), uMax);
    zFUZZ_CHECK((szFound == nullptr ? std::string::npos : zSizeT(szFound - sText.c_str())) == stFound);
    const zSizeT stFoundAll = _ReferenceNIStr(sText, sNeedle, zCt::uMax);
    const char* szFoundAll = zStrIStr(sText.c_str(), sNeedle.c_str());
    zFUZZ_CHECK((szFoundAll == nullptr ? std::string::npos : zSizeT(szFoundAll - sText.c_str())) == stFoundAll);
    const std::wstring sWideText(sText.begin(), sText.end());
    const std::wstring sWideNeedle(sNeedle.begin(), sNeedle.end());
    const wchar_t* szWideFound = zStrIStr(sWideText.c_str(), sWideNeedle.c_str());
    zFUZZ_CHECK((szWideFound == nullptr ? std::string::npos : zSizeT(szWideFound - sWideText.c_str())) == stFoundAll);

    const char* szEnd = zStrEndsWith(sText.c_str(), sNeedle.c_str());
    const bool bEnds =
        sNeedle.size() <= sText.size() && sText.compare(sText.size() - sNeedle.size(), sNeedle.size(), sNeedle) == 0;
    zFUZZ_CHECK(bEnds ? szEnd == sText.c_str() + sText.size() - sNeedle.size() : szEnd == nullptr);
    zFUZZ_CHECK(zStrFastLen(sText.c_str()) == sText.size());
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A maximum of 0 is refused by its check, and finds nothing.
    zFuzzSetUp({"a_uMax > 0"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const zUInt8* a_pData, zSizeT a_stSize)
{
    if (a_stSize == 0)
        return 0;
    _CheckBase64(a_pData, a_stSize);
    _CheckCStrings(a_pData, a_stSize);
    return 0;
}
