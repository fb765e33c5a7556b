#pragma once

// The per-thread error stack: each entry is one error, each of its lines a step
// of the way the failure travelled (the newest line first). Entries and lines come
// from the shared pools.

#include "Kernel/zCCodeRef.h"
#include "Kernel/zCTFreeList.h"
#include "Kernel/zCTString.h"
#include "Kernel/zSLogLevel.h"

// One line of an error: where it was added and what it says.
class zCErrorLine
{
public:
    zCCodeRef m_oCodeRef;
    zCTString<char> m_sText;
};

class zCErrorEntry
{
public:
    using zCLines = zCTFreeList<zCErrorLine>;

    zCErrorEntry() = default;
    // An entry is never copied: its lines belong to it alone.
    zCErrorEntry(const zCErrorEntry& a_rErr) { zASSERT(this == &a_rErr); }
    zCErrorEntry& operator=(const zCErrorEntry&) = delete;
    ~zCErrorEntry() { m_lLines.Clear(); }

    // The first line is the one added last; the last one started the error.
    const zCLines& GetLines() const { return m_lLines; }
    zCLines& GetLines() { return m_lLines; }
    zSLogLevel::EType GetLogLevel() const { return m_eLogLevel; }
    void SetLogLevel(zSLogLevel::EType a_eLevel) { m_eLogLevel = a_eLevel; }

private:
    zCLines m_lLines;
    zSLogLevel::EType m_eLogLevel = zSLogLevel::Error;
};

class zCErrorStack
{
public:
    zCErrorStack() = default;
    zCErrorStack(const zCErrorStack&) = delete;
    zCErrorStack& operator=(const zCErrorStack&) = delete;

    bool IsEmpty() const { return m_lErrors.IsEmpty(); }
    bool IsNotEmpty() const { return m_lErrors.IsNotEmpty(); }
    zUInt GetCount() const { return m_lErrors.GetLength(); }

    zCErrorEntry& PushError() { return m_lErrors.AddFirst(); }
    void PopError()
    {
        zASSERT(m_lErrors.IsNotEmpty());
        if (m_lErrors.IsNotEmpty())
            m_lErrors.RemoveFirst();
    }
    // The newest entry, or null.
    zCErrorEntry* GetTopError() const { return m_lErrors.IsEmpty() ? nullptr : &m_lErrors.GetFirst(); }

private:
    zCTFreeList<zCErrorEntry> m_lErrors;
};
