#include "Game/zSKrVillageDistricts.h"

template <>
void zCTRegisterEnumClass<zSKrVillageDistricts::EType, c_uKrVillageDistrictsEnumId>::StaticConstructor(
    zIMetaClass& a_rMetaClass)
{
    zRegisterCountedEnumValues(a_rMetaClass, "zSKrVillageDistricts", "Village Districts", zSKrVillageDistricts::_Count,
                               &zSKrVillageDistricts::GetLabel);
}
zREGISTER_ENUM_META_CLASS(zSKrVillageDistricts::EType, c_uKrVillageDistrictsEnumId)
