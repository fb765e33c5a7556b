#include "Game/zSKrLevel.h"

namespace
{
const zCTStr<char>& _GetLabel(zUInt a_uVal)
{
    return zSKrLevel::GetLabel(a_uVal);
}
} // namespace

template <>
void zCTRegisterEnumClass<zSKrLevel::EType, c_uKrLevelEnumId>::StaticConstructor(zIMetaClass& a_rMetaClass)
{
    zRegisterCountedEnumValues(a_rMetaClass, "zSKrLevel", "Level", zSKrLevel::_Count, &_GetLabel);
}
zREGISTER_ENUM_META_CLASS(zSKrLevel::EType, c_uKrLevelEnumId)
