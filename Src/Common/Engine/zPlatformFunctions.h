#pragma once

// Small platform services of the engine folder: unique ids and their text form,
// the user's roaming application-data folder and the calendar time.

#include "Kernel/zCTString.h"
#include "Kernel/zCUniqueId.h"

namespace zPlatformFunctions
{
// A new random id.
void GenerateUniqueId(zCUniqueId& a_rId);
// Appends the braced text form of a new id, 38 characters:
// "{%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x}".
void GenerateUniqueIdText(zCTString<char>& a_rsOut);
// Appends the roaming application-data folder, without a final separator.
void GetAppDataFolder(zCTString<char>& a_rsOut);
// Seconds since 1970-01-01 (UTC).
zInt64 GetCalendarTime();
} // namespace zPlatformFunctions
