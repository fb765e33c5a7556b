#pragma once

// A limit a field applies to every value written into it: the field runs its
// constraints, in order, on its own copy of the value before the write. Each one
// also describes itself for the editor.

#include "Kernel/zCBasicAllocator.h"
#include "Kernel/zCTString.h"
#include "Kernel/zStatus.h"

class zCVariant;

class zIMetaConstraint
{
public:
    virtual ~zIMetaConstraint() = default;
    virtual void Clear() {}
    virtual zCStatus CheckValue() const { return zSuccess; }
    // Changes the value in place to one the limit accepts.
    virtual zCStatus Constrain(zCVariant& a_rValue) const = 0;
    virtual void AppendDescription(zCTString<char>& a_rsText) const = 0;

    static void* operator new(zSizeT a_stSize) { return zCBasicAllocator::Allocate(a_stSize, 8); }
    static void operator delete(void* a_pBlock) { zCBasicAllocator::Free(a_pBlock); }
};
