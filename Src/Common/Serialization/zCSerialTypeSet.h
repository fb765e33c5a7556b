#pragma once

// A set of serial types, in the order they were added. The set owns its types:
// Clear and the destructor destroy them; _RemoveType hands one back.

#include "Kernel/zCTVector.h"
#include "Serialization/zISerialType.h"

class zCSerialTypeSet
{
public:
    zCSerialTypeSet() = default;
    ~zCSerialTypeSet() { Clear(); }
    zCSerialTypeSet(const zCSerialTypeSet&) = delete;
    zCSerialTypeSet& operator=(const zCSerialTypeSet&) = delete;

    // The type must belong to no set.
    void _AddType(zISerialType& a_rType);
    // The type must belong to this set; the caller owns it again.
    void _RemoveType(zISerialType& a_rType);
    // The first type added with that id; null when none.
    zISerialType* FindType(zUInt32 a_uId) const;
    const zCTVector<zISerialType*>& GetTypes() const { return m_vpTypes; }
    void Clear();

private:
    zCTVector<zISerialType*> m_vpTypes;
};
