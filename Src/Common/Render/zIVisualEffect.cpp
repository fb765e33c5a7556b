#include "Render/zIVisualEffect.h"

void zIVisualEffectSetting::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 1);
}

void zCVisualEffectSettings::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Visual effect"));
    a_rMetaClass.SetVersion(1, 0);
}

void zCTMetaAttribute<zCVisualEffectSettings>::_SetValue(void* a_pObject, const zCVariant& a_rValue, zUInt32,
                                                         zUInt32) const
{
    const zIMetaType& rType = zGetMetaType<zCVisualEffectSettings>();
    // The read reports a variant of another type; its value is never taken as a group.
    const void* pValue = a_rValue.GetCheckedValuePtr(rType);
    if (pValue == nullptr || !a_rValue.GetType().IsKindOf(rType))
        return;
    const zCVisualEffectSettings& rSource = *static_cast<const zCVisualEffectSettings*>(pValue);
    zCVisualEffectSettings& rMember =
        *reinterpret_cast<zCVisualEffectSettings*>(static_cast<unsigned char*>(a_pObject) + m_u64Offset);
    if (&rSource == &rMember)
        return;
    rMember.ClearSettings();
    for (zUInt uIndex = 0; uIndex < rSource.GetSettingsCount(); ++uIndex)
        rMember.CloneSetting(*rSource.GetSetting(uIndex));
}
