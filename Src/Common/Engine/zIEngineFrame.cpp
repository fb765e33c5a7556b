#include "Engine/zIEngine.h"

#include "Kernel/zSystemClock.h"
#include "Kernel/zThread.h"

namespace
{
zSEngineClock g_oEngineClock;
} // namespace

void zIEngine::_SetClock(const zSEngineClock* a_pClock)
{
    g_oEngineClock = a_pClock != nullptr ? *a_pClock : zSEngineClock();
}

zUInt32 zIEngine::_ReadTimeMs()
{
    return g_oEngineClock.m_pfTimeGetTime != nullptr ? g_oEngineClock.m_pfTimeGetTime() : zSystemClock::TimeGetTime();
}

void zIEngine::_Sleep(zInt64 a_i64Microseconds)
{
    if (g_oEngineClock.m_pfSleep != nullptr)
        g_oEngineClock.m_pfSleep(a_i64Microseconds);
    else
        zThread::LocalSleep(a_i64Microseconds);
}

void zIEngine::MainStep()
{
}

void zIEngine::_RunFrame(const zSTime& /*a_rTime*/)
{
}

void zIEngine::_DispatchUiInput(const zSTime& /*a_rTime*/)
{
}
