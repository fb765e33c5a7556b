#include "Game/zSKrLevel.h"

template <>
void zCTRegisterEnumClass<zSKrLevel::EType, c_uKrLevelEnumId>::StaticConstructor(zIMetaClass& a_rMetaClass)
{
    zRegisterCountedEnumValues(a_rMetaClass, "zSKrLevel", "Level", zSKrLevel::_Count, &zSKrLevel::GetLabel);
}
zREGISTER_ENUM_META_CLASS(zSKrLevel::EType, c_uKrLevelEnumId)
