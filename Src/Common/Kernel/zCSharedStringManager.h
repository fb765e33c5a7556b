#pragma once

// The records behind shared strings: one heap record per text, counted by the
// shared strings that show it, found again by a 64-bit key computed from the text
// (its CRC-64), so that strings of the same text share one record. A record either
// references static text (size: the fixed part alone) or holds a copy right after
// its fixed part. One map per character size, so that narrow and wide texts never
// meet; a text whose key is taken by another text gets a record of its own,
// outside the map. No locks: shared strings live on one thread at a time.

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
    using zCMap = zCTNodeMapBase<zUInt64, zCSharedStringData, 0, 1>;

    // The record of the text under the key, created when there is none; its count
    // is raised by 1. A const source is referenced, any other copied.
    static zCSharedStringData& GetData(zUInt64 a_u64Key, const void* a_pChars, zUInt32 a_uLength, bool a_bConst,
                                       zUInt32 a_uCharSize);
    // A new record with a count of 0, in no map.
    static zCSharedStringData& _NewData(zUInt64 a_u64Key, const void* a_pChars, zUInt32 a_uLength, bool a_bConst,
                                        zUInt32 a_uCharSize);
    static void AddRef(zCSharedStringData& a_rData) { ++a_rData.m_uRefCount; }
    // The last release deletes the record.
    static void Release(zCSharedStringData& a_rData);
    // Frees a record whose count is 0 (it leaves its map first); a record still in
    // use is kept.
    static void DeleteData(zCSharedStringData& a_rData);

    // The records of a character size (for checks).
    static zCMap& _GetMap(zUInt32 a_uCharSize);
};
