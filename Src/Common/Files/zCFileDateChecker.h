#pragma once

// Polls the date of one file, at most once per interval of whole seconds.

#include "Kernel/zCTString.h"

class zCFileDateChecker
{
public:
    explicit zCFileDateChecker(zUInt a_uInterval);

    void SetInterval(zUInt a_uInterval);
    // A file, not a folder; the next check looks at it. The flag has no effect.
    void SetPath(const zCTStr<char>& a_sPath, bool a_bUnused);
    // Looks at the file only when more than the interval has passed since the last
    // look; true when its date (the later of its modification and status-change
    // times) differs from the one seen then and the file exists.
    bool IsModified();
    void Clear();
    const zCTString<char>& GetPath() const { return m_sPath; }

    zCTString<char> m_sPath;
    zUInt m_uInterval;
    // Seconds since 1970; 0 before the first look.
    zInt64 m_i64LastCheckTime = 0;
    zInt64 m_i64LastDate = 0;
};
