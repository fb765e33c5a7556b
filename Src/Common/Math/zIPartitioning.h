#pragma once

// The interface through which clients hold a partitioning: they give it the
// region to cover and its smallest cell size, and let it re-form its cells once
// per frame. Clients that only know a partitioning's class create it through
// reflection (Reflection/zMathMetaClasses.h registers the classes).

#include "Math/zCBox3.h"

class zIPartitioning
{
public:
    virtual ~zIPartitioning() = default;

    // The fixed id of the partitioning's class.
    virtual zUInt32 GetClassId() const = 0;
    virtual void UpdateTreeForm() = 0;
    virtual void SetBounding(const zCBox3& /*a_rBox*/) {}
    virtual void SetMinCellSize(float /*a_fSize*/) {}
    virtual float GetMinCellSize() const { return 0.0f; }
};
