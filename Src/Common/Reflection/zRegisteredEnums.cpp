#include "Reflection/zRegisteredEnums.h"

namespace
{
constexpr zSEnumValueDesc c_aLogLevelValues[] = {
    {2001, zSLogLevel::Trace, "zSLogLevel::Trace", "Trace"}, {2002, zSLogLevel::Debug, "zSLogLevel::Debug", "Debug"},
    {2003, zSLogLevel::Info, "zSLogLevel::Info", "Info"},    {2004, zSLogLevel::Warn, "zSLogLevel::Warn", "Warn"},
    {2005, zSLogLevel::Error, "zSLogLevel::Error", "Error"}, {2006, zSLogLevel::Fatal, "zSLogLevel::Fatal", "Fatal"},
};

constexpr zSEnumValueDesc c_aSyncModeValues[] = {
    {218558820, zSSyncMode::Desync, "Desync", "Desync"},
    {218558821, zSSyncMode::Sync, "Sync", "Sync"},
    {218558822, zSSyncMode::Disabled, "Disabled", "Disabled"},
};

const zCTStr<char>& _GetPlatformLabel(zUInt a_uVal)
{
    return zSPlatform::GetName(a_uVal);
}

// The easing kinds' value ids do not follow the type id: listed from their base.
constexpr zUInt32 c_uEaseFirstValueId = 263398160;
} // namespace

template <>
void zCTRegisterEnumClass<zSLogLevel::EType, c_uLogLevelEnumId>::StaticConstructor(zIMetaClass& a_rMetaClass)
{
    zRegisterListedEnumValues(a_rMetaClass, "zSLogLevel::EType", "Log level", c_aLogLevelValues);
}

// Found by its label only: it has no name.
template <>
void zCTRegisterEnumClass<zSSyncMode::EType, c_uSyncModeEnumId>::StaticConstructor(zIMetaClass& a_rMetaClass)
{
    zRegisterListedEnumValues(a_rMetaClass, "", "Synchronization mode", c_aSyncModeValues);
}

template <>
void zCTRegisterEnumClass<zSPlatform::EType, c_uPlatformEnumId>::StaticConstructor(zIMetaClass& a_rMetaClass)
{
    zRegisterCountedEnumValues(a_rMetaClass, "zSPlatform", "Platform", zSPlatform::_Count, &_GetPlatformLabel);
}

// Named and labelled by the struct's own name table.
template <>
void zCTRegisterEnumClass<zSEase::EType, c_uEaseEnumId>::StaticConstructor(zIMetaClass& a_rMetaClass)
{
    zSEnumValueDesc aValues[zSEase::_Count];
    for (zInt32 iValue = 0; iValue < zSEase::_Count; ++iValue)
    {
        const char* szName = zSEase::GetName(zSEase::EType(iValue));
        aValues[iValue] = {c_uEaseFirstValueId + zUInt32(iValue), iValue, szName, szName};
    }
    zRegisterListedEnumValues(a_rMetaClass, "zSEase::EType", "", aValues);
}

zREGISTER_ENUM_META_CLASS(zSLogLevel::EType, c_uLogLevelEnumId)
    zREGISTER_ENUM_META_CLASS(zSSyncMode::EType, c_uSyncModeEnumId)
        zREGISTER_ENUM_META_CLASS(zSPlatform::EType, c_uPlatformEnumId)
            zREGISTER_ENUM_META_CLASS(zSEase::EType, c_uEaseEnumId)
