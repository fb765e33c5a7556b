#pragma once

// Watches a folder tree for writes: files created, written, deleted or renamed
// anywhere below it. A watcher answers, when asked, whether such a change came
// since it was last asked; a set of watchers checks them all at once, optionally
// waiting until a burst of changes has settled.

#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"

class zCDirectoryWatcher
{
public:
    zCDirectoryWatcher() = default;
    ~zCDirectoryWatcher();
    zCDirectoryWatcher(const zCDirectoryWatcher&) = delete;
    zCDirectoryWatcher& operator=(const zCDirectoryWatcher&) = delete;

    // The whole tree is watched whatever the flag says; failures are reported.
    bool Setup(const zCTStr<char>& a_sFolder, bool a_bWatchSubFolders);
    // Whether a change came since the last check; consumes it.
    bool Check() const;
    void Shutdown();
    bool IsSetup() const { return m_iHandle >= 0; }
    // The folder as the caller gave it.
    const zCTString<char>& GetPath() const { return m_sPath; }
    // The system's notification handle: readable (poll) while a change waits to be
    // checked; -1 while not set up.
    int GetNotificationHandle() const { return m_iHandle; }

private:
    struct zSWatch
    {
        int m_iWatch = -1;
        zCTString<char> m_sFolder; // system form, with its final slash
    };

    // Watches the folder and every folder below it.
    void _AddTree(const zCTString<char>& a_sFolder, zUInt a_uDepth) const;
    void _RemoveWatch(int a_iWatch) const;
    const zCTString<char>* _FindFolder(int a_iWatch) const;

    zCTString<char> m_sPath;
    zUInt8 m_bWatchSubFolders = 0;
    int m_iHandle = -1;
    // The watches of the tree; new folders are added as their creation is seen.
    mutable zCTVector<zSWatch> m_vWatches;
};

class zCDirectoryWatcherSet
{
public:
    // How long a burst of changes must have been quiet before CheckAll reports it.
    static constexpr zUInt64 c_u64SettleDelayUs = 250000;

    zCDirectoryWatcherSet() = default;
    ~zCDirectoryWatcherSet();
    zCDirectoryWatcherSet(const zCDirectoryWatcherSet&) = delete;
    zCDirectoryWatcherSet& operator=(const zCDirectoryWatcherSet&) = delete;

    // The watcher of the folder: an existing one (letter case ignored), or a new one
    // that is set up and kept even when the set-up failed.
    zCDirectoryWatcher* Add(const zCTStr<char>& a_sFolder);
    zCDirectoryWatcher* Find(const zCTStr<char>& a_sFolder) const;
    void Remove(const zCTStr<char>& a_sFolder);
    // Checks every watcher; with the settle option, true once the changes have been
    // quiet for c_u64SettleDelayUs.
    bool CheckAll();
    void Clear();
    void SetSettleOption(bool a_bSettle) { m_bSettle = a_bSettle; }

    zCTVector<zCDirectoryWatcher*> m_vpWatchers;
    bool m_bSettle = false;
    // Microseconds since 1601-01-01 UTC; 0 when none is pending.
    zUInt64 m_u64SettleDeadline = 0;
};
