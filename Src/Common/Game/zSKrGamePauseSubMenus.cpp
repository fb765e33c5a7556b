#include "Game/zSKrGamePauseSubMenus.h"

namespace
{
const zCTStr<char>& _GetLabel(zUInt a_uVal)
{
    return zSKrGamePauseSubMenus::GetLabel(a_uVal);
}
} // namespace

template <>
void zCTRegisterEnumClass<zSKrGamePauseSubMenus::EType, c_uKrGamePauseSubMenusEnumId>::StaticConstructor(
    zIMetaClass& a_rMetaClass)
{
    zRegisterCountedEnumValues(a_rMetaClass, "zSKrGamePauseSubMenus", "Sub Menu Game Pause",
                               zSKrGamePauseSubMenus::_Count, &_GetLabel);
}
zREGISTER_ENUM_META_CLASS(zSKrGamePauseSubMenus::EType, c_uKrGamePauseSubMenusEnumId)
