#pragma once

// The system's side of an engine path. Engine paths keep backslash separators;
// before a system call a copy is normalised (doubled separators collapsed, the
// length checked, "." and ".." resolved) and turned into the system's form:
// slashes, and every component that does not exist with its exact name matched on
// disk without regard to letter case, as the system the data was made on does.

#include "Kernel/zCTString.h"

class zCSystemPath
{
public:
    struct zSPrepare
    {
        enum EType : zInt32
        {
            Normalize, // collapse doubled separators, check the length, simplify
            AsGiven    // only the separators and the letter case
        };
    };

    explicit zCSystemPath(const zCTStr<char>& a_sPath, zSPrepare::EType a_ePrepare = zSPrepare::Normalize);

    // The engine path after normalisation: the text error lines show.
    const zCTString<char>& GetNormalized() const { return m_sNormalized; }
    // The path for the system call.
    const char* Get() const { return m_sSystem.GetBuffer(); }
    const zCTString<char>& GetString() const { return m_sSystem; }

    // The normalisation alone.
    static void Normalize(zCTString<char>& a_rsPath);
    // Matches, component by component, the first component that does not exist
    // against the entries of its folder without regard to case; an existing path
    // costs one status query.
    static void ResolveCase(zCTString<char>& a_rsSystemPath);

    // The read-only attribute of the system the data comes from is the owner's write
    // permission of a plain file here; the file layer refuses to write or delete
    // such a file, even for a privileged user.
    static bool IsReadOnly(zUInt32 a_uMode);
    // Copies a file's content, permissions and last-write time; the destination is
    // exclusive while it is written and removed again on failure. 0 or the errno.
    static int CopyFileContent(const char* a_szSrc, const char* a_szDst, bool a_bOverwrite);

private:
    zCTString<char> m_sNormalized;
    zCTString<char> m_sSystem;
};
