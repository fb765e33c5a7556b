#pragma once

// Small platform services of the engine folder: unique ids and their text form.

#include "Kernel/zCTString.h"
#include "Kernel/zCUniqueId.h"

namespace zPlatformFunctions
{
// A new random id.
void GenerateUniqueId(zCUniqueId& a_rId);
// Appends the braced text form of a new id, 38 characters:
// "{%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x}".
void GenerateUniqueIdText(zCTString<char>& a_rsOut);
} // namespace zPlatformFunctions
