#include "Kernel/zThread.h"

#include "Kernel/zAssert.h"

#include <pthread.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
zUInt64 g_oMainThreadId = 0;

// Records the thread that runs the static initialisers.
[[maybe_unused]] const bool g_bMainThreadIdRecorded = (g_oMainThreadId = zThread::GetLocalId(), true);
} // namespace

zUInt64 zThread::GetLocalId()
{
    static thread_local zUInt64 s_uId = zUInt64(::syscall(SYS_gettid));
    return s_uId;
}

void zThread::SetMainId(zUInt64 a_uId)
{
    zASSERT(a_uId != 0);
    g_oMainThreadId = a_uId;
}

zUInt64 zThread::GetMainId()
{
    zASSERT(g_oMainThreadId != 0);
    return g_oMainThreadId;
}

bool zThread::IsMain()
{
    zASSERT(g_oMainThreadId != 0);
    return GetLocalId() == g_oMainThreadId;
}

bool zThread::SetLocalAffinityMask(zUInt64 a_u64Mask)
{
    cpu_set_t oSet;
    CPU_ZERO(&oSet);
    for (zUInt uCpu = 0; uCpu < 64; ++uCpu)
        if (a_u64Mask & (zUInt64(1) << uCpu))
            CPU_SET(uCpu, &oSet);
    return pthread_setaffinity_np(pthread_self(), sizeof(oSet), &oSet) == 0;
}

zUInt64 zThread::GetLocalAffinityMask()
{
    cpu_set_t oSet;
    CPU_ZERO(&oSet);
    if (pthread_getaffinity_np(pthread_self(), sizeof(oSet), &oSet) != 0)
        return 0;
    zUInt64 u64Mask = 0;
    for (zUInt uCpu = 0; uCpu < 64; ++uCpu)
        if (CPU_ISSET(uCpu, &oSet))
            u64Mask |= zUInt64(1) << uCpu;
    return u64Mask;
}
