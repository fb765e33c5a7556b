#include "Basis/zIRsSettingsGroup.h"

#include "Basis/zCRsRuntimePool.h"
#include "Basis/zIRsRuntime.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zSTSerialize.h"

void zIRsSettingsGroup::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(79443017, m_vpSettings).SetLabel(zCTStrLiteral<char>("Settings list"));
}

zIRsSettingsGroup::~zIRsSettingsGroup()
{
    ClearSettings();
}

void zIRsSettingsGroup::ClearSettings()
{
    for (zUInt uIndex = 0; uIndex < m_vpSettings.GetLength(); ++uIndex)
        delete m_vpSettings[uIndex];
    m_vpSettings.Clear();
}

bool zIRsSettingsGroup::_CanTake(const zIRsSettings& a_rSetting) const
{
    return a_rSetting.GetMetaClass().IsKindOf(GetSettingsBaseMetaClass());
}

zCStatus zIRsSettingsGroup::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.IsSaving())
    {
        if (a_rSerializer.SerializeValue(m_vpSettings, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }
    // The vector's loader forgets the pointers it held: the settings go first.
    ClearSettings();
    zCStatus oStatus = a_rSerializer.SerializeValue(m_vpSettings, "");
    // Loaded in part or from bad data, the settings are each held once.
    _zDropNullAndRepeatedPointers(m_vpSettings);
    // A setting of another kind is refused, never taken for one of the group's: it
    // goes back to the loader's table, which the failed load frees.
    for (zUInt uIndex = m_vpSettings.GetLength(); uIndex-- > 0;)
    {
        const zIRsSettings& rSetting = *m_vpSettings[uIndex];
        if (_CanTake(rSetting))
            continue;
        if (oStatus.IsSuccess())
            oStatus = _zStartError(zCODE_REF, zCTString<char>("Setting of class {0} where {1} is expected",
                                                              rSetting.GetMetaClass().GetName(),
                                                              GetSettingsBaseMetaClass().GetName()));
        a_rSerializer.UnmarkObjectHandedOut(&rSetting);
        m_vpSettings.RemoveAt(uIndex);
    }
    if (oStatus.IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zIRsSettingsGroup::AddSetting(zIRsSettings* a_pSetting)
{
    zASSERT_NOT_NULL(a_pSetting);
    if (a_pSetting == nullptr) [[unlikely]]
        return;
    zASSERT(m_vpSettings.Contains(a_pSetting) == false);
    zASSERT(_CanTake(*a_pSetting));
    if (m_vpSettings.Contains(a_pSetting) || !_CanTake(*a_pSetting)) [[unlikely]]
        return;
    m_vpSettings.AddCopy(a_pSetting);
}

void zIRsSettingsGroup::RemoveSetting(zIRsSettings* a_pSetting)
{
    // Only what was removed is destroyed: the group owns nothing else.
    const bool bRemoved = m_vpSettings.Remove(a_pSetting);
    zASSERT(bRemoved);
    if (bRemoved)
        delete a_pSetting;
}

void zIRsSettingsGroup::CloneSetting(const zIRsSettings& a_rSetting)
{
    zISerializable* pClone = nullptr;
    if (zISerializable::CloneObject(a_rSetting, pClone).IsFailure())
    {
        _zStopError();
        return;
    }
    zIRsSettings* pSettingOut = static_cast<zIRsSettings*>(pClone);
    zASSERT(pSettingOut != 0);
    zASSERT(&pSettingOut->GetMetaClass() == &a_rSetting.GetMetaClass());
    if (pSettingOut == nullptr) [[unlikely]]
        return;
    const zUInt uCount = m_vpSettings.GetLength();
    AddSetting(pSettingOut);
    // A copy the group refused belongs to nobody.
    if (m_vpSettings.GetLength() == uCount) [[unlikely]]
        delete pSettingOut;
}

void zIRsSettingsGroup::SyncRuntimePool(zCRsRuntimePool& a_rPool)
{
    const zUInt uCount = m_vpSettings.GetLength();
    zCTVector<zIRsRuntime*>& rvpObjects = a_rPool.m_vpObjects;
    bool bSameShape = rvpObjects.GetLength() == uCount;
    for (zUInt uIndex = 0; bSameShape && uIndex < uCount; ++uIndex)
        bSameShape = &m_vpSettings[uIndex]->GetRuntimeMetaClass() == &rvpObjects[uIndex]->GetMetaClass();
    if (!bSameShape)
    {
        a_rPool.Clear();
        for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        {
            zIRsRuntime* pRuntime = m_vpSettings[uIndex]->CreateRuntime();
            // Positions must keep matching: the pool stops at a setting whose
            // run-time object could not be built (its creation has reported it).
            if (pRuntime == nullptr) [[unlikely]]
                break;
            a_rPool.Add(*pRuntime);
        }
    }
    for (zUInt uIndex = 0; uIndex < rvpObjects.GetLength(); ++uIndex)
        rvpObjects[uIndex]->SetSettings(m_vpSettings[uIndex]);
}
