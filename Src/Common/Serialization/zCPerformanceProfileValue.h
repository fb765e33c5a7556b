#pragma once

// A setting with one value per performance profile that answers the value of the
// current profile. The UI mode tells how an editor groups the profiles: one value
// for all (Single), one per tier (Tiers: the tier's leading profile stands for
// it), or one per profile (Individual). Setters change values only; the mode is
// applied when it changes.

#include "Kernel/zCTArrayBase.h"
#include "Kernel/zSPerformanceProfile.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializable.h"

class zIPerformanceProfileValue : public zISerializable
{
    zMETA_CLASS(zIPerformanceProfileValue, zISerializable, 1941663) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    // Older data stored the values with "zIApplicationSettingsSection" as parent.
    bool HandleSerializationChange(zCSerializationChangeInfo& a_rInfo) override;
    // The current values cannot be represented in that mode.
    virtual bool WouldLoseData(zSPerformanceProfileUiMode::EType a_eMode) const = 0;
    // Makes the values agree with the mode.
    virtual void ApplyUiMode() = 0;

    // A change that would lose values is asked to the user first; "No" keeps
    // everything as it is.
    void SetUiMode(zSPerformanceProfileUiMode::EType a_eMode);
    zSPerformanceProfileUiMode::EType GetUiMode() const { return m_eUiMode; }

protected:
    zIPerformanceProfileValue() = default;
    zIPerformanceProfileValue(const zIPerformanceProfileValue&) = default;
    zIPerformanceProfileValue& operator=(const zIPerformanceProfileValue&) = default;

    // The mode that loses nothing, most grouped first; for data saved without one.
    void _DeriveUiMode();
    // The user's answer to a change that would lose values.
    static bool _AskUiModeChange(zSPerformanceProfileUiMode::EType a_eFrom, zSPerformanceProfileUiMode::EType a_eTo);

    zSPerformanceProfileUiMode::EType m_eUiMode = zSPerformanceProfileUiMode::EType(0);
};

template <class T>
class zCTPerformanceProfileValue : public zIPerformanceProfileValue
{
public:
    static constexpr zUInt c_uProfilesCount = zUInt(zSPerformanceProfile::_Count);
    using zTValues = zCTArrayBase<T, c_uProfilesCount>;

    // Every entry zero.
    zCTPerformanceProfileValue() { m_atValues.Fill(T{}); }
    zCTPerformanceProfileValue(const zCTPerformanceProfileValue&) = default;
    zCTPerformanceProfileValue& operator=(const zCTPerformanceProfileValue&) = default;
    // Every entry set to the value: the owners' defaults.
    explicit zCTPerformanceProfileValue(const T& a_rtVal) { m_atValues.Fill(a_rtVal); }

    const T& GetCurrent() const { return m_atValues[zUInt(zSPerformanceProfile::GetCurrent())]; }
    const T& GetSingle() const { return m_atValues[0]; }
    const T& GetLowTier() const { return m_atValues[0]; }
    const T& GetMediumTier() const { return m_atValues[1]; }
    const T& GetHighTier() const { return m_atValues[2]; }
    void SetSingle(const T& a_rtVal) { m_atValues.Fill(T(a_rtVal)); }
    void SetLowTier(const T& a_rtVal) { _SetTier(zSPerformanceProfileTier::eLow, a_rtVal); }
    void SetMediumTier(const T& a_rtVal) { _SetTier(zSPerformanceProfileTier::eMedium, a_rtVal); }
    void SetHighTier(const T& a_rtVal) { _SetTier(zSPerformanceProfileTier::eHigh, a_rtVal); }

    zCStatus Serialize(zISerializer& a_rSerializer) override;
    bool WouldLoseData(zSPerformanceProfileUiMode::EType a_eMode) const override;
    void ApplyUiMode() override;

    // The members of a final class whose type id is a_uBaseId: the 13 entries
    // under ids a_uBaseId + 0..12, labelled with their profiles, then the tier and
    // single properties under a_uBaseId + 13..16.
    template <class t_Class>
    static void StaticConstructorT(zCMetaClass& a_rMetaClass, zUInt32 a_uBaseId);

    zTValues m_atValues;

private:
    void _SetTier(zSPerformanceProfileTier::EType a_eTier, const T& a_rtVal);
};

template <class T>
class zCTNumericPerformanceProfileValue : public zCTPerformanceProfileValue<T>
{
public:
    using zCTPerformanceProfileValue<T>::zCTPerformanceProfileValue;
};

class zCBoolPerformanceProfileValue : public zCTPerformanceProfileValue<bool>
{
    zMETA_CLASS(zCBoolPerformanceProfileValue, zIPerformanceProfileValue, 328094805) public
        : using zCTPerformanceProfileValue<bool>::zCTPerformanceProfileValue;
    static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zCFloatPerformanceProfileValue : public zCTNumericPerformanceProfileValue<float>
{
    zMETA_CLASS(zCFloatPerformanceProfileValue, zIPerformanceProfileValue, 328094804) public
        : using zCTNumericPerformanceProfileValue<float>::zCTNumericPerformanceProfileValue;
    static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zCIntPerformanceProfileValue : public zCTNumericPerformanceProfileValue<zInt32>
{
    zMETA_CLASS(zCIntPerformanceProfileValue, zIPerformanceProfileValue, 328094806) public
        : using zCTNumericPerformanceProfileValue<zInt32>::zCTNumericPerformanceProfileValue;
    static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

class zCUIntPerformanceProfileValue : public zCTNumericPerformanceProfileValue<zUInt32>
{
    zMETA_CLASS(zCUIntPerformanceProfileValue, zIPerformanceProfileValue, 320094806) public
        : using zCTNumericPerformanceProfileValue<zUInt32>::zCTNumericPerformanceProfileValue;
    static void StaticConstructor(zCMetaClass& a_rMetaClass);
};

extern template class zCTPerformanceProfileValue<bool>;
extern template class zCTPerformanceProfileValue<float>;
extern template class zCTPerformanceProfileValue<zInt32>;
extern template class zCTPerformanceProfileValue<zUInt32>;
