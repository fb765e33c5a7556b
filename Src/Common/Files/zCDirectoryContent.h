#pragma once

// The result of directory listings: one entry per listed item, in listing order.
// Listings only append, so one content may collect several of them.

#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"

struct zSDirectoryContentEntry
{
    // The item's own name.
    zCTString<char> m_sRelative;
    // Empty, or the listed directory as the caller gave it, the name and, for a
    // sub-directory, a final separator.
    zCTString<char> m_sAbsolute;

    const zCTString<char>& GetAbsolute() const;
    bool operator==(const zSDirectoryContentEntry&) const = default;
};

class zCDirectoryContent : public zCTVector<zSDirectoryContentEntry>
{
public:
    const zCTString<char>& GetAbsolute(zUInt a_uIndex) const;
};
