#include "Files/zCFileDateChecker.h"

#include "Files/zCSystemPath.h"
#include "Kernel/zFilePath.h"

#include <ctime>
#include <sys/stat.h>

zCFileDateChecker::zCFileDateChecker(zUInt a_uInterval) : m_uInterval(a_uInterval)
{
    zASSERT_GT(a_uInterval, 0u);
}

void zCFileDateChecker::SetInterval(zUInt a_uInterval)
{
    zASSERT_GT(a_uInterval, 0u);
    m_uInterval = a_uInterval;
}

void zCFileDateChecker::SetPath(const zCTStr<char>& a_sPath, bool)
{
    zASSERT(zFilePath::IsDirectorySyntax(a_sPath) == false);
    m_sPath = a_sPath;
    m_i64LastCheckTime = 0;
    m_i64LastDate = 0;
}

bool zCFileDateChecker::IsModified()
{
    zASSERT(m_sPath.IsNotEmpty());
    const zInt64 i64Now = zInt64(::time(nullptr));
    if (i64Now <= m_i64LastCheckTime + zInt64(m_uInterval))
        return false;
    m_i64LastCheckTime = i64Now;
    struct stat oStat = {};
    zInt64 i64Date = 0;
    if (m_sPath.IsNotEmpty() && ::stat(zCSystemPath(m_sPath).Get(), &oStat) == 0)
        i64Date = oStat.st_mtime > oStat.st_ctime ? zInt64(oStat.st_mtime) : zInt64(oStat.st_ctime);
    if (i64Date == m_i64LastDate)
        return false;
    m_i64LastDate = i64Date;
    return i64Date != 0;
}

void zCFileDateChecker::Clear()
{
    m_sPath.Clear();
    m_i64LastCheckTime = 0;
    m_i64LastDate = 0;
}
