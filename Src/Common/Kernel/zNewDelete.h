#pragma once

// Release of arrays of objects built in one block of the basic allocator.

#include "Kernel/zAssert.h"
#include "Kernel/zCBasicAllocator.h"

#include <type_traits>

// Destroys the objects from the first to the last, then frees the block.
template <class T>
void zDeleteArray(T* a_atObjects, zSizeT a_stCount)
{
    zASSERT_NOT_NULL(a_atObjects);
    zASSERT(a_stCount > 0);
    if (a_atObjects == nullptr) [[unlikely]]
        return;
    if constexpr (!std::is_trivially_destructible_v<T>)
        for (zSizeT stIndex = 0; stIndex < a_stCount; ++stIndex)
            a_atObjects[stIndex].~T();
    zCBasicAllocator::Free(a_atObjects);
}
