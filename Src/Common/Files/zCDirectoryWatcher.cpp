#include "Files/zCDirectoryWatcher.h"

#include "Files/zCSystemPath.h"
#include "Files/zFile.h"
#include "Files/zFilePathHelpers.h"
#include "Kernel/zErrorStatus.h"

#include <cerrno>
#include <dirent.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace
{
// Writes, creations, deletions and renames of files and folders, and date changes.
constexpr zUInt32 c_uWatchMask =
    IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR;
// Folders nested deeper (links are not followed) are not watched.
constexpr zUInt c_uTreeDepthMax = 128;

void _ReportWatchError(int a_iErrno, const zCCodeRef& a_rCodeRef, const zCTStr<char>& a_sMessage)
{
    _zStartError(a_rCodeRef, zStringPrint("code %d", a_iErrno));
    _zAddErrorLine(a_rCodeRef, a_sMessage);
    _zStopError();
}
} // namespace

zCDirectoryWatcher::~zCDirectoryWatcher()
{
    if (IsSetup())
        Shutdown();
}

bool zCDirectoryWatcher::Setup(const zCTStr<char>& a_sFolder, bool)
{
    zASSERT(IsSetup() == false);
    if (IsSetup()) [[unlikely]]
        return false;
    m_bWatchSubFolders = 1;
    zCTString<char> sFolder(a_sFolder);
    zFilePath::NormalizePath(sFolder, true);
    const zCSystemPath oFolder(sFolder, zCSystemPath::zSPrepare::AsGiven);
    zCTString<char> sSystemFolder(oFolder.GetString());
    if (sSystemFolder.IsEmpty() || sSystemFolder.GetLast() != '/')
        sSystemFolder += '/';
    const int iHandle = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    const int iWatch = iHandle >= 0 ? ::inotify_add_watch(iHandle, sSystemFolder.GetBuffer(), c_uWatchMask) : -1;
    if (iWatch < 0)
    {
        const int iErrno = errno;
        if (iHandle >= 0)
            ::close(iHandle);
        _ReportWatchError(iErrno, zCODE_REF, zCTString<char>("Error setting up the watch at '{0}'", a_sFolder));
        return false;
    }
    m_iHandle = iHandle;
    m_sPath = a_sFolder;
    zSWatch& rWatch = m_vWatches.Add();
    rWatch.m_iWatch = iWatch;
    rWatch.m_sFolder = sSystemFolder;
    // The system watches one folder at a time: every folder below gets its own.
    _AddTree(sSystemFolder, 0);
    return true;
}

void zCDirectoryWatcher::_AddTree(const zCTString<char>& a_sFolder, zUInt a_uDepth) const
{
    if (a_uDepth >= c_uTreeDepthMax)
        return;
    DIR* pDir = ::opendir(a_sFolder.GetBuffer());
    if (pDir == nullptr)
        return;
    while (const dirent* pEntry = ::readdir(pDir))
    {
        const char* szName = pEntry->d_name;
        if (pEntry->d_type != DT_DIR || (szName[0] == '.' && (szName[1] == 0 || (szName[1] == '.' && szName[2] == 0))))
            continue;
        zCTString<char> sSubFolder(a_sFolder, zCTStr<char>(szName));
        sSubFolder += '/';
        const int iWatch = ::inotify_add_watch(m_iHandle, sSubFolder.GetBuffer(), c_uWatchMask | IN_DONT_FOLLOW);
        if (iWatch < 0)
        {
            // Gone already, or the system's watch limit: the rest of the tree goes on.
            if (errno != ENOENT)
                _ReportWatchError(errno, zCODE_REF, zCTString<char>("Error setting up the watch at '{0}'", sSubFolder));
            continue;
        }
        if (_FindFolder(iWatch) == nullptr)
        {
            zSWatch& rWatch = m_vWatches.Add();
            rWatch.m_iWatch = iWatch;
            rWatch.m_sFolder = sSubFolder;
        }
        _AddTree(sSubFolder, a_uDepth + 1);
    }
    ::closedir(pDir);
}

const zCTString<char>* zCDirectoryWatcher::_FindFolder(int a_iWatch) const
{
    for (zUInt uIndex = 0; uIndex < m_vWatches.GetLength(); ++uIndex)
        if (m_vWatches[uIndex].m_iWatch == a_iWatch)
            return &m_vWatches[uIndex].m_sFolder;
    return nullptr;
}

void zCDirectoryWatcher::_RemoveWatch(int a_iWatch) const
{
    for (zUInt uIndex = 0; uIndex < m_vWatches.GetLength(); ++uIndex)
    {
        if (m_vWatches[uIndex].m_iWatch == a_iWatch)
        {
            m_vWatches.RemoveAt(uIndex);
            return;
        }
    }
}

bool zCDirectoryWatcher::Check() const
{
    if (!IsSetup())
        return false;
    bool bChanged = false;
    alignas(inotify_event) char acEvents[16 * 1024];
    while (true)
    {
        const ssize_t iRead = ::read(m_iHandle, acEvents, sizeof(acEvents));
        if (iRead <= 0)
        {
            if (iRead < 0 && errno != EAGAIN && errno != EINTR)
                _ReportWatchError(errno, zCODE_REF, zCTString<char>("Error checking the watch at '{0}'", m_sPath));
            if (iRead < 0 && errno == EINTR)
                continue;
            break;
        }
        for (ssize_t iOffset = 0; iOffset + ssize_t(sizeof(inotify_event)) <= iRead;)
        {
            const inotify_event* pEvent = reinterpret_cast<const inotify_event*>(acEvents + iOffset);
            iOffset += ssize_t(sizeof(inotify_event) + pEvent->len);
            if (pEvent->mask & IN_IGNORED)
            {
                _RemoveWatch(pEvent->wd);
                continue;
            }
            bChanged = true;
            // A new folder (made or moved in) is watched with everything already in it.
            if ((pEvent->mask & IN_ISDIR) && (pEvent->mask & (IN_CREATE | IN_MOVED_TO)) && pEvent->len != 0)
            {
                const zCTString<char>* psFolder = _FindFolder(pEvent->wd);
                if (psFolder == nullptr)
                    continue;
                const zCTString<char> sFolder(*psFolder, zCTStr<char>(pEvent->name), zCTStrLiteral<char>("/"));
                const int iWatch = ::inotify_add_watch(m_iHandle, sFolder.GetBuffer(), c_uWatchMask | IN_DONT_FOLLOW);
                if (iWatch >= 0 && _FindFolder(iWatch) == nullptr)
                {
                    zSWatch& rWatch = m_vWatches.Add();
                    rWatch.m_iWatch = iWatch;
                    rWatch.m_sFolder = sFolder;
                    _AddTree(sFolder, 0);
                }
            }
        }
    }
    return bChanged;
}

void zCDirectoryWatcher::Shutdown()
{
    zASSERT(IsSetup());
    if (!IsSetup()) [[unlikely]]
        return;
    if (::close(m_iHandle) != 0)
        _ReportWatchError(errno, zCODE_REF, zCTString<char>("Error closing the watch at '{0}", m_sPath));
    m_iHandle = -1;
    m_sPath.Clear();
    m_vWatches.Clear();
}

zCDirectoryWatcherSet::~zCDirectoryWatcherSet()
{
    Clear();
}

zCDirectoryWatcher* zCDirectoryWatcherSet::Add(const zCTStr<char>& a_sFolder)
{
    zCDirectoryWatcher* pWatcher = Find(a_sFolder);
    if (pWatcher != nullptr)
        return pWatcher;
    pWatcher = new zCDirectoryWatcher();
    pWatcher->Setup(a_sFolder, true);
    // A watcher whose set-up failed stays in the list, not set up, never reporting
    // a change.
    m_vpWatchers.AddCopy(pWatcher);
    return pWatcher;
}

zCDirectoryWatcher* zCDirectoryWatcherSet::Find(const zCTStr<char>& a_sFolder) const
{
    const zCTString<char> sFolder(a_sFolder);
    for (zUInt uIndex = 0; uIndex < m_vpWatchers.GetLength(); ++uIndex)
    {
        if (zStrICmp(m_vpWatchers[uIndex]->GetPath().GetBuffer(), sFolder.GetBuffer()) == 0)
            return m_vpWatchers[uIndex];
    }
    return nullptr;
}

void zCDirectoryWatcherSet::Remove(const zCTStr<char>& a_sFolder)
{
    zCDirectoryWatcher* pWatcher = Find(a_sFolder);
    if (pWatcher == nullptr)
        return;
    m_vpWatchers.Remove(pWatcher);
    delete pWatcher;
}

bool zCDirectoryWatcherSet::CheckAll()
{
    bool bChanged = false;
    for (zUInt uIndex = 0; uIndex < m_vpWatchers.GetLength(); ++uIndex)
        bChanged |= m_vpWatchers[uIndex]->Check();
    if (!m_bSettle)
        return bChanged;
    const zUInt64 u64Now = _zGetSystemTimeAsFileTime() / 10;
    if (m_u64SettleDeadline != 0 && u64Now >= m_u64SettleDeadline)
    {
        m_u64SettleDeadline = 0;
        return true;
    }
    if (bChanged)
        m_u64SettleDeadline = u64Now + c_u64SettleDelayUs;
    return false;
}

void zCDirectoryWatcherSet::Clear()
{
    for (zUInt uIndex = 0; uIndex < m_vpWatchers.GetLength(); ++uIndex)
        delete m_vpWatchers[uIndex];
    m_vpWatchers.Clear();
}
