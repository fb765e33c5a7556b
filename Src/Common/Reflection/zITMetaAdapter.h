#pragma once

// An adapter that hands out an access interface of type t_Interface.

#include "Reflection/zIMetaAdapter.h"
#include "Reflection/zMetaClassOf.h"

template <class t_Interface>
class zITMetaAdapter : public zIMetaAdapter
{
public:
    const zIMetaClass* GetAccessClass() const override { return &zGetMetaClass<t_Interface>(); }
};
