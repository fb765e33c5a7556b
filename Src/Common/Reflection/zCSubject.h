#pragma once

// A value under inspection or edit: the value (a variant, owning or referring),
// the aspect it is viewed through (the value type's default aspect unless told)
// and the index of the aspect's adapter instance that applies. Tools ask a
// subject for the access interfaces its value offers; a missing one is null.

#include "Kernel/zCTNodeListNode.h"
#include "Reflection/zCVariant.h"
#include "Reflection/zIMetaAspect.h"

class zCSubject : public zCTNodeListNode<zCSubject, 0>
{
public:
    zCSubject() = default;
    // Without an aspect the variant must hold a value, whose type's default aspect is taken.
    zCSubject(const zCVariant& a_rvValue, const zIMetaAspect* a_pAspect, zUInt32 a_uAspectIndex);
    // The list links are never copied.
    zCSubject(const zCSubject& a_rSubject)
        : zCTNodeListNode<zCSubject, 0>(), m_vValue(a_rSubject.m_vValue), m_pAspect(a_rSubject.m_pAspect),
          m_uAspectIndex(a_rSubject.m_uAspectIndex)
    {
    }
    zCSubject& operator=(const zCSubject& a_rSubject);
    virtual ~zCSubject() = default;

    // The access interface of that class for the value, or null: the adapter of
    // the value's type under the subject's aspect (super classes too with a_bRecursive).
    virtual void* GetAccess(const zIMetaClass& a_rAccessClass, bool a_bRecursive = true) const;
    template <class T>
    T* GetAccess() const
    {
        return static_cast<T*>(GetAccess(zGetMetaClass<T>(), true));
    }

    const zCVariant& GetVariant() const { return m_vValue; }
    void SetVariant(const zCVariant& a_rvValue) { m_vValue = a_rvValue; }
    const zIMetaAspect* GetAspect() const { return m_pAspect; }
    zUInt32 GetAspectIndex() const { return m_uAspectIndex; }
    void SetAspectIndex(zUInt32 a_uIndex) { m_uAspectIndex = a_uIndex; }
    // The type of the value, which must be held.
    const zIMetaType& GetAdaptedType() const { return m_vValue.GetType(); }

protected:
    zCVariant m_vValue;
    const zIMetaAspect* m_pAspect = nullptr;
    zUInt32 m_uAspectIndex = 0;
};
