#pragma once

// A value of any reflected type: the meta-type of the value and a pointer to it,
// either referred to or owned (a copy the variant made and destroys). Typed reads
// check the held type against the requested one.

#include "Reflection/zMetaClassOf.h"

class zCVariant
{
public:
    zCVariant() = default;
    ~zCVariant() { Clear(); }
    zCVariant(const zCVariant&) = delete;
    zCVariant& operator=(const zCVariant&) = delete;

    // Both set or neither.
    bool IsConstructed() const;
    bool IsCopy() const { return m_bCopy; }
    const zIMetaType* GetType() const { return m_pType; }
    void* GetValuePtr() const { return m_pValue; }

    // Releases the value held (an owned one through its type), then holds the
    // given one as is.
    void Set(void* a_pValue, const zIMetaType* a_pType, bool a_bCopy);
    // Destroys an owned value; forgets a referred one.
    void Clear();

    // The held value as a T: the variant must hold a value of T or of a class
    // derived from it. A wrong type is reported and the value handed out as is; an
    // empty variant is reported and hands out the shared null placeholder.
    template <class T>
    const T& GetValue() const
    {
        void* pValue = _CheckedValue(zGetMetaClass<T>(), zCODE_REF);
        return pValue != nullptr ? *static_cast<const T*>(pValue) : _zGetNullRefT<T>();
    }
    template <class T>
    T& GrabValue()
    {
        void* pValue = _CheckedValue(zGetMetaClass<T>(), zCODE_REF);
        return pValue != nullptr ? *static_cast<T*>(pValue) : _zGetNullRefT<T>();
    }

private:
    // Null, after the report, for an empty variant.
    void* _CheckedValue(const zIMetaType& a_rRequestedType, const zCCodeRef& a_rCodeRef) const;

    const zIMetaType* m_pType = nullptr;
    void* m_pValue = nullptr;
    bool m_bCopy = false;
};
