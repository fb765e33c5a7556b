#pragma once

// The records behind shared strings: one heap record per text, counted by the
// shared strings that show it, found again by a 64-bit key computed from the text
// (its CRC-64), so that strings of the same text share one record. A record either
// references static text (size: the fixed part alone) or holds a copy right after
// its fixed part. One map per character type, so that narrow and wide texts never
// meet; a text whose key is taken by another text gets a record of its own,
// outside the map.

#include "Kernel/zCTNodeMap.h"
#include "Kernel/zCTStr.h"

class zCSharedStringData : public zCTNodeMapNodeBase<zUInt64, zCSharedStringData, 0>
{
public:
    template <class t_Char>
    const t_Char* GetText() const
    {
        return static_cast<const t_Char*>(m_pText);
    }
    bool ReferencesText() const { return m_u64Size == sizeof(zCSharedStringData); }

    zUInt32 m_uRefCount = 0;
    zUInt32 m_uLength = 0;
    zUInt64 m_u64Size = 0; // bytes of the record, copy included
    const void* m_pText = nullptr;
};

class zCSharedStringManager
{
public:
    // The record of the text under the key, created when there is none; its count
    // is raised by 1.
    template <class t_Char>
    static zCSharedStringData& FindOrCreate(zUInt64 a_u64Key, const zCTStr<t_Char>& a_rsVal);
    // Frees a record whose count is 0 (it leaves the map first).
    template <class t_Char>
    static void DeleteData(zCSharedStringData& a_rData);

    // The records of a character type (for checks).
    template <class t_Char>
    static zCTNodeMapBase<zUInt64, zCSharedStringData, 0, 1>& _GetMap();
};

extern template zCSharedStringData& zCSharedStringManager::FindOrCreate<char>(zUInt64, const zCTStr<char>&);
extern template zCSharedStringData& zCSharedStringManager::FindOrCreate<wchar_t>(zUInt64, const zCTStr<wchar_t>&);
extern template void zCSharedStringManager::DeleteData<char>(zCSharedStringData&);
extern template void zCSharedStringManager::DeleteData<wchar_t>(zCSharedStringData&);
extern template zCTNodeMapBase<zUInt64, zCSharedStringData, 0, 1>& zCSharedStringManager::_GetMap<char>();
extern template zCTNodeMapBase<zUInt64, zCSharedStringData, 0, 1>& zCSharedStringManager::_GetMap<wchar_t>();
