#pragma once

// The reflection services the 3D edit handles need before the reflection module
// offers them: type identity, a variant that refers to a value, member fields,
// the edited subject with its access query, access interfaces, aspects and
// adapters, each with the part of its contract the handles rely on. In
// zMathStandIn and brought in by name, as in zMathKernelHelpers.h. Registering
// aspects and adapters on meta-classes (AddAspect, AddAdapter, automatic member
// ids) is the reflection module's; here an aspect owns its adapters.

#include "Kernel/zCTVector.h"

namespace zMathStandIn
{
// Registered classes: only pointers to them pass through the handles.
class zCMetaClass;

// The identity of a value type, for the checked reads of variants and fields.
class zIMetaType
{
public:
    explicit constexpr zIMetaType(const char* a_szName) : m_szName(a_szName) {}
    zIMetaType(const zIMetaType&) = delete;
    zIMetaType& operator=(const zIMetaType&) = delete;

    const char* GetName() const { return m_szName; }
    // Value types have no super class: a kind of only themselves.
    bool IsKindOf(const zIMetaType& a_rType) const { return this == &a_rType; }

private:
    const char* m_szName;
};

template <class T>
const zIMetaType& zGetMetaClass()
{
    static const zIMetaType s_oType(__PRETTY_FUNCTION__);
    return s_oType;
}

// A type and a pointer to a value of that type, which the variant refers to.
class zCVariant
{
public:
    template <class T>
    void SetRef(T& a_rtValue)
    {
        m_pType = &zGetMetaClass<T>();
        m_pValue = &a_rtValue;
    }
    void SetEmpty()
    {
        m_pType = nullptr;
        m_pValue = nullptr;
    }
    const zIMetaType* GetType() const { return m_pType; }

    template <class T>
    const T& GetValue() const
    {
        return const_cast<zCVariant*>(this)->GrabValue<T>();
    }
    // A wrong or missing type fails an assertion and reads zeroed scratch memory.
    template <class T>
    T& GrabValue()
    {
        zASSERT_NOT_NULL(m_pType);
        zASSERT_NOT_NULL(m_pValue);
        const zIMetaType& rRequestedType = zGetMetaClass<T>();
        if (m_pType == nullptr || m_pValue == nullptr) [[unlikely]]
            return _zGetNullRefT<T>();
        zASSERT(m_pType->IsKindOf(rRequestedType));
        if (!m_pType->IsKindOf(rRequestedType)) [[unlikely]]
            return _zGetNullRefT<T>();
        return *static_cast<T*>(m_pValue);
    }

private:
    const zIMetaType* m_pType = nullptr;
    void* m_pValue = nullptr;
};

// A reflected member (attribute or property) of a class.
class zIMetaField
{
public:
    virtual ~zIMetaField() = default;
    virtual const char* GetName() const = 0;
    virtual const zIMetaType& GetType() const = 0;
    // Element index -1 (zCt::uMax) names the whole member.
    virtual void GetValue(const void* a_pObject, zCVariant& a_rvOut, zUInt a_uElementIndex) const = 0;
    virtual void SetValue(void* a_pObject, const zCVariant& a_rvVal, zUInt a_uElementIndex, zUInt a_uFlags) const = 0;
};

// A field over a data member, as an attribute declares it.
template <class t_Object, class T>
class zCTMathMemberField : public zIMetaField
{
public:
    zCTMathMemberField(const char* a_szName, T t_Object::*a_pMember) : m_szName(a_szName), m_pMember(a_pMember) {}

    const char* GetName() const override { return m_szName; }
    const zIMetaType& GetType() const override { return zGetMetaClass<T>(); }
    void GetValue(const void* a_pObject, zCVariant& a_rvOut, zUInt) const override
    {
        a_rvOut.GrabValue<T>() = static_cast<const t_Object*>(a_pObject)->*m_pMember;
    }
    void SetValue(void* a_pObject, const zCVariant& a_rvVal, zUInt, zUInt) const override
    {
        static_cast<t_Object*>(a_pObject)->*m_pMember = a_rvVal.GetValue<T>();
    }

private:
    const char* m_szName;
    T t_Object::*m_pMember;
};

// The root of the access interfaces the editor asks a class for.
class zIAccess
{
public:
    virtual zUInt32 GetClassId() const = 0;
    virtual ~zIAccess() = default;
};

// The edited thing: the object reached, the member it was reached through and an
// element index. Its access query looks through the adapters of the object's class
// (here: the accesses the caller handed over) for an interface of the asked kind.
class zCSubject
{
public:
    zCSubject() = default;
    explicit zCSubject(void* a_pObject, zUInt a_uElementIndex = 0)
        : m_pObject(a_pObject), m_uElementIndex(a_uElementIndex)
    {
    }

    void* GetObject() const { return m_pObject; }
    zUInt GetElementIndex() const { return m_uElementIndex; }
    const zIMetaField* GetMember() const { return m_pMember; }
    void SetMember(const zIMetaField* a_pMember) { m_pMember = a_pMember; }

    void SetAccesses(zIAccess* const* a_apAccesses, zUInt a_uCount)
    {
        m_apAccesses = a_apAccesses;
        m_uAccessesCount = a_uCount;
    }
    // None when the subject holds no object or no access of that kind.
    template <class t_Access>
    t_Access* GetAccess() const
    {
        if (m_pObject == nullptr)
            return nullptr;
        for (zUInt uIndex = 0; uIndex < m_uAccessesCount; ++uIndex)
            if (t_Access* pAccess = dynamic_cast<t_Access*>(m_apAccesses[uIndex]))
                return pAccess;
        return nullptr;
    }

private:
    void* m_pObject = nullptr;
    const zIMetaField* m_pMember = nullptr;
    zUInt m_uElementIndex = 0;
    zIAccess* const* m_apAccesses = nullptr;
    zUInt m_uAccessesCount = 0;
};

} // namespace zMathStandIn

class zCImRenderer;
class zCDebugDrawInfo;

namespace zMathStandIn
{
// Draws the subject in the 3D view.
class zIDraw3dAccess : public zIAccess
{
public:
    zUInt32 GetClassId() const override { return 0; } // the id comes with the reflection module
    virtual void Draw(const zCSubject& a_rSubject, const zCImRenderer& a_rRenderer,
                      const zCDebugDrawInfo& a_rInfo) const = 0;
};

class zIMetaAdapter;

// A member of a meta-class that groups access adapters.
class zIMetaAspect
{
public:
    virtual ~zIMetaAspect() = default;
    void SetName(const char* a_szName) { m_szName = a_szName; }
    const char* GetName() const { return m_szName; }
    void SetLabel(const char* a_szLabel) { m_szLabel = a_szLabel; }
    const char* GetLabel() const { return m_szLabel; }
    virtual void SetClass(zCMetaClass* a_pClass) { m_pClass = a_pClass; }
    zCMetaClass* GetClass() const { return m_pClass; }
    virtual void AddMutationBreakPoint() {}
    // How many adapter instances the aspect shows for a value.
    virtual zUInt GetAdaptersCount(const zCVariant&) const { return 1; }
    virtual void GetAdapterChildren(zCTVector<zIMetaAdapter*>&) const {}
    // Whether a field is one of the aspect's own.
    virtual bool UsesField(const zIMetaField*) const { return false; }

private:
    const char* m_szName = "";
    const char* m_szLabel = "";
    zCMetaClass* m_pClass = nullptr;
};

// Gives a class member an access interface; it knows the aspect it belongs to.
class zIMetaAdapter
{
public:
    virtual ~zIMetaAdapter() = default;
    virtual zIAccess* GetAccess() = 0;

    zIMetaAspect* GetAspect() const { return m_pAspect; }
    void SetAspect(zIMetaAspect* a_pAspect) { m_pAspect = a_pAspect; }
    const char* GetName() const { return m_szName; }
    void SetName(const char* a_szName) { m_szName = a_szName; }

private:
    zIMetaAspect* m_pAspect = nullptr;
    const char* m_szName = "";
};

// The adapter is also the access interface it gives.
template <class t_Access>
class zITMetaAdapterImpl : public zIMetaAdapter, public t_Access
{
public:
    zIAccess* GetAccess() override { return this; }
};
} // namespace zMathStandIn

using zMathStandIn::zCMetaClass;
using zMathStandIn::zCSubject;
using zMathStandIn::zCTMathMemberField;
using zMathStandIn::zCVariant;
using zMathStandIn::zGetMetaClass;
using zMathStandIn::zIAccess;
using zMathStandIn::zIDraw3dAccess;
using zMathStandIn::zIMetaAdapter;
using zMathStandIn::zIMetaAspect;
using zMathStandIn::zIMetaField;
using zMathStandIn::zIMetaType;
using zMathStandIn::zITMetaAdapterImpl;
