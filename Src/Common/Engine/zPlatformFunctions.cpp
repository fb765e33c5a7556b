#include "Engine/zPlatformFunctions.h"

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
