#include "Serialization/zCPerformanceProfileValue.h"

#include "Serialization/zCSerializationChangeInfo.h"
#include "Serialization/zSTSerialize.h"

namespace
{
constexpr zSPerformanceProfileTier::EType c_aeProfileTiers[] = {
    zSPerformanceProfileTier::eLow,  zSPerformanceProfileTier::eMedium, zSPerformanceProfileTier::eHigh,
    zSPerformanceProfileTier::eHigh, zSPerformanceProfileTier::eMedium, zSPerformanceProfileTier::eHigh,
    zSPerformanceProfileTier::eLow,  zSPerformanceProfileTier::eHigh,   zSPerformanceProfileTier::eLow,
    zSPerformanceProfileTier::eLow,  zSPerformanceProfileTier::eHigh,   zSPerformanceProfileTier::eHigh,
    zSPerformanceProfileTier::eHigh};
static_assert(sizeof(c_aeProfileTiers) / sizeof(c_aeProfileTiers[0]) == zSPerformanceProfile::_Count);

// Entries of a tier keep their leader's value in the Tiers mode.
zUInt _GetLeader(zUInt a_uProfile)
{
    return zUInt(c_aeProfileTiers[a_uProfile]);
}

// Floats are equal only when ordered and equal, so a NaN always differs.
template <class T>
bool _AreEqual(const T& a_rtA, const T& a_rtB)
{
    return a_rtA == a_rtB;
}
} // namespace

void zIPerformanceProfileValue::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Performance profile value"));
    a_rMetaClass.SetVersion(1, 2);
}

zCStatus zIPerformanceProfileValue::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    zInt32 iMode = zInt32(m_eUiMode);
    if (a_rSerializer.IsSaving())
    {
        if (a_rSerializer.Serialize(iMode, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }
    // Data saved before 1.2 has no mode; the values derive it.
    if (a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor < 2)
        return zSuccess;
    // A mode out of range is refused: the mode names are looked up by it.
    if (_zLoadEnumValue(a_rSerializer, iMode, "", 0, zInt32(zSPerformanceProfileUiMode::_Count)).IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    m_eUiMode = zSPerformanceProfileUiMode::EType(iMode);
    return zSuccess;
}

bool zIPerformanceProfileValue::HandleSerializationChange(zCSerializationChangeInfo& a_rInfo)
{
    if (a_rInfo.HandleClassKept(zCTStrLiteral<char>("zIApplicationSettingsSection")))
        return true;
    return zISerializable::HandleSerializationChange(a_rInfo);
}

void zIPerformanceProfileValue::SetUiMode(zSPerformanceProfileUiMode::EType a_eMode)
{
    if (a_eMode == m_eUiMode)
        return;
    if (WouldLoseData(a_eMode) && !_AskUiModeChange(m_eUiMode, a_eMode))
        return;
    m_eUiMode = a_eMode;
    ApplyUiMode();
}

void zIPerformanceProfileValue::_DeriveUiMode()
{
    if (!WouldLoseData(zSPerformanceProfileUiMode::eUnique))
        m_eUiMode = zSPerformanceProfileUiMode::eUnique;
    else if (!WouldLoseData(zSPerformanceProfileUiMode::eTiers))
        m_eUiMode = zSPerformanceProfileUiMode::eTiers;
    else
        m_eUiMode = zSPerformanceProfileUiMode::ePerProfile;
}

template <class T>
void zCTPerformanceProfileValue<T>::_SetTier(zSPerformanceProfileTier::EType a_eTier, const T& a_rtVal)
{
    const T tVal = a_rtVal; // may be one of the entries written
    for (zUInt uIndex = 0; uIndex < c_uProfilesCount; ++uIndex)
        if (c_aeProfileTiers[uIndex] == a_eTier)
            m_atValues[uIndex] = tVal;
}

template <class T>
zCStatus zCTPerformanceProfileValue<T>::Serialize(zISerializer& a_rSerializer)
{
    if (zIPerformanceProfileValue::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIPerformanceProfileValue", zCODE_REF);
    if (a_rSerializer.SerializeValue(m_atValues, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (a_rSerializer.IsLoading() &&
        a_rSerializer.GetLoadedClassInfo(zIPerformanceProfileValue::c_uMetaClassId).m_uMinor < 2)
        _DeriveUiMode();
    return zSuccess;
}

template <class T>
bool zCTPerformanceProfileValue<T>::WouldLoseData(zSPerformanceProfileUiMode::EType a_eMode) const
{
    switch (a_eMode)
    {
    case zSPerformanceProfileUiMode::eUnique:
        for (zUInt uIndex = 0; uIndex < c_uProfilesCount; ++uIndex)
            for (zUInt uOther = uIndex + 1; uOther < c_uProfilesCount; ++uOther)
                if (!_AreEqual(m_atValues[uIndex], m_atValues[uOther]))
                    return true;
        return false;
    case zSPerformanceProfileUiMode::eTiers:
        for (zUInt uIndex = 0; uIndex < c_uProfilesCount; ++uIndex)
            if (uIndex != _GetLeader(uIndex) && !_AreEqual(m_atValues[uIndex], m_atValues[_GetLeader(uIndex)]))
                return true;
        return false;
    default:
        return false;
    }
}

template <class T>
void zCTPerformanceProfileValue<T>::ApplyUiMode()
{
    switch (m_eUiMode)
    {
    case zSPerformanceProfileUiMode::eUnique:
        for (zUInt uIndex = 1; uIndex < c_uProfilesCount; ++uIndex)
            m_atValues[uIndex] = m_atValues[0];
        break;
    case zSPerformanceProfileUiMode::eTiers:
        for (zUInt uIndex = 0; uIndex < c_uProfilesCount; ++uIndex)
            m_atValues[uIndex] = m_atValues[_GetLeader(uIndex)];
        break;
    default:
        break;
    }
}

template <class T>
template <class t_Class>
void zCTPerformanceProfileValue<T>::StaticConstructorT(zCMetaClass& a_rMetaClass, zUInt32 a_uBaseId)
{
    using zTThis = zCTPerformanceProfileValue<T>;
    const zUInt64 u64Offset = _zGetMemberOffset(&zTThis::m_atValues);
    char acName[32];
    for (zUInt uIndex = 0; uIndex < c_uProfilesCount; ++uIndex)
    {
        zStrPrint(acName, sizeof(acName), "m_atValues[%d]", zInt(uIndex));
        auto& rAttribute = *zCTMetaAttribute<T>::Create();
        __zRegisterAttribute(zCODE_REF, a_rMetaClass, rAttribute, a_uBaseId + uIndex, zCTStr<char>(acName),
                             u64Offset + uIndex * sizeof(T));
        rAttribute.SetType(&zGetMetaType<T>());
        rAttribute.SetLabel(zSPerformanceProfile::GetName(zSPerformanceProfile::EType(uIndex)));
    }
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, a_uBaseId + 13, "GetLowTier/SetLowTier", nullptr, &zTThis::GetLowTier,
                        &zTThis::SetLowTier);
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, a_uBaseId + 14, "GetMediumTier/SetMediumTier", nullptr,
                        &zTThis::GetMediumTier, &zTThis::SetMediumTier);
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, a_uBaseId + 15, "GetHighTier/SetHighTier", nullptr,
                        &zTThis::GetHighTier, &zTThis::SetHighTier);
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, a_uBaseId + 16, "GetSingle/SetSingle", nullptr, &zTThis::GetSingle,
                        &zTThis::SetSingle);
}

template class zCTPerformanceProfileValue<bool>;
template class zCTPerformanceProfileValue<float>;
template class zCTPerformanceProfileValue<zInt32>;
template class zCTPerformanceProfileValue<zUInt32>;

void zCBoolPerformanceProfileValue::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Bool performance profile value"));
    StaticConstructorT<zCBoolPerformanceProfileValue>(a_rMetaClass, c_uMetaClassId);
}

void zCFloatPerformanceProfileValue::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Float performance profile value"));
    StaticConstructorT<zCFloatPerformanceProfileValue>(a_rMetaClass, c_uMetaClassId);
}

void zCIntPerformanceProfileValue::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Int performance profile value"));
    StaticConstructorT<zCIntPerformanceProfileValue>(a_rMetaClass, c_uMetaClassId);
}

void zCUIntPerformanceProfileValue::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("UInt performance profile value"));
    StaticConstructorT<zCUIntPerformanceProfileValue>(a_rMetaClass, c_uMetaClassId);
}
