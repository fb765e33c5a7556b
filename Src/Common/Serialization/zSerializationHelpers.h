#pragma once

// Helpers the serializers share: errors with printf-style messages, and the
// conversion of wide text to and from the UTF-16 code units the formats store.

#include "Kernel/zCCodeRef.h"
#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zErrorStatus.h"

#include <algorithm>

template <class... t_Args>
zCStatus _zStartErrorPrint(const zCCodeRef& a_rCodeRef, const char* a_szFormat, t_Args... a_tArgs)
{
    zCTString<char> sText;
    sText.Format(a_szFormat, a_tArgs...);
    return _zStartError(a_rCodeRef, sText);
}

template <class... t_Args>
zCStatus _zAddErrorLinePrint(const zCCodeRef& a_rCodeRef, const char* a_szFormat, t_Args... a_tArgs)
{
    zCTString<char> sText;
    sText.Format(a_szFormat, a_tArgs...);
    return _zAddErrorLine(a_rCodeRef, sText);
}

// Wide characters to UTF-16: code points above 0xFFFF become surrogate pairs where
// wchar_t is wider than 16 bits; values that are no code point become U+FFFD.
void _zToUtf16(const wchar_t* a_szText, zUInt a_uLength, zCTVector<zUInt16>& a_rvUnits);

// Collects UTF-16 code units into wide characters, one unit at a time: a high
// surrogate waits for its low one. A lone surrogate is kept as its own value, so
// that any unit sequence comes back as it went.
class zCUtf16Collector
{
public:
    explicit zCUtf16Collector(zCTString<wchar_t>& a_rsOut) : m_rsOut(a_rsOut) {}
    void Add(zUInt16 a_uUnit);
    // Flushes a pending high surrogate.
    void End();

private:
    void _Append(wchar_t a_cChar);

    zCTString<wchar_t>& m_rsOut;
    zUInt16 m_uPendingHigh = 0;
};

// Drops the null entries and every repeat of a pointer, keeping the order of the
// first ones: owners of loaded pointers hold each object once.
template <class T, class t_Allocator, zInt t_iN>
void _zDropNullAndRepeatedPointers(zCTVector<T*, t_Allocator, t_iN>& a_rvpItems)
{
    struct zSEntry
    {
        T* m_pItem;
        zUInt m_uIndex;
    };
    const zUInt uCount = a_rvpItems.GetLength();
    zCTVector<zSEntry> vEntries;
    vEntries.Resize(uCount);
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        vEntries[uIndex] = {a_rvpItems[uIndex], uIndex};
    std::sort(vEntries.GetBuffer(), vEntries.GetBuffer() + uCount,
              [](const zSEntry& a_rA, const zSEntry& a_rB) {
                  return a_rA.m_pItem != a_rB.m_pItem ? std::less<T*>()(a_rA.m_pItem, a_rB.m_pItem)
                                                      : a_rA.m_uIndex < a_rB.m_uIndex;
              });
    zCTVector<bool> vbKeep;
    vbKeep.Resize(uCount);
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        vbKeep[vEntries[uIndex].m_uIndex] = vEntries[uIndex].m_pItem != nullptr &&
                                            (uIndex == 0 || vEntries[uIndex - 1].m_pItem != vEntries[uIndex].m_pItem);
    zUInt uKept = 0;
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        if (vbKeep[uIndex])
            a_rvpItems[uKept++] = a_rvpItems[uIndex];
    a_rvpItems.Resize(uKept);
}
