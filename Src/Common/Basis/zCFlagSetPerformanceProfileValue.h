#pragma once

// One performance-profile flag per flag of a family: the set of flags that hold
// under the current profile.

#include "Basis/zIFlagSet.h"
#include "Serialization/zCPerformanceProfileValue.h"

class zCFlagSetPerformanceProfileValue : public zISerializable
{
    zMETA_CLASS(zCFlagSetPerformanceProfileValue, zISerializable, 351525019) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    static constexpr zUInt c_uFlagsCount = 64;

    zCFlagSetPerformanceProfileValue() = default;
    // Every flag at the value under every profile.
    explicit zCFlagSetPerformanceProfileValue(bool a_bVal);

    // The base part, then the 64 values as a fixed array.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    // Writes all 64 bits: bit i is value i under the current profile.
    void ComputeCurrentFlagSet(zIFlagSet& a_rSet) const;

    zCBoolPerformanceProfileValue m_aoValues[c_uFlagsCount];
};
