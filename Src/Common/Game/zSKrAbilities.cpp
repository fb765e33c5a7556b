#include "Game/zSKrAbilities.h"

template <>
void zCTRegisterEnumClass<zSKrAbilities::EType, c_uKrAbilitiesEnumId>::StaticConstructor(zIMetaClass& a_rMetaClass)
{
    zRegisterCountedEnumValues(a_rMetaClass, "zSKrAbilities", "Abilities", zSKrAbilities::_Count,
                               &zSKrAbilities::GetLabel);
}
zREGISTER_ENUM_META_CLASS(zSKrAbilities::EType, c_uKrAbilitiesEnumId)
