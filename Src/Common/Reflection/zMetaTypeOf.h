#pragma once

// The meta-type of any static type a member can hold: the meta-class of a value
// type, or for a pointer to a class the shared pointer meta-type of that class.
// References and const are dropped.

#include "Reflection/zCPointerMetaType.h"
#include "Reflection/zCTNativeMetaClass.h"

template <class T>
const zIMetaType& zGetMetaType()
{
    using zTType = std::remove_cv_t<std::remove_reference_t<T>>;
    if constexpr (std::is_pointer_v<zTType> && !requires { zSTNativeType<zTType>::c_uId; })
        return zGetPointerMetaType<std::remove_cv_t<std::remove_pointer_t<zTType>>>();
    else
        return zSTMetaClassOf<zTType>::Get();
}
