#include "Game/zSKrAbilities.h"

namespace
{
const zCTStr<char>& _GetLabel(zUInt a_uVal)
{
    return zSKrAbilities::GetLabel(a_uVal);
}
} // namespace

template <>
void zCTRegisterEnumClass<zSKrAbilities::EType, c_uKrAbilitiesEnumId>::StaticConstructor(zIMetaClass& a_rMetaClass)
{
    zRegisterCountedEnumValues(a_rMetaClass, "zSKrAbilities", "Abilities", zSKrAbilities::_Count, &_GetLabel);
}
zREGISTER_ENUM_META_CLASS(zSKrAbilities::EType, c_uKrAbilitiesEnumId)
