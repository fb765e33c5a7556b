#pragma once

// Thread services. Threads other than the main thread are created only by
// zThread::Start. The main thread is the one that ran the static initialisers,
// recorded again by kernel start-up.

#include "Kernel/zCThreadStart.h"
#include "Kernel/zTypes.h"

// A thread: valid from Start until Join. GetLocalHandle gives a pseudo-handle of
// the calling thread, good for naming and priority but not for joining.
struct zSThreadHandle;
using zTThreadHandle = zSThreadHandle*;

namespace zThread
{
// Starts a thread on the record, which must outlive the thread. Stores the new
// thread's id when asked; returns its handle (null when the system refused).
zTThreadHandle Start(const zCThreadStart& a_rStart, zUInt64* a_puId = nullptr);
// Waits for the thread to end and releases its handle.
void Join(zTThreadHandle a_hThread);
void JoinMultiple(const zTThreadHandle* a_ahThreads, zUInt a_uCount);
// Best effort: a priority the system refuses (raising one needs privileges)
// leaves the thread as it was.
void SetPriority(zTThreadHandle a_hThread, zThreadPriority::EType a_ePriority);
// Sleeps a duration in microseconds, rounded to milliseconds (exactly .5 goes
// down); 0 yields the rest of the time slice.
void LocalSleep(zInt64 a_i64SleepDuration);
// Names shown in debuggers, cut to the system's 15 characters.
void SetName(zTThreadHandle a_hThread, const char* a_szName);
void SetLocalName(const char* a_szName);
// Ends the calling thread.
[[noreturn]] void ExitLocal();
zTThreadHandle GetLocalHandle();
// Logical processors, read once.
zUInt GetProcessorCount();
zUInt GetProcessorCountUncached();

// The calling thread's id (never 0).
zUInt64 GetLocalId();
void SetMainId(zUInt64 a_uId);
zUInt64 GetMainId();
bool IsMain();
// Pins the calling thread to the processors of the mask; best effort, a refusal
// leaves the thread where it was. Returns whether the system accepted it.
bool SetLocalAffinityMask(zUInt64 a_u64Mask);
zUInt64 GetLocalAffinityMask();

// The milliseconds LocalSleep sleeps for a duration in microseconds.
zUInt32 _GetSleepMilliseconds(zInt64 a_i64SleepDuration);
// Waits up to a_i64Milliseconds (0: only tests) for the thread to end; when it
// has, releases its handle and returns true.
bool _TimedJoin(zTThreadHandle a_hThread, zInt64 a_i64Milliseconds);
} // namespace zThread

// The entry of every thread the system starts: names the thread, applies its
// affinity and runs the record.
zUInt32 _zWin32ThreadProc(void* a_lpParam);
