#include "Serialization/zITextSerializationAccess.h"

#include "Kernel/zGlobalFunctions.h"
#include "Reflection/zCMetaClass.h"
#include "Reflection/zIMetaAdapter.h"
#include "Serialization/zReflectionSerialization.h"

zCStatus zCMetaFieldsTextSerializationAccess::Serialize(zISerializer& a_rSerializer, const zCSubject& a_rSubject,
                                                        const char* /*a_szName*/) const
{
    return zReflectionSerialization::SerializeFields(a_rSerializer, a_rSubject);
}

zITextSerializationAccess* zFindTextSerializationAccess(const zIMetaType& a_rType)
{
    const zIMetaAdapter* pAdapter =
        a_rType.FindAdapter(&zGetMetaClass<zITextSerializationAccess>(), &a_rType.GetDefaultAspect(), true);
    return pAdapter != nullptr ? static_cast<zITextSerializationAccess*>(pAdapter->GetAccess()) : nullptr;
}

namespace
{
template <class T>
void _AddProcessTextSerializationAdapter()
{
    zIMetaClass* pClass = zSTMetaClassOf<T>::GrabPointer();
    if (pClass != nullptr)
        static_cast<zCMetaClass*>(pClass)->AddAdapter(
            *new zCTAccessAdapter<zCTProcessTextSerializationAccess<T>, zITextSerializationAccess>(), nullptr, 0,
            zCTStr<char>());
}

void _AddProcessTextSerializationAdapters(bool a_bInit)
{
    if (!a_bInit)
        return;
    _AddProcessTextSerializationAdapter<bool>();
    _AddProcessTextSerializationAdapter<int>();
    _AddProcessTextSerializationAdapter<unsigned int>();
    _AddProcessTextSerializationAdapter<zInt64>();
    _AddProcessTextSerializationAdapter<zUInt64>();
    _AddProcessTextSerializationAdapter<float>();
    _AddProcessTextSerializationAdapter<zCTString<char>>();
    _AddProcessTextSerializationAdapter<zCTString<wchar_t>>();
    // Colours as their reflected channels.
    if (zIMetaClass* pColor = zSTMetaClassOf<zCColor>::GrabPointer())
        static_cast<zCMetaClass*>(pColor)->AddAdapter(*new zCMetaFieldsTextSerializationAdapter(), nullptr, 0,
                                                      zCTStr<char>());
}

zCGlobalFunction g_oProcessTextSerializationAdaptersGlobalFunction(&_AddProcessTextSerializationAdapters, 6000);
} // namespace
