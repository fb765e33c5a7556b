#pragma once

// The meta-classes of the built-in types: a small fixed type id, a registered
// name ("zInt", "zFloat"...), the type's size and alignment, and object
// operations on the raw value: a zero default, a bitwise copy, nothing to
// destroy, and equality (floating types compare as numbers: a NaN equals nothing,
// +0.0 equals -0.0; every other type compares its bytes, so pointers compare by
// identity and two bools with different bytes differ). The ids 14, 18 and 19 are
// not assigned; 2, 17 and 20 belong to other types.
//
// Each native type's getter is recorded at start-up by this module; the null
// class's getter also runs first in every root class's getter.

#include "Kernel/zCNullClass.h"
#include "Reflection/zINativeMetaClass.h"
#include "Reflection/zMetaClassOf.h"

#include <cstring>
#include <type_traits>

template <class T>
struct zSTNativeType;

template <class T, zUInt32 t_uId>
class zCTNativeMetaClass : public zINativeMetaClass
{
public:
    zCTNativeMetaClass() : zINativeMetaClass(t_uId) {}

    bool CanDefaultConstructObject() const override { return true; }
    bool DefaultConstructObject(void* a_pVal) const override
    {
        if constexpr (!std::is_same_v<T, zCNullClass>)
            std::memset(a_pVal, 0, sizeof(T));
        return true;
    }
    bool CopyConstructObject(void* a_pDst, const void* a_pSrc) const override
    {
        if constexpr (!std::is_same_v<T, zCNullClass>)
            std::memcpy(a_pDst, a_pSrc, sizeof(T));
        return true;
    }
    void DestructObject(void*) const override {}
    // No object of the null class exists: never equal.
    bool TestObjectsEquality(const void* a_pVal1, const void* a_pVal2) const override
    {
        if constexpr (std::is_same_v<T, zCNullClass>)
            return false;
        else if constexpr (std::is_floating_point_v<T>)
            return *static_cast<const T*>(a_pVal1) == *static_cast<const T*>(a_pVal2);
        else
            return std::memcmp(a_pVal1, a_pVal2, sizeof(T)) == 0;
    }

    // Name, size and alignment; once, on the new instance.
    void Setup()
    {
        zASSERT(IsNative());
        zASSERT(IsAbstract() == false);
        static const zCTStrLiteral<char> s_sName(zSTNativeType<T>::c_acName);
        SetName(s_sName);
        SetObjectSizeAndAlign(sizeof(T), alignof(T));
    }

    // The getter: the registered class of this id, or a new one.
    static void InitializeMetaClass()
    {
        zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
        zCTNativeMetaClass* pMetaClass =
            _zCreateMetaClassIfMissing<zCTNativeMetaClass>(rLister.TryFindMetaClass(t_uId), ms_pMetaClass);
        if (pMetaClass == nullptr)
            return;
        pMetaClass->Setup();
        rLister.RegisterMetaClass(*pMetaClass, nullptr);
    }

    static inline zIMetaClass* ms_pMetaClass = nullptr;
};

// One native type: its id and registered name, and where zGetMetaClass finds it.
#define _zDECLARE_NATIVE_META_CLASS(T, Id, Name)                                                                       \
    template <>                                                                                                        \
    struct zSTNativeType<T>                                                                                            \
    {                                                                                                                  \
        static constexpr zUInt32 c_uId = Id;                                                                           \
        static constexpr char c_acName[] = Name;                                                                       \
    };                                                                                                                 \
    template <>                                                                                                        \
    struct zSTMetaClassOf<T>                                                                                           \
    {                                                                                                                  \
        using zTMetaClass = zCTNativeMetaClass<T, Id>;                                                                 \
        static zIMetaClass*& GrabPointer() { return zTMetaClass::ms_pMetaClass; }                                      \
        static void InitializeMetaClass() { zTMetaClass::InitializeMetaClass(); }                                      \
        static const zIMetaClass& Get() { return *zTMetaClass::ms_pMetaClass; }                                        \
    };                                                                                                                 \
    extern template class zCTNativeMetaClass<T, Id>;

// wchar_t is 4 bytes here: its meta-class has that size, so that values built
// and copied through it are whole.
#define zNATIVE_META_CLASSES(X)                                                                                        \
    X(zCNullClass, zuNullClassId, "zCNullClass")                                                                       \
    X(unsigned char, 3, "zUInt8")                                                                                      \
    X(signed char, 4, "zInt8")                                                                                         \
    X(unsigned short, 5, "zUInt16")                                                                                    \
    X(short, 6, "zInt16")                                                                                              \
    X(unsigned int, 7, "zUInt")                                                                                        \
    X(int, 8, "zInt")                                                                                                  \
    X(bool, 9, "zBool")                                                                                                \
    X(char, 10, "zChar")                                                                                               \
    X(const char*, 11, "zSz")                                                                                          \
    X(const wchar_t*, 12, "zSzW")                                                                                      \
    X(void*, zuVoidPtrTypeId, "zPtr")                                                                                  \
    X(float, 15, "zFloat")                                                                                             \
    X(double, 16, "zDouble")                                                                                           \
    X(wchar_t, 21, "zCharW")                                                                                           \
    X(zUInt64, 22, "zUInt64")                                                                                          \
    X(zInt64, 23, "zInt64")

zNATIVE_META_CLASSES(_zDECLARE_NATIVE_META_CLASS)
