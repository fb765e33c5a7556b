#pragma once

// Typed game-object pointers: the target class is T, fixed at compile time, and
// the resolved object comes back as a T. A pointer member is declared plain and
// bound to its owner when the owner is built:
//
//     zCTGoPtr<zCDoorGo> m_pDoor;                              // in the class
//     m_pDoor.Initialize(*this, zSGoPtrContext::_Count);       // in its constructor
//     zCDoorGo* pDoor = m_pDoor.Resolve();                     // when registered
//
// A bound pointer is the form reflection can copy: its copy has the same type,
// owner and name, and is unresolved and inactive. A plain pointer has no copy
// function. zCTGoPtrImpl<T> is a pointer bound from its construction.

#include "Engine/zIGoPtr.h"
#include "Reflection/zIGoPtrMetaClass.h"

template <class T>
class zCTGoPtr : public zIGoPtr
{
public:
    zCTGoPtr() : zIGoPtr(*T::ms_pMetaClass) {}
    // Bound to the owner, named after the context.
    zCTGoPtr(zIGoPtrOwner& a_rOwner, zSGoPtrContext::EType a_eContext)
        : zIGoPtr(*T::ms_pMetaClass, &a_rOwner, a_eContext)
    {
        m_bBound = true;
    }
    // The source's type, owner, name and binding; unresolved and inactive, so that
    // vectors of pointers can be copied and grown.
    zCTGoPtr(const zCTGoPtr& a_rSrc) : zIGoPtr(a_rSrc.GetTargetType(), a_rSrc) { m_bBound = a_rSrc.m_bBound; }
    zCTGoPtr& operator=(const zCTGoPtr& a_rOther)
    {
        zIGoPtr::operator=(a_rOther);
        return *this;
    }
    zCTGoPtr& operator=(const zIGoPtr& a_rOther)
    {
        zIGoPtr::operator=(a_rOther);
        return *this;
    }

    zTCopyConstructFunction GetCopyConstructFunction() const override { return m_bBound ? &_CopyConstruct : nullptr; }

    // Binds a plain pointer to its owner; the name becomes the context's first one.
    void Initialize(zIGoPtrOwner& a_rOwner, zSGoPtrContext::EType a_eContext) { _Bind(&a_rOwner, a_eContext); }
    // The owner is the object's owner part.
    void Initialize(zCGameObject& a_rGo, zSGoPtrContext::EType a_eContext) { _Bind(_GetOwnerOf(&a_rGo), a_eContext); }

    T* Resolve() { return static_cast<T*>(zIGoPtr::Resolve()); }
    T* GetResolved() const { return static_cast<T*>(m_pResolved); }

protected:
    struct zSBound
    {
    };
    // Bound, without owner, with the default name.
    explicit zCTGoPtr(zSBound) : zIGoPtr(*T::ms_pMetaClass) { m_bBound = true; }
    // The bound copy of a pointer.
    zCTGoPtr(zSBound, const zIGoPtr& a_rSrc) : zIGoPtr(a_rSrc.GetTargetType(), a_rSrc) { m_bBound = true; }

private:
    void _Bind(zIGoPtrOwner* a_pOwner, zSGoPtrContext::EType a_eContext)
    {
        if (_Reinitialize(*T::ms_pMetaClass, a_pOwner, a_eContext))
            m_bBound = true;
    }
    static void _CopyConstruct(void* a_pDst, const zIGoPtr& a_rSrc);
};

// A pointer bound from its construction: the form reflection builds.
template <class T>
class zCTGoPtrImpl : public zCTGoPtr<T>
{
public:
    using zCTGoPtr<T>::operator=;

    // No owner, the default name; bound.
    zCTGoPtrImpl() : zCTGoPtr<T>(typename zCTGoPtr<T>::zSBound()) {}
    // Owned by the object's owner part (none for a null object), the default name.
    explicit zCTGoPtrImpl(zCGameObject* a_pGo) : zCTGoPtrImpl(zIGoPtr::_GetOwnerOf(a_pGo)) {}
    explicit zCTGoPtrImpl(zIGoPtrOwner* a_pOwner) : zCTGoPtr<T>(typename zCTGoPtr<T>::zSBound())
    {
        this->_Reinitialize(*T::ms_pMetaClass, a_pOwner, zSGoPtrContext::_Count);
    }
    zCTGoPtrImpl(zIGoPtrOwner& a_rOwner, zSGoPtrContext::EType a_eContext) : zCTGoPtr<T>(a_rOwner, a_eContext) {}
    // The type tag only names T for the deduction: callers pass zGoPtrTyper<T>().
    template <class t_Type2>
    zCTGoPtrImpl(zIGoPtrOwner& a_rOwner, t_Type2* a_pTyperPtr, zSGoPtrContext::EType a_eContext)
        : zCTGoPtr<T>(typename zCTGoPtr<T>::zSBound())
    {
        _CheckTyper(a_pTyperPtr);
        this->_Reinitialize(*T::ms_pMetaClass, &a_rOwner, a_eContext);
    }
    template <class t_Type2>
    zCTGoPtrImpl(zCGameObject& a_rGo, t_Type2* a_pTyperPtr, zSGoPtrContext::EType a_eContext)
        : zCTGoPtr<T>(typename zCTGoPtr<T>::zSBound())
    {
        _CheckTyper(a_pTyperPtr);
        this->_Reinitialize(*T::ms_pMetaClass, zIGoPtr::_GetOwnerOf(&a_rGo), a_eContext);
    }
    // The source's type, owner and name; unresolved, inactive.
    zCTGoPtrImpl(const zCTGoPtrImpl& a_rSrc) : zCTGoPtr<T>(typename zCTGoPtr<T>::zSBound(), a_rSrc) {}
    explicit zCTGoPtrImpl(const zIGoPtr& a_rSrc) : zCTGoPtr<T>(typename zCTGoPtr<T>::zSBound(), a_rSrc) {}

private:
    template <class t_Type2>
    static void _CheckTyper(t_Type2* a_pTyperPtr)
    {
        if (a_pTyperPtr != reinterpret_cast<t_Type2*>(~((zSizeT)0))) [[unlikely]]
            zAssertion::_Fail("a_pTyperPtr == reinterpret_cast<t_Type2*>(~((zSizeT)0))",
                              "a_pTyperPtr == reinterpret_cast<t_Type2*>(~((zSizeT)0))", zCODE_REF);
    }
};

// The same constructors in place; null storage builds nothing.
template <class T, class t_Owner>
zCTGoPtrImpl<T>* zConstructGoPtrImpl(void* a_pStorage, t_Owner* a_pOwner)
{
    return a_pStorage != nullptr ? ::new (a_pStorage) zCTGoPtrImpl<T>(a_pOwner) : nullptr;
}

// The type tag of the typed pointer constructors: never dereferenced.
template <class T>
T* zGoPtrTyper()
{
    return reinterpret_cast<T*>(~((zSizeT)0));
}

template <class T>
void zCTGoPtr<T>::_CopyConstruct(void* a_pDst, const zIGoPtr& a_rSrc)
{
    if (a_pDst != nullptr)
        ::new (a_pDst) zCTGoPtrImpl<T>(a_rSrc);
}

// The object routines of a typed pointer's meta-class: values are bound
// pointers; the super class is the meta-class of zIGoPtr.
template <class T>
void _zSetupGoPtrMetaClass(zIGoPtrMetaClass& a_rMetaClass, const T*)
{
    zIGoPtr::InitializeMetaClass();
    a_rMetaClass.SetObjectSizeAndAlign(sizeof(zCTGoPtrImpl<T>), alignof(zCTGoPtrImpl<T>));
    a_rMetaClass.SetDefaultConstructFunction(
        [](void* a_pVal)
        {
            if (a_pVal != nullptr)
                ::new (a_pVal) zCTGoPtrImpl<T>();
        });
    a_rMetaClass.SetCopyConstructFunction(
        [](void* a_pDst, const void* a_pSrc)
        {
            if (a_pDst != nullptr)
                ::new (a_pDst) zCTGoPtrImpl<T>(*static_cast<const zIGoPtr*>(a_pSrc));
        });
    a_rMetaClass.SetDestructFunction([](void* a_pVal) { static_cast<zIGoPtr*>(a_pVal)->~zIGoPtr(); });
    if (zIGoPtr::ms_pMetaClass != nullptr)
        a_rMetaClass.SetSuperClass(*zIGoPtr::ms_pMetaClass);
}
