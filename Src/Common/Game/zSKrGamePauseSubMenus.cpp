#include "Game/zSKrGamePauseSubMenus.h"

template <>
void zCTRegisterEnumClass<zSKrGamePauseSubMenus::EType, c_uKrGamePauseSubMenusEnumId>::StaticConstructor(
    zIMetaClass& a_rMetaClass)
{
    zRegisterCountedEnumValues(a_rMetaClass, "zSKrGamePauseSubMenus", "Sub Menu Game Pause",
                               zSKrGamePauseSubMenus::_Count, &zSKrGamePauseSubMenus::GetLabel);
}
zREGISTER_ENUM_META_CLASS(zSKrGamePauseSubMenus::EType, c_uKrGamePauseSubMenusEnumId)
