#include "Kernel/zThread.h"

#include "Kernel/zAssert.h"
#include "Kernel/zCThreadFunction.h"
#include "Kernel/zEnumStruct.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>

struct zSThreadHandle
{
    pthread_t m_oThread;
    std::atomic<zUInt32> m_uId{0}; // published by the new thread as its first act
    const zCThreadStart* m_pStart = nullptr;
    zUInt64* m_puId = nullptr; // where the new thread writes its id first, so that it may read it
    bool m_bPseudo = false;
};

namespace
{
zUInt64 g_oMainThreadId = 0;

// Records the thread that runs the static initialisers.
[[maybe_unused]] const bool g_bMainThreadIdRecorded = (g_oMainThreadId = zThread::GetLocalId(), true);

// Linux stacks are committed as they are touched: the record's size only raises
// the room a thread may use above the usual reservation.
constexpr zUInt64 c_u64StackReserve = 1024 * 1024;

// The nice offsets of the priorities, from the process's own nice value.
constexpr zInt32 c_aiNiceOffsets[zThreadPriority::_Count] = {19, 4, 2, 0, -2, -4, -20};

// Stands for the calling thread, whichever it is.
zSThreadHandle g_oPseudoHandle{{}, {}, nullptr, nullptr, true};

// The system's limit for a thread name, without the terminator.
constexpr zSizeT c_stNameLengthMax = 15;

void _FailWithOsError(const char* a_szExpression, int a_iError, const zCCodeRef& a_rCodeRef)
{
    zAssertion::_Fail(a_szExpression, std::strerror(a_iError), a_rCodeRef);
}

void _SetName(pthread_t a_oThread, const char* a_szName)
{
    char acName[c_stNameLengthMax + 1];
    zSizeT stLength = 0;
    while (stLength < c_stNameLengthMax && a_szName[stLength] != 0)
    {
        acName[stLength] = a_szName[stLength];
        ++stLength;
    }
    acName[stLength] = 0;
    pthread_setname_np(a_oThread, acName);
}

void* _zThreadEntry(void* a_pParam)
{
    zSThreadHandle* const pHandle = static_cast<zSThreadHandle*>(a_pParam);
    const zCThreadStart* const pStart = pHandle->m_pStart;
    const zUInt64 uId = zThread::GetLocalId();
    if (pHandle->m_puId != nullptr)
        *pHandle->m_puId = uId;
    pHandle->m_uId.store(zUInt32(uId), std::memory_order_release);
    pHandle->m_uId.notify_one();
    _zWin32ThreadProc(const_cast<zCThreadStart*>(pStart));
    return nullptr;
}
} // namespace

void zCThreadStart::Run() const
{
    zASSERT_NOT_NULL(m_pfProc);
    if (m_pfProc == nullptr) [[unlikely]]
        return;
    if (m_bInvokeThreadFunctions)
        zCThreadFunction::InvokeAll(true);
    m_pfProc(m_pUserData);
    if (m_bInvokeThreadFunctions)
        zCThreadFunction::InvokeAll(false);
}

zUInt32 _zWin32ThreadProc(void* a_lpParam)
{
    zASSERT(a_lpParam != nullptr);
    if (a_lpParam == nullptr) [[unlikely]]
        return 0;
    const zCThreadStart& rStart = *static_cast<const zCThreadStart*>(a_lpParam);
    if (rStart.m_sName.GetBuffer()[0] != 0)
        zThread::SetLocalName(rStart.m_sName.GetBuffer());
    if (rStart.m_uAffinityMask != 0)
        zThread::SetLocalAffinityMask(rStart.m_uAffinityMask);
    rStart.Run();
    return 0;
}

zTThreadHandle zThread::Start(const zCThreadStart& a_rStart, zUInt64* a_puId)
{
    zSThreadHandle* pHandle = new zSThreadHandle;
    pHandle->m_pStart = &a_rStart;
    pHandle->m_puId = a_puId;

    pthread_attr_t oAttr;
    pthread_attr_init(&oAttr);
    zUInt64 u64StackSize = a_rStart.m_u64StackSize > c_u64StackReserve ? a_rStart.m_u64StackSize : c_u64StackReserve;
    pthread_attr_setstacksize(&oAttr, zSizeT(u64StackSize));
    const int iError = pthread_create(&pHandle->m_oThread, &oAttr, &_zThreadEntry, pHandle);
    pthread_attr_destroy(&oAttr);
    if (iError != 0) [[unlikely]]
    {
        delete pHandle;
        _FailWithOsError("hThread != 0", iError, zCODE_REF);
        return nullptr;
    }

    // The id is the new thread's own: wait until it has published it.
    while (pHandle->m_uId.load(std::memory_order_acquire) == 0)
        pHandle->m_uId.wait(0, std::memory_order_acquire);
    SetPriority(pHandle, a_rStart.m_ePriority);
    return pHandle;
}

bool zThread::_TimedJoin(zTThreadHandle a_hThread, zInt64 a_i64Milliseconds)
{
    zASSERT(a_hThread != nullptr);
    if (a_hThread == nullptr) [[unlikely]]
        return false;
    int iError = 0;
    if (a_hThread->m_bPseudo || pthread_equal(a_hThread->m_oThread, pthread_self()) != 0)
    {
        // A thread never ends while it waits for itself.
        _FailWithOsError("(false)", EDEADLK, zCODE_REF);
        return false;
    }
    if (a_i64Milliseconds < 0)
    {
        iError = pthread_join(a_hThread->m_oThread, nullptr);
    }
    else if (a_i64Milliseconds == 0)
    {
        iError = pthread_tryjoin_np(a_hThread->m_oThread, nullptr);
    }
    else
    {
        timespec oUntil;
        clock_gettime(CLOCK_REALTIME, &oUntil);
        oUntil.tv_sec += time_t(a_i64Milliseconds / 1000);
        oUntil.tv_nsec += long(a_i64Milliseconds % 1000) * 1000000L;
        if (oUntil.tv_nsec >= 1000000000L)
        {
            oUntil.tv_sec += 1;
            oUntil.tv_nsec -= 1000000000L;
        }
        iError = pthread_timedjoin_np(a_hThread->m_oThread, nullptr, &oUntil);
    }
    if (iError == EBUSY || iError == ETIMEDOUT)
        return false;
    if (iError != 0) [[unlikely]]
    {
        _FailWithOsError("(false)", iError, zCODE_REF);
        return false;
    }
    delete a_hThread;
    return true;
}

void zThread::Join(zTThreadHandle a_hThread)
{
    _TimedJoin(a_hThread, -1);
}

void zThread::JoinMultiple(const zTThreadHandle* a_ahThreads, zUInt a_uCount)
{
    zASSERT(a_ahThreads != nullptr);
    if (a_ahThreads == nullptr) [[unlikely]]
        return;
    for (zUInt uIndex = 0; uIndex < a_uCount; ++uIndex)
        _TimedJoin(a_ahThreads[uIndex], -1);
}

void zThread::SetPriority(zTThreadHandle a_hThread, zThreadPriority::EType a_ePriority)
{
    const zUInt uVal = zUInt(a_ePriority);
    const zInt32 iNiceOffset = zEnumStructArray<zThreadPriority>(uVal, c_aiNiceOffsets);
    // A priority out of range leaves the thread as it was.
    if (uVal >= zUInt(zThreadPriority::_Count)) [[unlikely]]
        return;
    zASSERT(a_hThread != nullptr);
    if (a_hThread == nullptr) [[unlikely]]
        return;
    // Relative to the process, as the system's thread priorities are to its class.
    // Raising needs privileges: a refusal leaves the thread as it was.
    errno = 0;
    const int iProcessNice = getpriority(PRIO_PROCESS, zUInt32(getpid()));
    if (errno != 0)
        return;
    int iNice = iProcessNice + iNiceOffset;
    iNice = iNice < -20 ? -20 : (iNice > 19 ? 19 : iNice);
    const zUInt64 uId = a_hThread->m_bPseudo ? GetLocalId() : a_hThread->m_uId.load(std::memory_order_acquire);
    setpriority(PRIO_PROCESS, id_t(uId), iNice);
}

zUInt32 zThread::_GetSleepMilliseconds(zInt64 a_i64SleepDuration)
{
    const float fMilliseconds = float(a_i64SleepDuration) / 1000.0f;
    const zUInt32 uWhole = zUInt32(fMilliseconds);
    return (fMilliseconds - float(uWhole) > 0.5f) ? uWhole + 1 : uWhole;
}

void zThread::LocalSleep(zInt64 a_i64SleepDuration)
{
    zASSERT(a_i64SleepDuration >= 0);
    if (a_i64SleepDuration < 0) [[unlikely]]
        return;
    const zUInt32 uMilliseconds = _GetSleepMilliseconds(a_i64SleepDuration);
    if (uMilliseconds == 0)
    {
        sched_yield();
        return;
    }
    timespec oDuration{time_t(uMilliseconds / 1000), long(uMilliseconds % 1000) * 1000000L};
    while (nanosleep(&oDuration, &oDuration) != 0 && errno == EINTR)
    {
    }
}

void zThread::SetName(zTThreadHandle a_hThread, const char* a_szName)
{
    zASSERT(a_hThread != nullptr);
    zASSERT_NOT_NULL(a_szName);
    if (a_hThread == nullptr || a_szName == nullptr) [[unlikely]]
        return;
    _SetName(a_hThread->m_bPseudo ? pthread_self() : a_hThread->m_oThread, a_szName);
}

void zThread::SetLocalName(const char* a_szName)
{
    zASSERT_NOT_NULL(a_szName);
    if (a_szName == nullptr) [[unlikely]]
        return;
    _SetName(pthread_self(), a_szName);
}

void zThread::ExitLocal()
{
    pthread_exit(nullptr);
}

zTThreadHandle zThread::GetLocalHandle()
{
    return &g_oPseudoHandle;
}

zUInt zThread::GetProcessorCountUncached()
{
    const long iCount = sysconf(_SC_NPROCESSORS_ONLN);
    return iCount > 0 ? zUInt(iCount) : 1;
}

zUInt zThread::GetProcessorCount()
{
    static const zUInt s_uCount = GetProcessorCountUncached();
    return s_uCount;
}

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
