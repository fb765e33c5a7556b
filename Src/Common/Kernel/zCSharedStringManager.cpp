#include "Kernel/zCSharedStringManager.h"

#include "Kernel/zCBasicAllocator.h"
#include "Kernel/zMemory.h"

#include <new>

namespace
{
// Empty trees built at compile time: usable before any constructor runs.
constinit zCSharedStringManager::zCMap g_mapSharedStrings;
constinit zCSharedStringManager::zCMap g_mapSharedWideStrings;

bool _HasText(const zCSharedStringData& a_rData, const void* a_pChars, zUInt32 a_uLength, zUInt32 a_uCharSize)
{
    return a_rData.m_uLength == a_uLength && zMemEq(a_rData.m_pText, a_pChars, zSizeT(a_uLength) * zSizeT(a_uCharSize));
}
} // namespace

zCSharedStringManager::zCMap& zCSharedStringManager::_GetMap(zUInt32 a_uCharSize)
{
    return a_uCharSize == 1 ? g_mapSharedStrings : g_mapSharedWideStrings;
}

zCSharedStringData& zCSharedStringManager::_NewData(zUInt64 a_u64Key, const void* a_pChars, zUInt32 a_uLength,
                                                    bool a_bConst, zUInt32 a_uCharSize)
{
    const zUInt64 u64CopySize = (zUInt64(a_uLength) + 1) * a_uCharSize;
    const zUInt64 u64Size = sizeof(zCSharedStringData) + (a_bConst ? 0 : u64CopySize);
    zCSharedStringData* pData = ::new (zCBasicAllocator::Allocate(zSizeT(u64Size), 8)) zCSharedStringData();
    pData->m_tKey = a_u64Key;
    pData->m_uLength = a_uLength;
    pData->m_u64Size = u64Size;
    if (a_bConst)
    {
        pData->m_pText = a_pChars;
    }
    else
    {
        // The text behind the fixed part, then a terminator of its own: a view need
        // not end on one.
        zUInt8* pu8Copy = reinterpret_cast<zUInt8*>(pData + 1);
        const zSizeT stTextSize = zSizeT(a_uLength) * a_uCharSize;
        zMemCopy(pu8Copy, zSizeT(u64CopySize), a_pChars, stTextSize);
        zMemZero(pu8Copy + stTextSize, a_uCharSize);
        pData->m_pText = pu8Copy;
    }
    return *pData;
}

zCSharedStringData& zCSharedStringManager::GetData(zUInt64 a_u64Key, const void* a_pChars, zUInt32 a_uLength,
                                                   bool a_bConst, zUInt32 a_uCharSize)
{
    zCMap& rMap = _GetMap(a_uCharSize);
    zCSharedStringData* pData = rMap.Find(a_u64Key);
    if (pData == nullptr)
    {
        pData = &_NewData(a_u64Key, a_pChars, a_uLength, a_bConst, a_uCharSize);
        rMap.Insert(*pData);
    }
    else if (!_HasText(*pData, a_pChars, a_uLength, a_uCharSize)) [[unlikely]]
    {
        // Another text holds the key: never show it in place of this one.
        pData = &_NewData(a_u64Key, a_pChars, a_uLength, a_bConst, a_uCharSize);
    }
    AddRef(*pData);
    return *pData;
}

void zCSharedStringManager::Release(zCSharedStringData& a_rData)
{
    if (--a_rData.m_uRefCount == 0)
        DeleteData(a_rData);
}

void zCSharedStringManager::DeleteData(zCSharedStringData& a_rData)
{
    zASSERT_OP_AS(a_rData.m_uRefCount, ==, 0u, "a_rData.m_uRefCount", "0");
    // Freeing a record that strings still show would leave them dangling.
    if (a_rData.m_uRefCount != 0) [[unlikely]]
        return;
    // The record tells not its character size: it is in the map that holds it.
    if (g_mapSharedStrings.Find(a_rData.m_tKey) == &a_rData)
        g_mapSharedStrings.Remove(a_rData);
    else if (g_mapSharedWideStrings.Find(a_rData.m_tKey) == &a_rData)
        g_mapSharedWideStrings.Remove(a_rData);
    a_rData.~zCSharedStringData();
    zCBasicAllocator::Free(&a_rData);
}
