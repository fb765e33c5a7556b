#include "Reflection/zCStringMetaClass.h"

template class zCTStringMetaClass<char>;
template class zCTStringMetaClass<wchar_t>;

namespace
{
// Both string types' getters run at start-up, used or not.
const zSMetaClassRegistration g_aStringMetaClassRegistrations[] = {
    {&zCTStringMetaClass<char>::InitializeMetaClass, &zCTStringMetaClass<char>::ms_pMetaClass},
    {&zCTStringMetaClass<wchar_t>::InitializeMetaClass, &zCTStringMetaClass<wchar_t>::ms_pMetaClass},
};
} // namespace

zCStringMetaClass::zCStringMetaClass(zUInt32 a_uId) : zCMetaClass(a_uId)
{
    zASSERT((a_uId == zuStringBaseAClassId) || (a_uId == zuStringBaseWClassId));
    zASSERT(IsNative() == false);
    zASSERT(IsAbstract() == false);
    const bool bNarrow = a_uId == zuStringBaseAClassId;
    zCMetaClass::SetName(bNarrow ? zCTStrLiteral<char>("zCTString<zCharA>") : zCTStrLiteral<char>("zCTString<zCharW>"));
    zCMetaClass::SetLabel(bNarrow ? zCTStrLiteral<char>("ASCII string") : zCTStrLiteral<char>("Wide string"));
}

void zCStringMetaClass::SetName(const zCTStr<char>&)
{
    zASSERT_MSG(false, "The names of the string meta-classes are fixed");
}

void zCStringMetaClass::SetLabel(const zCTStr<char>&)
{
    zASSERT_MSG(false, "The names of the string meta-classes are fixed");
}
