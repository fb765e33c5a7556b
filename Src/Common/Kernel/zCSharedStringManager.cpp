#include "Kernel/zCSharedStringManager.h"

#include "Kernel/zCBasicAllocator.h"

#include <new>

namespace
{
// Empty trees built at compile time: usable before any constructor runs.
constinit zCTNodeMapBase<zUInt64, zCSharedStringData, 0, 1> g_mapSharedStrings;
constinit zCTNodeMapBase<zUInt64, zCSharedStringData, 0, 1> g_mapSharedWideStrings;

template <class t_Char>
bool _HasText(const zCSharedStringData& a_rData, const zCTStr<t_Char>& a_rsVal)
{
    return a_rData.m_uLength == a_rsVal.GetLength() &&
           zMemEqT(a_rData.GetText<t_Char>(), a_rsVal.GetBuffer(), a_rsVal.GetLength());
}
} // namespace

template <class t_Char>
zCTNodeMapBase<zUInt64, zCSharedStringData, 0, 1>& zCSharedStringManager::_GetMap()
{
    if constexpr (sizeof(t_Char) == 1)
        return g_mapSharedStrings;
    else
        return g_mapSharedWideStrings;
}

template <class t_Char>
zCSharedStringData& zCSharedStringManager::FindOrCreate(zUInt64 a_u64Key, const zCTStr<t_Char>& a_rsVal)
{
    auto& rMap = _GetMap<t_Char>();
    zCSharedStringData* pData = rMap.Find(a_u64Key);
    if (pData == nullptr || !_HasText(*pData, a_rsVal))
    {
        // Static text is referenced; any other is copied behind the fixed part.
        const zUInt uLength = a_rsVal.GetLength();
        const zUInt64 u64Size = a_rsVal.IsConst()
                                    ? sizeof(zCSharedStringData)
                                    : sizeof(zCSharedStringData) + (zUInt64(uLength) + 1) * sizeof(t_Char);
        zCSharedStringData* pNew = ::new (zCBasicAllocator::Allocate(zSizeT(u64Size), 8)) zCSharedStringData();
        pNew->m_tKey = a_u64Key;
        pNew->m_uLength = uLength;
        pNew->m_u64Size = u64Size;
        if (a_rsVal.IsConst())
        {
            pNew->m_pText = a_rsVal.GetBuffer();
        }
        else
        {
            t_Char* szCopy = reinterpret_cast<t_Char*>(pNew + 1);
            zMemCopy(szCopy, zSizeT(uLength) * sizeof(t_Char), a_rsVal.GetBuffer(), zSizeT(uLength) * sizeof(t_Char));
            szCopy[uLength] = 0;
            pNew->m_pText = szCopy;
        }
        // A key taken by another text leaves the new record outside the map.
        if (pData == nullptr)
            rMap.Insert(*pNew);
        pData = pNew;
    }
    ++pData->m_uRefCount;
    return *pData;
}

template <class t_Char>
void zCSharedStringManager::DeleteData(zCSharedStringData& a_rData)
{
    zASSERT_OP_AS(a_rData.m_uRefCount, ==, 0u, "a_rData.m_uRefCount", "0");
    if (a_rData.m_uRefCount != 0) [[unlikely]]
        return;
    auto& rMap = _GetMap<t_Char>();
    if (rMap.Find(a_rData.m_tKey) == &a_rData)
        rMap.Remove(a_rData);
    a_rData.~zCSharedStringData();
    zCBasicAllocator::Free(&a_rData);
}

template zCSharedStringData& zCSharedStringManager::FindOrCreate<char>(zUInt64, const zCTStr<char>&);
template zCSharedStringData& zCSharedStringManager::FindOrCreate<wchar_t>(zUInt64, const zCTStr<wchar_t>&);
template void zCSharedStringManager::DeleteData<char>(zCSharedStringData&);
template void zCSharedStringManager::DeleteData<wchar_t>(zCSharedStringData&);
template zCTNodeMapBase<zUInt64, zCSharedStringData, 0, 1>& zCSharedStringManager::_GetMap<char>();
template zCTNodeMapBase<zUInt64, zCSharedStringData, 0, 1>& zCSharedStringManager::_GetMap<wchar_t>();
