#include "Engine/zCColorSchemeSettings.h"

#include "Kernel/zColorScheme.h"
#include "Serialization/zSTSerialize.h"

namespace
{
void _SetPreset(zCTVector<zCColor>& a_rvColors, const zCColor& (*a_pfPreset)(zUInt32))
{
    // Colours beyond the scheme's slots stay.
    if (a_rvColors.GetLength() < c_uColorSchemeCount)
        a_rvColors.Resize(c_uColorSchemeCount);
    for (zUInt uIndex = 0; uIndex < c_uColorSchemeCount; ++uIndex)
        a_rvColors[uIndex] = a_pfPreset(uIndex);
}

// Brings the colours of data saved before version 0.5 up to date; every
// comparison is exact.
void _RepairOldColors(zCTVector<zCColor>& a_rvColors, zUInt32 a_uVersion)
{
    if (a_uVersion < 2)
        for (zUInt uIndex = 14; uIndex <= 16; ++uIndex)
            a_rvColors[uIndex] = zColorSchemeGetLightPreset(uIndex);
    if (a_uVersion <= 3)
    {
        if (a_rvColors[10] == zCColor(0.0f, 0.0f, 0.0f, 1.0f))
            a_rvColors[10] = a_rvColors[0] == zColorSchemeGetDarkPreset(0) ? zColorSchemeGetDarkPreset(10)
                                                                           : zColorSchemeGetLightPreset(10);
        if (a_rvColors[0] == zColorSchemeGetLightPreset(0))
            a_rvColors[8] = zColorSchemeGetLightPreset(8);
    }
    if (a_uVersion <= 4)
    {
        float fH = 0.0f;
        float fS = 0.0f;
        float fL = 0.0f;
        a_rvColors[22].GetToHSL(fH, fS, fL);
        const bool bDark = fL > 0.5f || a_rvColors[22] == zColorSchemeGetDarkPreset(22);
        for (zUInt uIndex = 26; uIndex <= 27; ++uIndex)
            a_rvColors[uIndex] = bDark ? zColorSchemeGetDarkPreset(uIndex) : zColorSchemeGetLightPreset(uIndex);
    }
}
} // namespace

void zCColorSchemeSettings::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Color scheme settings"));
    a_rMetaClass.SetVersion(0, 5);
}

zCColorSchemeSettings::zCColorSchemeSettings()
{
    SetLightPreset();
}

zCStatus zCColorSchemeSettings::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    const zUInt32 uVersion = a_rSerializer.IsLoading() ? a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor : 5;
    if (a_rSerializer.SerializeValue(m_vColors, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (uVersion >= 3 && a_rSerializer.SerializeValue(m_sName, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (a_rSerializer.IsSaving())
        return zSuccess;
    for (zUInt uIndex = m_vColors.GetLength(); uIndex < c_uColorSchemeCount; ++uIndex)
        m_vColors.AddCopy(zColorSchemeGetLightPreset(uIndex));
    _RepairOldColors(m_vColors, uVersion);
    return zSuccess;
}

void zCColorSchemeSettings::Apply()
{
    for (zUInt uIndex = 0; uIndex < c_uColorSchemeCount && uIndex < m_vColors.GetLength(); ++uIndex)
        zColorSchemeSetColor(zInt32(uIndex), m_vColors[uIndex]);
}

void zCColorSchemeSettings::SetDarkPreset()
{
    _SetPreset(m_vColors, &zColorSchemeGetDarkPreset);
}

void zCColorSchemeSettings::SetLightPreset()
{
    _SetPreset(m_vColors, &zColorSchemeGetLightPreset);
}
