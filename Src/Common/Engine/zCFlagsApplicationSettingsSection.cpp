#include "Engine/zCFlagsApplicationSettingsSection.h"

#include "Kernel/zGlobalFunctions.h"
#include "Resource/zCResourceApplication.h"
#include "Serialization/zCApplicationSettings.h"

namespace
{
constexpr zCTStrLiteral<char> c_sSectionName("Flags");

zCGlobalFunction g_oFlagsSettingsSectionFunction(&_zInitTermFlagsSettingsSection, 3200);
} // namespace

void _zInitTermFlagsSettingsSection(bool a_bInit)
{
    // Only a program that loads application settings has sections.
    if (!a_bInit || !zAcceptsResourceLevel())
        return;
    // A section the settings file held stays as loaded.
    zCApplicationSettings::AddMissingSectionT<zCFlagsApplicationSettingsSection>(c_sSectionName);
}

void zCFlagsApplicationSettingsSection::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(c_sSectionName);
    a_rMetaClass.SetVersion(1, 1);
}

zCFlagsApplicationSettingsSection::zCFlagsApplicationSettingsSection()
{
    m_sName = c_sSectionName;
}

zCStatus zCFlagsApplicationSettingsSection::Serialize(zISerializer& a_rSerializer)
{
    if (zIApplicationSettingsSection::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIApplicationSettingsSection", zCODE_REF);
    if (a_rSerializer.Serialize(static_cast<zISerializable&>(m_oFlagsMgr), "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (a_rSerializer.IsSaving() || a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor >= 1)
        if (a_rSerializer.Serialize(static_cast<zISerializable&>(m_oProfileValues), "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCFlagsApplicationSettingsSection::ApplySettings()
{
    m_oFlagsMgr.SetAsSingle();
}
