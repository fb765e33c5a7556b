#pragma once

// The kernel's small value classes reflected by hand: the hashed name, the unique
// id, the unit converter and the colour. Each getter (zCTRegisterClass<T>) builds
// the class's zCMetaClass with its fixed id, name, label, size and object
// routines (no equality routine), and registers it with the class's
// StaticConstructor, which declares the members an editor shows.

#include "Kernel/zCColor.h"
#include "Kernel/zCHashId.h"
#include "Kernel/zCUniqueId.h"
#include "Kernel/zCUnitConvert.h"
#include "Reflection/zCMetaClass.h"
#include "Reflection/zMetaClassOf.h"

inline constexpr zUInt32 c_uHashIdClassId = 272726144;
inline constexpr zUInt32 c_uUniqueIdClassId = 17615402;
inline constexpr zUInt32 c_uUnitConvertClassId = 280155349;
inline constexpr zUInt32 c_uColorClassId = 17615398;

template <class T>
class zCTRegisterClass
{
public:
    // A class already registered under T's id is reported, then used.
    static void InitializeMetaClass();

    static inline zIMetaClass* ms_pMetaClass = nullptr;
};

template <>
void zCTRegisterClass<zCHashId>::InitializeMetaClass();
template <>
void zCTRegisterClass<zCUniqueId>::InitializeMetaClass();
template <>
void zCTRegisterClass<zCUnitConvert>::InitializeMetaClass();
template <>
void zCTRegisterClass<zCColor>::InitializeMetaClass();

void zCHashId_StaticConstructor(zCMetaClass& a_rMetaClass);
void zCUniqueId_StaticConstructor(zCMetaClass& a_rMetaClass);
void zCUnitConvert_StaticConstructor(zCMetaClass& a_rMetaClass);
void zCColor_StaticConstructor(zCMetaClass& a_rMetaClass);

#define _zDECLARE_VALUE_META_CLASS(T, Id)                                                                              \
    template <>                                                                                                        \
    struct zSTMetaClassOf<T>                                                                                           \
    {                                                                                                                  \
        static zIMetaClass*& GrabPointer() { return zCTRegisterClass<T>::ms_pMetaClass; }                              \
        static void InitializeMetaClass() { zCTRegisterClass<T>::InitializeMetaClass(); }                              \
        static const zIMetaClass& Get() { return *zCTRegisterClass<T>::ms_pMetaClass; }                                \
        static void AppendTypeParts(zCMetaTypeFullId& a_rFullId) { a_rFullId.Append(Id, false); }                      \
    };

_zDECLARE_VALUE_META_CLASS(zCHashId, c_uHashIdClassId) _zDECLARE_VALUE_META_CLASS(zCUniqueId, c_uUniqueIdClassId)
    _zDECLARE_VALUE_META_CLASS(zCUnitConvert, c_uUnitConvertClassId)
        _zDECLARE_VALUE_META_CLASS(zCColor, c_uColorClassId)
