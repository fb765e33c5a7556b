#pragma once

// An object and its class, owning nothing: what tools pass around for an object
// of any reflected class. The casts check the class.

#include "Reflection/zMetaClassDeclaration.h"

class zCTypedPtr
{
    zMETA_VALUE_CLASS(zCTypedPtr, zCNullClass, 17) public : zCTypedPtr() = default;
    zCTypedPtr(void* a_pObj, const zIMetaClass* a_pClass) : m_pObj(a_pObj), m_pClass(a_pClass) {}

    static void StaticConstructor(zCMetaClass& a_rMetaClass);

    template <class T>
    T& GetRefAs() const
    {
        zASSERT(m_pObj != NULL);
        zASSERT(m_pClass != NULL);
        _CheckKindOf(zGetMetaClass<T>());
        return *static_cast<T*>(m_pObj);
    }
    // Null for a null object.
    template <class T>
    T* GetPtrAs() const
    {
        if (m_pObj == nullptr)
            return nullptr;
        zASSERT(m_pClass != NULL);
        _CheckKindOf(zGetMetaClass<T>());
        return static_cast<T*>(m_pObj);
    }
    // Null for a null object or one of another class.
    template <class T>
    T* TryGetPtrAs() const
    {
        if (m_pObj == nullptr)
            return nullptr;
        zASSERT(m_pClass != NULL);
        return m_pClass != nullptr && m_pClass->IsKindOf(zGetMetaClass<T>()) ? static_cast<T*>(m_pObj) : nullptr;
    }

    void* m_pObj = nullptr;
    const zIMetaClass* m_pClass = nullptr;

private:
    void _CheckKindOf(const zIMetaClass& a_rClass) const;
};

// "(TypePtr <address in decimal> Type zCTypedPtr)".
template <class t_Char>
void _zStringFormatTypedPtr(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam);

template <class t_Char>
struct zSTStringFormat<zCTypedPtr, t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &_zStringFormatTypedPtr<t_Char>;
};
