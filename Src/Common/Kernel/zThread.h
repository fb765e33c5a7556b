#pragma once

// Thread services. The main thread is the one that ran the static initialisers,
// recorded again by kernel start-up.

#include "Kernel/zTypes.h"

namespace zThread
{
// The calling thread's id (never 0).
zUInt64 GetLocalId();
void SetMainId(zUInt64 a_uId);
zUInt64 GetMainId();
bool IsMain();
// Pins the calling thread to the processors of the mask; best effort, a refusal
// leaves the thread where it was. Returns whether the system accepted it.
bool SetLocalAffinityMask(zUInt64 a_u64Mask);
zUInt64 GetLocalAffinityMask();
} // namespace zThread
