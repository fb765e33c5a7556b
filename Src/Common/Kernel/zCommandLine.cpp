#include "Kernel/zCommandLine.h"

#include <cstdio>

zCCommandLine::zCCommandLine() : m_uArgCount(0)
{
    for (const char*& rszArg : m_aszArgs)
        rszArg = zGetEmptyBuffer<char>();
    SetAsSingle();
}

zCCommandLine::zCCommandLine(int a_iArgc, const char* const* a_aszArgv) : zCCommandLine()
{
    Build(a_iArgc, a_aszArgv);
}

zCCommandLine::~zCCommandLine()
{
    UnsetAsSingleIfSet();
}

void zCCommandLine::Build(int a_iArgc, const char* const* a_aszArgv)
{
    zASSERT(a_iArgc >= int(0));
    if (a_iArgc < 0)
        a_iArgc = 0;
    // More switches than the slots hold is the user's doing, not a fault: the
    // program and the first ten switches are kept, and the user is told, before
    // any log exists.
    if (a_iArgc > int(ms_uArgCountMax) - 1)
    {
        std::fprintf(stderr, "At most %u switches are taken: the %d after \"%s\" are left out\n",
                     unsigned(ms_uArgCountMax - 2), a_iArgc - int(ms_uArgCountMax - 1),
                     a_aszArgv[ms_uArgCountMax - 2] != nullptr ? a_aszArgv[ms_uArgCountMax - 2] : "");
        a_iArgc = int(ms_uArgCountMax) - 1;
    }
    m_uArgCount = zUInt(a_iArgc);
    for (zUInt uIndex = 0; uIndex < m_uArgCount; ++uIndex)
        m_aszArgs[uIndex] = a_aszArgv[uIndex] ? a_aszArgv[uIndex] : zGetEmptyBuffer<char>();
}

void zCCommandLine::Add(const zCTStr<char>& a_rsArg)
{
    zASSERT(m_uArgCount < ms_uArgCountMax - 1);
    if (m_uArgCount >= ms_uArgCountMax - 1)
        return;
    m_aszArgs[m_uArgCount++] = a_rsArg.GetBuffer();
}

zCTSz<char> zCCommandLine::operator[](zUInt a_uIndex) const
{
    zASSERT(a_uIndex < m_uArgCount);
    zASSERT(a_uIndex < ms_uArgCountMax);
    if (a_uIndex >= ms_uArgCountMax)
        return zCTSz<char>();
    return zCTSz<char>(m_aszArgs[a_uIndex]);
}

bool zCCommandLine::_Matches(zUInt a_uIndex, const zCTStr<char>& a_rsArgName) const
{
    return zStrNCmp(m_aszArgs[a_uIndex], a_rsArgName.GetBuffer(), a_rsArgName.GetLength()) == 0;
}

bool zCCommandLine::Has(const zCTStr<char>& a_rsArgName) const
{
    zASSERT(a_rsArgName.IsNotEmpty());
    if (a_rsArgName.IsEmpty())
        return false;
    const zUInt uLength = a_rsArgName.GetLength();
    const bool bNameEndsWithEqual = a_rsArgName.GetLast() == '=';
    for (zUInt uIndex = 0; uIndex < m_uArgCount; ++uIndex)
    {
        if (!_Matches(uIndex, a_rsArgName))
            continue;
        const char cNext = m_aszArgs[uIndex][uLength];
        if (bNameEndsWithEqual || cNext == 0 || cNext == '=')
            return true;
    }
    return false;
}

bool zCCommandLine::GetBool(const zCTStr<char>& a_rsArgName, bool a_bDefault) const
{
    const zUInt uLength = a_rsArgName.GetLength();
    for (zUInt uIndex = 0; uIndex < m_uArgCount; ++uIndex)
    {
        if (!_Matches(uIndex, a_rsArgName))
            continue;
        const char* szRest = m_aszArgs[uIndex] + uLength;
        if (szRest[0] == 0)
            return true;
        if (szRest[0] == '=')
            return szRest[1] != 'N' && szRest[1] != 'n';
    }
    return a_bDefault;
}

const char* zCCommandLine::FindValue(const zCTStr<char>& a_rsArgName) const
{
    zASSERT(a_rsArgName.IsNotEmpty());
    for (zUInt uIndex = 0; uIndex < m_uArgCount; ++uIndex)
        if (_Matches(uIndex, a_rsArgName))
            return m_aszArgs[uIndex] + a_rsArgName.GetLength();
    return nullptr;
}

void zCCommandLine::FindAllValues(const zCTStr<char>& a_rsArgName, zCTVector<const char*>& a_rvValues) const
{
    zASSERT(a_rsArgName.IsNotEmpty());
    for (zUInt uIndex = 0; uIndex < m_uArgCount; ++uIndex)
        if (_Matches(uIndex, a_rsArgName))
            a_rvValues.AddCopy(m_aszArgs[uIndex] + a_rsArgName.GetLength());
}
