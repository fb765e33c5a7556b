#pragma once

// An adapter that is its own access: the implementation t_Access (an interface
// t_Interface or a class deriving from it) is its second base, built and taken
// down with it.

#include "Reflection/zITMetaAdapter.h"

template <class t_Interface, class t_Access>
class zITMetaAdapterImpl : public zITMetaAdapter<t_Interface>, public t_Access
{
public:
    using t_Access::t_Access;
    void* GetAccess() const override { return static_cast<t_Interface*>(const_cast<zITMetaAdapterImpl*>(this)); }
};
