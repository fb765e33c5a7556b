#pragma once

// Names and small helpers shared by the resource classes: the reserved archive and
// stream names, the test of a regular archive id, the test that keeps a stream id
// inside its archive, and the names of the cooking platforms.

#include "Kernel/zCTStrLiteral.h"
#include "Kernel/zEnumStruct.h"

// The archive of resources made at run time, never read from a file.
inline constexpr zCTStrLiteral<char> g_DynamicArchiveId(">DYN");
// The archive and stream that name the default resource of a type.
inline constexpr zCTStrLiteral<char> g_DefaultArchiveId(">DEFARCHIVE");
inline constexpr zCTStrLiteral<char> g_DefaultStreamId(">DEFRSC");
// The second resource folder beside the resource root.
inline constexpr zCTStrLiteral<char> g_CommonResourcesFolderName("CommonResources");
// Never part of a saved name.
inline constexpr char c_cSpecialDeleteCharacter = char(0xCC);

// Not empty, not the default archive, not reserved (a leading "_").
bool zIsRegularArchiveId(const zCTStr<char>& a_sArchiveId);

// Whether a stream id stays inside its archive folder: no ".." anywhere, no leading
// separator, no drive or device ':'. Paths are checked as text: names come from
// data files, and nothing of the file system is asked.
bool zIsSafeStreamId(const zCTStr<char>& a_sStreamId);
// Whether an archive id names one folder right under the root.
bool zIsSafeArchiveId(const zCTStr<char>& a_sArchiveId);

struct zSCookingPlatform
{
    enum EType : zUInt32
    {
        Pc,
        Switch,
        Ps4,
        XOne,
        Editor,
        Ps5,
        XSeries,
        _Count
    };
};

// "Pc", "Switch", "Ps4", "XOne", "Editor", "Ps5", "XSeries".
const zCTStrLiteral<char>& zGetCookingPlatformName(zUInt a_uVal);
