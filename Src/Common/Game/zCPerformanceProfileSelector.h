#pragma once

// The performance profiles that something stored with data exists or acts
// under: one bit per profile, every profile by default. Data stored under the
// class's former name "zCPlatformProfileSelector" (id 250675239) still loads.

#include "Serialization/zISerializable.h"

class zCPerformanceProfileSelector : public zISerializable
{
    zMETA_CLASS(zCPerformanceProfileSelector, zISerializable, 270037719) public
        : static constexpr zUInt32 c_uFormerClassId = 250675239;
    static constexpr zUInt16 c_u16AllProfiles = 0xFFFF;

    static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCPerformanceProfileSelector() = default;
    explicit zCPerformanceProfileSelector(zUInt16 a_u16Mask) : m_u16ProfileMask(a_u16Mask) {}
    zCPerformanceProfileSelector(const zCPerformanceProfileSelector&) = default;
    zCPerformanceProfileSelector& operator=(const zCPerformanceProfileSelector&) = default;

    // The mask, without a name.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    bool HandleSerializationChange(zCSerializationChangeInfo& a_rInfo) override;

    // Indices past the mask's 16 bits are never selected.
    bool IsProfileSelected(zUInt32 a_uProfile) const;
    bool IsCurrentProfileSelected() const;

    zUInt16 GetProfileMask() const { return m_u16ProfileMask; }
    void SetProfileMask(zUInt16 a_u16Mask) { m_u16ProfileMask = a_u16Mask; }

private:
    zUInt16 m_u16ProfileMask = c_u16AllProfiles;
};
