#include "Reflection/zCTNativeMetaClass.h"

#define _zDEFINE_NATIVE_META_CLASS(T, Id, Name) template class zCTNativeMetaClass<T, Id>;
zNATIVE_META_CLASSES(_zDEFINE_NATIVE_META_CLASS)

    namespace
{
#define _zREGISTER_NATIVE_META_CLASS(T, Id, Name)                                                                      \
    {&zCTNativeMetaClass<T, Id>::InitializeMetaClass, &zCTNativeMetaClass<T, Id>::ms_pMetaClass},

    // Every native type's getter runs at start-up, used or not.
    const zSMetaClassRegistration g_aNativeMetaClassRegistrations[] = {
        zNATIVE_META_CLASSES(_zREGISTER_NATIVE_META_CLASS)};
} // namespace
