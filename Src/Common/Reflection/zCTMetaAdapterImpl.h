#pragma once

// The concrete adapter of an access implementation, added to a class with
// zCMetaClass::AddAdapter or to a field with zIMetaField::AddAdapter.

#include "Reflection/zITMetaAdapterImpl.h"

template <class t_Interface, class t_Access>
class zCTMetaAdapterImpl : public zITMetaAdapterImpl<t_Interface, t_Access>
{
public:
    using zITMetaAdapterImpl<t_Interface, t_Access>::zITMetaAdapterImpl;
};
