// The view searches, split and replace, and the owning string's removals and
// replacements, on fuzzed texts against plain reference versions. The searched
// views are built over exactly their characters, without a terminator, so that a
// read beyond a view's length is an overflow the sanitizer reports.

#include "zFuzzSupport.h"

#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"

#include <string>
#include <vector>

namespace
{
constexpr zUInt c_uNone = zCt::uMax;

template <class t_Char>
zUInt _Index(zSizeT a_stFound)
{
    return a_stFound == std::basic_string<t_Char>::npos ? c_uNone : zUInt(a_stFound);
}

template <class t_Char>
t_Char _Lower(t_Char a_cChar)
{
    return (a_cChar >= t_Char('A') && a_cChar <= t_Char('Z')) ? t_Char(a_cChar - 'A' + 'a') : a_cChar;
}

template <class t_Char>
std::basic_string<t_Char> _LowerAll(std::basic_string<t_Char> a_sText)
{
    for (t_Char& rChar : a_sText)
        rChar = _Lower(rChar);
    return a_sText;
}

template <class t_Char>
std::basic_string<t_Char> _ReplaceAll(const std::basic_string<t_Char>& a_sText,
                                      const std::basic_string<t_Char>& a_sFrom, const std::basic_string<t_Char>& a_sTo,
                                      zUInt& a_ruCount)
{
    std::basic_string<t_Char> sResult;
    a_ruCount = 0;
    zSizeT stIndex = 0;
    for (;;)
    {
        const zSizeT stFound = a_sText.find(a_sFrom, stIndex);
        if (stFound == std::basic_string<t_Char>::npos)
            break;
        sResult.append(a_sText, stIndex, stFound - stIndex);
        sResult += a_sTo;
        stIndex = stFound + a_sFrom.size();
        ++a_ruCount;
    }
    sResult.append(a_sText, stIndex, std::basic_string<t_Char>::npos);
    return sResult;
}

template <class t_Char>
std::vector<std::basic_string<t_Char>> _SplitAll(const std::basic_string<t_Char>& a_sText, t_Char a_cSeparator,
                                                 bool a_bKeepEmpty)
{
    std::vector<std::basic_string<t_Char>> vResult;
    zSizeT stStart = 0;
    for (zSizeT stIndex = 0; stIndex <= a_sText.size(); ++stIndex)
    {
        if (stIndex < a_sText.size() && a_sText[stIndex] != a_cSeparator)
            continue;
        if (stIndex > stStart || a_bKeepEmpty)
            vResult.push_back(a_sText.substr(stStart, stIndex - stStart));
        stStart = stIndex + 1;
    }
    return vResult;
}

template <class t_Char>
std::basic_string<t_Char> _Text(const zCTStr<t_Char>& a_rsVal)
{
    return std::basic_string<t_Char>(a_rsVal.GetBuffer(), a_rsVal.GetLength());
}

// The searches and copies of a view over exactly the characters of a_sText.
template <class t_Char>
void _CheckView(const std::basic_string<t_Char>& a_sText, const std::basic_string<t_Char>& a_sNeedle, t_Char a_cChar,
                zUInt a_uOffset, zUInt a_uLength)
{
    using zCStr = zCTStr<t_Char>;
    std::vector<t_Char> vExact(a_sText.begin(), a_sText.end());
    std::vector<t_Char> vNeedle(a_sNeedle.begin(), a_sNeedle.end());
    const zCStr sView = vExact.empty() ? zCStr() : zCStr(vExact.data(), zUInt(vExact.size()), 0, 1);
    const zCStr sNeedle = vNeedle.empty() ? zCStr() : zCStr(vNeedle.data(), zUInt(vNeedle.size()), 0, 1);

    // The character 0 is refused and never found.
    const zSizeT stFirst = a_cChar != 0 ? a_sText.find(a_cChar) : a_sText.npos;
    const zSizeT stLastChar = a_cChar != 0 ? a_sText.rfind(a_cChar) : a_sText.npos;
    zFUZZ_CHECK(sView.FindFirstIndex(a_cChar) == _Index<t_Char>(stFirst));
    zFUZZ_CHECK(sView.FindLastIndex(a_cChar) == _Index<t_Char>(stLastChar));
    zFUZZ_CHECK(_Text(sView.FindFirst(a_cChar)) ==
                (stFirst == a_sText.npos ? std::basic_string<t_Char>() : a_sText.substr(stFirst)));
    zFUZZ_CHECK(sView.EndsWith(a_cChar) == (!a_sText.empty() && a_sText.back() == a_cChar));
    zFUZZ_CHECK(sView.EndsWith(sNeedle) ==
                (a_sNeedle.size() <= a_sText.size() &&
                 a_sText.compare(a_sText.size() - a_sNeedle.size(), a_sNeedle.size(), a_sNeedle) == 0));
    if (!a_sNeedle.empty())
    {
        zFUZZ_CHECK(sView.FindFirstIndex(sNeedle) == _Index<t_Char>(a_sText.find(a_sNeedle)));
        const zSizeT stLast = a_sText.rfind(a_sNeedle);
        zFUZZ_CHECK(_Text(sView.FindLast(sNeedle)) ==
                    (stLast == a_sText.npos ? std::basic_string<t_Char>() : a_sText.substr(stLast)));
        zFUZZ_CHECK(sView.FindFirstIndexInsensitive(sNeedle) ==
                    _Index<t_Char>(_LowerAll(a_sText).find(_LowerAll(a_sNeedle))));
        const t_Char acTo[3] = {t_Char('<'), t_Char('>'), 0};
        zCTString<t_Char> sOut;
        sView.Replace(sNeedle, zCStr(acTo, 2, 1, 1), sOut);
        zUInt uCount = 0;
        zFUZZ_CHECK(_Text(sOut) == _ReplaceAll(a_sText, a_sNeedle, std::basic_string<t_Char>(acTo), uCount));
    }

    // Ranges inside the view, or cut to it after the check.
    zCTString<t_Char> sRange;
    sView.CopyRangeTo(a_uOffset, a_uLength, sRange);
    const zSizeT stOffset = a_uOffset < vExact.size() ? a_uOffset : vExact.size();
    zFUZZ_CHECK(_Text(sRange) == a_sText.substr(stOffset, a_uLength));
    std::vector<t_Char> vBuff(a_uLength % 64 + 1);
    zFUZZ_CHECK(sView.CopyTo(vBuff.data(), zUInt(vBuff.size())) == (vExact.size() < vBuff.size()));
    zFUZZ_CHECK(std::basic_string<t_Char>(vBuff.data()) == a_sText.substr(0, vBuff.size() - 1));

    if (a_cChar != 0)
    {
        for (const bool bKeepEmpty : {false, true})
        {
            zCTVector<zCTString<t_Char>> vsPieces;
            sView.Split(a_cChar, vsPieces, bKeepEmpty);
            const std::vector<std::basic_string<t_Char>> vExpected = _SplitAll(a_sText, a_cChar, bKeepEmpty);
            zFUZZ_CHECK(vsPieces.m_uLength == vExpected.size());
            for (zUInt uIndex = 0; uIndex < vsPieces.m_uLength; ++uIndex)
                zFUZZ_CHECK(_Text(vsPieces.m_atBuff[uIndex]) == vExpected[uIndex]);
        }
    }
}

// The owning string's edits on terminated text without zero characters.
template <class t_Char>
void _CheckString(const std::basic_string<t_Char>& a_sText, const std::basic_string<t_Char>& a_sNeedle, t_Char a_cChar)
{
    using zCStr = zCTStr<t_Char>;
    if (a_cChar == 0)
        return;
    const zCStr sNeedle(a_sNeedle.c_str());
    if (!a_sNeedle.empty())
    {
        zCTString<t_Char> sReplaced{zCStr(a_sText.c_str())};
        zUInt uExpected = 0;
        const std::basic_string<t_Char> sExpected = _ReplaceAll(a_sText, a_sNeedle, a_sNeedle + a_sNeedle, uExpected);
        zFUZZ_CHECK(sReplaced.Replace(sNeedle, zCStr((a_sNeedle + a_sNeedle).c_str())) == uExpected);
        zFUZZ_CHECK(_Text(sReplaced) == sExpected);

        zCTString<t_Char> sRemoved{zCStr(a_sText.c_str())};
        const std::basic_string<t_Char> sWithout = _ReplaceAll(a_sText, a_sNeedle, {}, uExpected);
        zFUZZ_CHECK(sRemoved.RemoveAny(sNeedle) == uExpected);
        zFUZZ_CHECK(_Text(sRemoved) == sWithout);
        zFUZZ_CHECK(zStrLen(sRemoved.GetBuffer()) == sRemoved.GetLength());
    }
    zCTString<t_Char> sChars{zCStr(a_sText.c_str())};
    zUInt uCount = 0;
    std::basic_string<t_Char> sExpected = a_sText;
    for (t_Char& rChar : sExpected)
        if (rChar == a_cChar)
        {
            rChar = t_Char('#');
            ++uCount;
        }
    zFUZZ_CHECK(sChars.Replace(a_cChar, t_Char('#')) == uCount);
    zFUZZ_CHECK(_Text(sChars) == sExpected);
    zFUZZ_CHECK(sChars.RemoveAny(t_Char('#')) >= uCount);
    zFUZZ_CHECK(zStrLen(sChars.GetBuffer()) == sChars.GetLength());
}

template <class t_Char>
void _Check(const zUInt8* a_pData, zSizeT a_stSize)
{
    // Byte 0: the character searched for; bytes 1-2: offset and length of a range;
    // byte 3: the needle's length; then the needle and the text.
    const t_Char cChar = t_Char(a_pData[0]);
    const zUInt uOffset = a_pData[1];
    const zUInt uLength = a_pData[2];
    const zSizeT stNeedle = a_pData[3] % 8;
    const zUInt8* pText = a_pData + 4;
    const zSizeT stText = a_stSize - 4;
    const zSizeT stNeedleLength = stNeedle < stText ? stNeedle : stText;
    // Texts never hold the character 0: views end at their length, not before.
    std::basic_string<t_Char> sNeedle(pText, pText + stNeedleLength);
    std::basic_string<t_Char> sText(pText + stNeedleLength, pText + stText);
    for (std::basic_string<t_Char>* psText : {&sNeedle, &sText})
        for (t_Char& rChar : *psText)
            rChar = rChar == 0 ? t_Char(1) : rChar;
    _CheckView(sText, sNeedle, cChar, uOffset, uLength);
    _CheckString(sText, sNeedle, cChar);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Ranges beyond the view and the character 0 are refused by their checks.
    zFuzzSetUp({"a_uOffsetStart + a_uLength <= rThis._zCStr::m_uLength", "a_cVal != 0"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const zUInt8* a_pData, zSizeT a_stSize)
{
    if (a_stSize < 4)
        return 0;
    _Check<char>(a_pData, a_stSize);
    _Check<wchar_t>(a_pData, a_stSize);
    return 0;
}
