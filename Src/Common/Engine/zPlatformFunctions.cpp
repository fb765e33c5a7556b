#include "Engine/zPlatformFunctions.h"

#include "Files/zFilePathHelpers.h"

#include <ctime>

void zPlatformFunctions::GenerateUniqueId(zCUniqueId& a_rId)
{
    a_rId.Generate();
}

void zPlatformFunctions::GenerateUniqueIdText(zCTString<char>& a_rsOut)
{
    zCUniqueId oId;
    GenerateUniqueId(oId);
    oId.GetText(a_rsOut, true);
}

void zPlatformFunctions::GetAppDataFolder(zCTString<char>& a_rsOut)
{
    _zWinGetAppDataDirectory(a_rsOut);
}

zInt64 zPlatformFunctions::GetCalendarTime()
{
    return zInt64(std::time(nullptr));
}
