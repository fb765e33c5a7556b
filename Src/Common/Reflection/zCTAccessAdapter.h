#pragma once

// An adapter that is its own access interface: t_Access is the interface class
// (or an implementation of it deriving from the interface t_Interface), added to
// a class with zCMetaClass::AddAdapter or to a field with zIMetaField::AddAdapter.

#include "Reflection/zCTMetaAdapterImpl.h"

template <class t_Access, class t_Interface = t_Access>
using zCTAccessAdapter = zCTMetaAdapterImpl<t_Interface, t_Access>;
