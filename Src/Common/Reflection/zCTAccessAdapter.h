#pragma once

// An adapter that is its own access interface: t_Access is the interface class
// (or an implementation of it deriving from the interface t_Interface), added to
// a class with zCMetaClass::AddAdapter or to a field with zIMetaField::AddAdapter.

#include "Reflection/zIMetaAdapter.h"
#include "Reflection/zMetaClassOf.h"

template <class t_Access, class t_Interface = t_Access>
class zCTAccessAdapter : public zIMetaAdapter, public t_Access
{
public:
    using t_Access::t_Access;

    const zIMetaClass* GetAccessClass() const override { return &zGetMetaClass<t_Interface>(); }
    void* GetAccess() const override { return static_cast<t_Interface*>(const_cast<zCTAccessAdapter*>(this)); }
};
