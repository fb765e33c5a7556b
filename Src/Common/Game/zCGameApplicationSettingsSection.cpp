#include "Game/zCGameApplicationSettingsSection.h"

#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zUnits.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Resource/zCResourceApplication.h"
#include "Serialization/zCApplicationSettings.h"
#include "Serialization/zISerializer.h"

namespace
{
constexpr zCTStrLiteral<char> c_sSectionName("Game");

zCGlobalFunction g_oGameSettingsSectionFunction(&_zInitTermGameSettingsSection, 3200);
} // namespace

void _zInitTermGameSettingsSection(bool a_bInit)
{
    // Only a program that loads application settings has sections.
    if (!a_bInit || !zAcceptsResourceLevel())
        return;
    zCApplicationSettings::AddMissingSectionT<zCGameApplicationSettingsSection>(c_sSectionName);
}

void zCGameApplicationSettingsSection::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(c_sSectionName);
    a_rMetaClass.SetVersion(1, 2);
    zIMetaProperty& rFov =
        _zRegisterPropertyT(zCODE_REF, a_rMetaClass, 337526608, "GetDefaultCameraHeightFov/SetDefaultCameraHeightFov",
                            nullptr, &zCGameApplicationSettingsSection::GetDefaultCameraHeightFov,
                            &zCGameApplicationSettingsSection::SetDefaultCameraHeightFov);
    rFov.SetUnit(g_oUnitRadian);
    rFov.AddConstraint(zCTMinMetaConstraint<float>::Create(0.017453292f)); // 1 degree
    rFov.AddConstraint(zCTMaxMetaConstraint<float>::Create(3.1241393f));   // 179 degrees
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, 337526609, "GetSectoSpawnPerFrame/SetSectoSpawnPerFrame", nullptr,
                        &zCGameApplicationSettingsSection::GetSectoSpawnPerFrame,
                        &zCGameApplicationSettingsSection::SetSectoSpawnPerFrame)
        .AddConstraint(zCTMinMetaConstraint<zUInt32>::Create(25))
        .AddConstraint(zCTMaxMetaConstraint<zUInt32>::Create(1000));
}

zCGameApplicationSettingsSection::zCGameApplicationSettingsSection()
{
    m_sName = c_sSectionName;
}

zCStatus zCGameApplicationSettingsSection::Serialize(zISerializer& a_rSerializer)
{
    if (zIApplicationSettingsSection::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIApplicationSettingsSection", zCODE_REF);
    const zUInt uMinor = a_rSerializer.IsSaving() ? 2 : a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor;
    if (a_rSerializer.Serialize(m_fDefaultCameraHeightFov, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (uMinor == 0)
        m_fDefaultCameraHeightFov = c_fDefaultCameraHeightFov;
    if (uMinor >= 2 && a_rSerializer.Serialize(m_uSectoSpawnPerFrame, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
