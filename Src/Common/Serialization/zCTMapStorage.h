#pragma once

// A kernel map that is also serializable, held by value as a member of a
// serialized object. The pairs are written in list order, a count and then each
// key ("Key") and value ("Value"); loading starts from an empty map and appends
// the pairs in the order read, so that the list comes back as it was. A failed
// load leaves the map empty.

#include "Kernel/zCTMap.h"
#include "Kernel/zErrorStatus.h"
#include "Serialization/zIMapStorage.h"
#include "Serialization/zSTSerialize.h"

template <class K, class V>
class zCTMapStorage : public zCTMap<K, V>, public zIMapStorage
{
    using zCMap = zCTMap<K, V>;

public:
    zCTMapStorage() = default;
    zCTMapStorage(const zCTMapStorage& a_rOther) : zCMap(a_rOther), zIMapStorage(a_rOther) {}
    zCTMapStorage& operator=(const zCTMapStorage&) = delete;
    ~zCTMapStorage() override { zCMap::Clear(); }

    zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        if (a_rSerializer.IsSaving())
        {
            zUInt32 uCount = zCMap::GetCount();
            if (a_rSerializer.Serialize(uCount, "").IsFailure())
                return _zAddErrorLine(zCODE_REF, "Error writing element count");
            for (typename zCMap::zCPair& rPair : zCMap::GetPairs())
            {
                if (zSTSerialize<K>::Serialize(a_rSerializer, rPair.m_tKey, "Key").IsFailure())
                    return _zAddErrorLine(zCODE_REF, "Error writing key");
                if (zSTSerialize<V>::Serialize(a_rSerializer, rPair.m_tValue, "Value").IsFailure())
                    return _zAddErrorLine(zCODE_REF, "Error writing value");
            }
            return zSuccess;
        }
        zCMap::Clear();
        zUInt32 uCount = 0;
        if (a_rSerializer.Serialize(uCount, "").IsFailure())
            return _zAddErrorLine(zCODE_REF, "Error reading element count");
        // Each pair is allocated as it is read: a count the data does not back
        // ends at the first missing key.
        for (zUInt32 uIndex = 0; uIndex < uCount; ++uIndex)
        {
            typename zCMap::zCPair& rPair = zCMap::_AddLastUnordered();
            if (zSTSerialize<K>::Serialize(a_rSerializer, rPair.m_tKey, "Key").IsFailure())
            {
                zCMap::Clear();
                return _zAddErrorLine(zCODE_REF,
                                      zCTString<char>("Error reading key of element {0}/{1}", uIndex, uCount));
            }
            if (zSTSerialize<V>::Serialize(a_rSerializer, rPair.m_tValue, "Value").IsFailure())
            {
                zCMap::Clear();
                return _zAddErrorLine(zCODE_REF,
                                      zCTString<char>("Error reading value of element {0}/{1}", uIndex, uCount));
            }
        }
        return zSuccess;
    }
};
