#pragma once

// How an enumeration becomes a reflected type:
//
//     zDECLARE_ENUM_META_CLASS(zSLogLevel::EType, 2000)        // in a header
//     template <>                                              // in a source file
//     void zCTRegisterEnumClass<zSLogLevel::EType, 2000>::StaticConstructor(zIMetaClass& a_rMetaClass)
//     {
//         zRegisterListedEnumValues(a_rMetaClass, "zSLogLevel::EType", "Log level", c_aValues);
//     }
//     zREGISTER_ENUM_META_CLASS(zSLogLevel::EType, 2000)       // once, in a source file
//
// The getter builds (or finds) the enumeration's meta-class at start-up, stored as
// a 32-bit integer; the StaticConstructor, run with all the others, names the
// type and appends its values, listed one by one or counted from 0 to _Count - 1
// (value id = type id + 1 + value, label from the struct's text table).

#include "Reflection/zCEnumMetaClass.h"
#include "Reflection/zMetaClassOf.h"

template <class E, zUInt32 t_uId>
class zCTRegisterEnumClass
{
public:
    static constexpr zUInt32 c_uId = t_uId;

    // The registered class of this id, whatever its kind, or a new enumeration.
    static void InitializeMetaClass()
    {
        zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
        zCEnumMetaClass* pMetaClass =
            _zCreateMetaClassIfMissing<zCEnumMetaClass>(rLister.TryFindMetaClass(t_uId), ms_pMetaClass, t_uId);
        if (pMetaClass == nullptr)
            return;
        zCEnumMetaClass& rMetaClass = *pMetaClass;
        zASSERT(rMetaClass.IsNative());
        rMetaClass.SetObjectSizeAndAlign(4, 4);
        rLister.RegisterMetaClass(rMetaClass, &StaticConstructor);
    }

    // Defined for each enumeration.
    static void StaticConstructor(zIMetaClass& a_rMetaClass);

    static inline zIMetaClass* ms_pMetaClass = nullptr;
};

// One listed value: its fixed id, its integer, its name and its label (may be empty).
struct zSEnumValueDesc
{
    zUInt32 m_uId;
    zInt32 m_iValue;
    const char* m_szName;
    const char* m_szLabel;
};

// Name and label (an empty one sets none), then every value in order.
void zRegisterListedEnumValues(zIMetaClass& a_rMetaClass, const char* a_szName, const char* a_szLabel,
                               const zSEnumValueDesc* a_aValues, zUInt a_uCount);
template <zSizeT N>
void zRegisterListedEnumValues(zIMetaClass& a_rMetaClass, const char* a_szName, const char* a_szLabel,
                               const zSEnumValueDesc (&a_aValues)[N])
{
    zRegisterListedEnumValues(a_rMetaClass, a_szName, a_szLabel, a_aValues, zUInt(N));
}

// The label of value i, from the enumeration struct's text table.
using zTEnumValueLabelFunc = const zCTStr<char>& (*)(zUInt a_uVal);
// Name and label, then the values 0 to a_uCount - 1, each named and labelled with
// its text.
void zRegisterCountedEnumValues(zIMetaClass& a_rMetaClass, const char* a_szName, const char* a_szLabel, zUInt a_uCount,
                                zTEnumValueLabelFunc a_pfLabel);

// Where zGetMetaClass finds the enumeration, and the part it adds to full ids.
#define zDECLARE_ENUM_META_CLASS(E, Id)                                                                                \
    template <>                                                                                                        \
    void zCTRegisterEnumClass<E, Id>::StaticConstructor(zIMetaClass& a_rMetaClass);                                    \
    template <>                                                                                                        \
    struct zSTMetaClassOf<E>                                                                                           \
    {                                                                                                                  \
        using zTRegister = zCTRegisterEnumClass<E, Id>;                                                                \
        static zIMetaClass*& GrabPointer() { return zTRegister::ms_pMetaClass; }                                       \
        static void InitializeMetaClass() { zTRegister::InitializeMetaClass(); }                                       \
        static const zIMetaClass& Get() { return *zTRegister::ms_pMetaClass; }                                         \
        static void AppendTypeParts(zCMetaTypeFullId& a_rFullId) { a_rFullId.Append(Id, false); }                      \
    };

// Records the getter before main.
#define zREGISTER_ENUM_META_CLASS(E, Id)                                                                               \
    static const zSMetaClassRegistration _zENUM_REGISTRATION_NAME(__LINE__)(                                           \
        &zCTRegisterEnumClass<E, Id>::InitializeMetaClass, &zCTRegisterEnumClass<E, Id>::ms_pMetaClass);
#define _zENUM_REGISTRATION_NAME(Line) _zENUM_REGISTRATION_NAME2(Line)
#define _zENUM_REGISTRATION_NAME2(Line) g_oEnumMetaClassRegistration##Line
