#include "Game/zSKrVillageDistricts.h"

namespace
{
const zCTStr<char>& _GetLabel(zUInt a_uVal)
{
    return zSKrVillageDistricts::GetLabel(a_uVal);
}
} // namespace

template <>
void zCTRegisterEnumClass<zSKrVillageDistricts::EType, c_uKrVillageDistrictsEnumId>::StaticConstructor(
    zIMetaClass& a_rMetaClass)
{
    zRegisterCountedEnumValues(a_rMetaClass, "zSKrVillageDistricts", "Village Districts", zSKrVillageDistricts::_Count,
                               &_GetLabel);
}
zREGISTER_ENUM_META_CLASS(zSKrVillageDistricts::EType, c_uKrVillageDistrictsEnumId)
