#pragma once

// A zero-terminated C string, never null: an empty text points at the shared
// empty buffer of its character type. Its operations run to the terminator; a
// wrapper returned by a search points into the searched text and lives as long as
// that text.

#include "Kernel/zStrScan.h"
#include "Kernel/zString.h"

template <class t_Char>
class zCTStr;

template <class t_Char>
class zCTSz
{
public:
    constexpr zCTSz() : m_szBuffer(zGetEmptyBuffer<t_Char>()) {}
    zCTSz(const t_Char* a_szVal) : m_szBuffer(_Normalize(a_szVal)) {}

    bool IsEmpty() const { return m_szBuffer[0] == 0; }
    bool IsNotEmpty() const { return m_szBuffer[0] != 0; }
    constexpr const t_Char* GetBuffer() const { return m_szBuffer; }
    const t_Char* c_str() const { return m_szBuffer; }
    operator const t_Char*() const { return m_szBuffer; }

    // An index or offset at or beyond the terminator fails its check and reads 0 or
    // gives the empty wrapper.
    t_Char operator[](zUInt a_uIndex) const
    {
        zASSERT(a_uIndex < zStrLen(m_szBuffer));
        return a_uIndex < zStrLen(m_szBuffer) ? m_szBuffer[a_uIndex] : t_Char(0);
    }
    zCTSz operator+(zUInt a_uOffset) const
    {
        zASSERT(a_uOffset < zStrLen(m_szBuffer));
        return a_uOffset < zStrLen(m_szBuffer) ? zCTSz(m_szBuffer + a_uOffset) : zCTSz();
    }

    bool operator==(const zCTSz& a_rVal) const { return zStrCmp(m_szBuffer, a_rVal.m_szBuffer) == 0; }
    bool operator==(const t_Char* a_szVal) const { return zStrCmp(m_szBuffer, a_szVal) == 0; }
    bool operator!=(const zCTSz& a_rVal) const { return !(*this == a_rVal); }
    bool operator!=(const t_Char* a_szVal) const { return !(*this == a_szVal); }
    bool operator<(const zCTSz& a_rVal) const { return zStrCmp(m_szBuffer, a_rVal.m_szBuffer) < 0; }

    int Compare(const zCTSz& a_rVal) const { return zStrCmp(m_szBuffer, a_rVal.m_szBuffer); }
    int Compare(const t_Char* a_szVal) const { return zStrCmp(m_szBuffer, a_szVal); }
    int CompareInsensitive(const zCTSz& a_rVal) const { return zStrICmp(m_szBuffer, a_rVal.m_szBuffer); }
    int CompareInsensitive(const t_Char* a_szVal) const { return zStrICmp(m_szBuffer, a_szVal); }
    bool IsEqualN(const t_Char* a_szVal, zUInt a_uCount) const { return zStrNCmp(m_szBuffer, a_szVal, a_uCount) == 0; }

    bool StartsWith(const zCTStr<t_Char>& a_sVal) const
    {
        return zStrNCmp(m_szBuffer, a_sVal.GetBuffer(), a_sVal.GetLength()) == 0;
    }
    bool StartsWith(const t_Char* a_szVal) const { return zStrNCmp(m_szBuffer, a_szVal, zStrLen(a_szVal)) == 0; }
    bool StartsWithInsensitive(const zCTStr<t_Char>& a_sVal) const
    {
        return zStrNICmp(m_szBuffer, a_sVal.GetBuffer(), a_sVal.GetLength()) == 0;
    }
    bool StartsWithInsensitive(const t_Char* a_szVal) const
    {
        return zStrNICmp(m_szBuffer, a_szVal, zStrLen(a_szVal)) == 0;
    }
    // The first character against a_cVal, both lower-cased; an empty text compares
    // its terminator.
    bool StartsWithInsensitive(t_Char a_cVal) const
    {
        zASSERT(a_cVal != 0);
        return _zString::ToLowerAscii(m_szBuffer[0]) == _zString::ToLowerAscii(a_cVal);
    }

    zCTSz FindFirst(t_Char a_cVal) const
    {
        zASSERT(a_cVal != 0);
        const t_Char* szFound = a_cVal != 0 ? zStrChr(m_szBuffer, a_cVal) : nullptr;
        return szFound != nullptr ? zCTSz(szFound) : zCTSz();
    }

    bool Contains(const t_Char* a_szVal) const
    {
        zASSERT_NOT_NULL(a_szVal);
        return a_szVal != nullptr && zStrStr(m_szBuffer, a_szVal) != nullptr;
    }
    bool Contains(t_Char a_cVal) const
    {
        zASSERT(a_cVal != 0);
        return zStrChr(m_szBuffer, a_cVal) != nullptr;
    }
    bool ContainsInsensitive(t_Char a_cVal) const { return zStrIChr(m_szBuffer, a_cVal) != nullptr; }
    bool ContainsInsensitive(const t_Char* a_szVal) const
    {
        zASSERT_NOT_NULL(a_szVal);
        return zStrIStr(m_szBuffer, a_szVal) != nullptr;
    }

    // Every word of a_szWords (separated by blanks) found, case folded; true for no
    // word at all.
    bool ContainsAllWordsInsensitive(const t_Char* a_szWords) const
    {
        if (a_szWords == nullptr) [[unlikely]]
            return true;
        const t_Char* szWord = a_szWords;
        for (;;)
        {
            // A blank or the terminator: the value with bit 5 cleared is 0.
            zUInt uLength = 0;
            while ((_zString::Unsigned(szWord[uLength]) & ~zUInt32(0x20)) != 0)
                ++uLength;
            if (uLength > 0 && zStrNIStr(m_szBuffer, szWord, uLength) == nullptr)
                return false;
            if (szWord[uLength] == 0)
                return true;
            szWord += uLength + 1;
        }
    }

    // True when every character is a_cVal (and for the empty text).
    bool ContainsOnly(t_Char a_cVal) const
    {
        zASSERT(a_cVal != 0);
        for (const t_Char* szChar = m_szBuffer; *szChar != 0; ++szChar)
            if (*szChar != a_cVal)
                return false;
        return true;
    }

    bool IsLatinPrintable() const { return FindFirstNonLatinPrintable() == zCt::uMax; }
    // The index of the first character outside 0x20-0x7E, 0xFFFFFFFF when none.
    zUInt FindFirstNonLatinPrintable() const
    {
        zUInt uIndex = 0;
        while (zChrIsPrintable(m_szBuffer[uIndex]))
            ++uIndex;
        return m_szBuffer[uIndex] != 0 ? uIndex : zCt::uMax;
    }

    // The text as a list of tokens separated by a_cSeparator: the wrapper at the
    // first token equal to a_szVal (it runs on to the end of the text), else empty.
    zCTSz FindFirstSplitEqual(const t_Char* a_szVal, t_Char a_cSeparator) const
    {
        zASSERT_NOT_NULLPTR(a_szVal);
        zASSERT(a_cSeparator != 0);
        if (a_szVal == nullptr || a_cSeparator == 0) [[unlikely]]
            return zCTSz();
        for (const t_Char* szToken = m_szBuffer;;)
        {
            const t_Char* szSeparator = zStrChr(szToken, a_cSeparator);
            if (szSeparator == nullptr)
                return zStrCmp(szToken, a_szVal) == 0 ? zCTSz(szToken) : zCTSz();
            const zUInt uLength = zUInt(szSeparator - szToken);
            if (zStrNCmp(szToken, a_szVal, uLength) == 0 && a_szVal[uLength] == 0)
                return zCTSz(szToken);
            szToken = szSeparator + 1;
        }
    }

    // scanf-style: the number of fields assigned (-1 for an empty text).
    zInt32 Scan(const t_Char* a_szFormat, ...) const
    {
        va_list oArgs;
        va_start(oArgs, a_szFormat);
        const zInt32 iCount = zStrScanArgs(m_szBuffer, a_szFormat, oArgs);
        va_end(oArgs);
        return iCount;
    }
    // The readers of zStrScan.h; the forms without a flag check that the text was
    // read and return the value read all the same.
    zInt32 ScanInt(bool& a_rbSuccess) const { return zStrToInt(m_szBuffer, a_rbSuccess); }
    zUInt32 ScanUInt(bool& a_rbSuccess) const { return zStrToUInt(m_szBuffer, a_rbSuccess); }
    float ScanFloat(bool& a_rbSuccess) const { return zStrToFloat(m_szBuffer, a_rbSuccess); }
    void* ScanPtr(bool& a_rbSuccess) const { return zStrToPtr(m_szBuffer, a_rbSuccess); }
    // "%x": 0 unless exactly one field is read.
    zUInt32 ScanHexaUInt(bool& a_rbSuccess) const
    {
        zUInt32 u32Value = 0;
        a_rbSuccess = Scan(_HexaFormat(), &u32Value) == 1;
        return a_rbSuccess ? u32Value : 0;
    }
    zInt32 ScanHexaInt(bool& a_rbSuccess) const { return zInt32(ScanHexaUInt(a_rbSuccess)); }
    zInt32 ScanInt() const { return _Checked(&zCTSz::ScanInt); }
    zUInt32 ScanUInt() const { return _Checked(&zCTSz::ScanUInt); }
    float ScanFloat() const { return _Checked(&zCTSz::ScanFloat); }
    void* ScanPtr() const { return _Checked(&zCTSz::ScanPtr); }
    zUInt32 ScanHexaUInt() const { return _Checked(&zCTSz::ScanHexaUInt); }
    zInt32 ScanHexaInt() const { return _Checked(&zCTSz::ScanHexaInt); }

protected:
    // A null pointer (let through by a failed check) reads as the empty text.
    static constexpr const t_Char* _Normalize(const t_Char* a_szVal)
    {
        return (a_szVal == nullptr || a_szVal[0] == 0) ? zGetEmptyBuffer<t_Char>() : a_szVal;
    }
    constexpr explicit zCTSz(const t_Char* a_szVal, int) : m_szBuffer(a_szVal) {}

    const t_Char* m_szBuffer;

private:
    static constexpr const t_Char* _HexaFormat()
    {
        if constexpr (sizeof(t_Char) == 1)
            return "%x";
        else
            return L"%x";
    }
    template <class T>
    T _Checked(T (zCTSz::*a_pfScan)(bool&) const) const
    {
        bool bSuccess = false;
        const T tValue = (this->*a_pfScan)(bSuccess);
        zASSERT(bSuccess);
        return tValue;
    }
};
