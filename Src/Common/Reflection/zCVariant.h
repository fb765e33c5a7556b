#pragma once

// A value of any reflected type: the meta-type of the value and a pointer to it,
// either referred to (the value must outlive the variant) or owned (a copy the
// variant allocated and copy-constructed through the type, and destroys). Copying
// a referring variant copies the reference; copying an owning one copies the
// value. Typed reads check the held type against the requested one (a kind of it
// passes) and never convert. The meta-classes of strings, containers and the
// kernel's small value classes (colour, unit conversion, hashed name) are known
// here, so that variants of them need no further include.

#include "Reflection/zCStringMetaClass.h"
#include "Reflection/zCTypedPtr.h"
#include "Reflection/zIBufferMetaClass.h"
#include "Reflection/zMetaTypeOf.h"
#include "Reflection/zValueMetaClasses.h"

inline constexpr zUInt32 c_uVariantClassId = 17615403;

class zCVariant
{
public:
    zCVariant() = default;
    zCVariant(const zCVariant& a_rVal) { *this = a_rVal; }
    explicit zCVariant(const zCTypedPtr& a_rPtr) : m_pType(a_rPtr.m_pClass), m_pValue(a_rPtr.m_pObj) {}
    ~zCVariant() { Clear(); }

    // The source must not be this variant.
    zCVariant& operator=(const zCVariant& a_rVal);

    bool IsConstructed() const;
    bool IsCopy() const;
    // The variant must hold a value.
    const zIMetaType& GetType() const { return *m_pType; }
    void* GetValuePtr() const { return m_pValue; }

    // Releases the value held (an owned one through its type), then holds the
    // given one as is; with a_bCopy the variant takes over a value allocated
    // through the type.
    void Set(void* a_pValue, const zIMetaType* a_pType, bool a_bCopy);
    // Destroys an owned value; forgets a referred one. The ownership flag stays.
    void Clear();
    // An owned copy of the source's value; the source must hold one.
    void CopyFrom(const zCVariant& a_rVal);
    // Replaces the type of the held value, which stays as it is.
    void SetType(const zIMetaType& a_rType);

    template <class T>
    void SetRef(T& a_rtValue)
    {
        Set(const_cast<std::remove_const_t<T>*>(&a_rtValue), &zGetMetaType<T>(), false);
    }
    // An owned copy, typed by T or, with a_bUseObjectClass, by the object's own class.
    template <class T>
    void SetCopy(const T& a_rtValue, bool a_bUseObjectClass = false)
    {
        const zIMetaType& rType = zGetMetaType<T>();
        _SetCopy(a_bUseObjectClass ? rType.GetObjectBestMetaClass(&a_rtValue) : rType, &a_rtValue);
    }

    // The held value as a T: the variant must hold a value of T or of a kind of T.
    // An empty variant is reported and hands out the shared null placeholder; a
    // value of another type is reported and never taken as a T (zeroed scratch
    // memory stands in for it).
    template <class T>
    const T& GetValue() const
    {
        return GrabValue<T>();
    }
    // Writable even through a const variant: constness covers the variant, not the value.
    template <class T>
    T& GrabValue() const
    {
        void* pValue = _CheckedValue(zGetMetaType<T>(), zCODE_REF);
        if (pValue != nullptr) [[likely]]
            return *static_cast<T*>(pValue);
        if (m_pType == nullptr || m_pValue == nullptr)
            return _zGetNullRefT<T>();
        // A value of another type, reported already: zeroed scratch stands in for it.
        return *static_cast<T*>(_zGetZeroedScratch(sizeof(T)));
    }
    // The held value, checked as the typed reads check it; null, after the report,
    // for an empty variant or a value of another type.
    void* GetCheckedValuePtr(const zIMetaType& a_rRequestedType) const
    {
        return _CheckedValue(a_rRequestedType, zCODE_REF);
    }

private:
    void _SetCopy(const zIMetaType& a_rType, const void* a_pValue);
    // Null, after the report, for an empty variant or a value of another type.
    void* _CheckedValue(const zIMetaType& a_rRequestedType, const zCCodeRef& a_rCodeRef) const;

    const zIMetaType* m_pType = nullptr;
    void* m_pValue = nullptr;
    bool m_bIsCopy = false;
};

// The variant's own meta-class (the class "zCVariant", its "Value" property).
template <>
struct zSTMetaClassOf<zCVariant>
{
    static zIMetaClass*& GrabPointer();
    static void InitializeMetaClass();
    static const zIMetaClass& Get() { return *GrabPointer(); }
    static void AppendTypeParts(zCMetaTypeFullId& a_rFullId) { a_rFullId.Append(c_uVariantClassId, false); }
};

// "{<type label>}" for a held value, "{empty}" otherwise.
template <class t_Char>
void _zStringFormatVariant(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam);

template <class t_Char>
struct zSTStringFormat<zCVariant, t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &_zStringFormatVariant<t_Char>;
};
