#include "Serialization/zSSyncFieldInfo.h"

#include "Kernel/zCast.h"
#include "Kernel/zEnumStruct.h"
#include "Reflection/zIMetaField.h"
#include "Reflection/zMetaMemberDeclaration.h"

void zSSyncFieldInfo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Synchronization field info"));
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, 218558844, "Ui_GetFieldLabel", nullptr,
                        &zSSyncFieldInfo::Ui_GetFieldLabel, nullptr)
        .SetLabel(zCTStrLiteral<char>("Field"));
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, 218558845, "GetMode", nullptr, &zSSyncFieldInfo::GetMode, nullptr)
        .SetLabel(zCTStrLiteral<char>("Mode"));
}

zCTString<char> zSSyncFieldInfo::Ui_GetFieldLabel() const
{
    zEnumStructCast<zSSyncMode>(m_uMode);
    if (m_pField == nullptr)
        return zCTString<char>();
    return zCTString<char>(m_pField->GetLabel());
}

zSSyncMode::EType zSSyncFieldInfo::GetMode() const
{
    return zEnumStructCast<zSSyncMode>(m_uMode);
}

const char* zGetSyncModeName(zUInt a_uMode)
{
    static constexpr const char* c_aszNames[] = {"Desync", "Sync", "Disabled"};
    return zEnumStructArray<zSSyncMode>(a_uMode, c_aszNames);
}
