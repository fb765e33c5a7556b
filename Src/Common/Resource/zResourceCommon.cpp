#include "Resource/zResourceCommon.h"

bool zIsRegularArchiveId(const zCTStr<char>& a_sArchiveId)
{
    return a_sArchiveId.IsNotEmpty() && a_sArchiveId != g_DefaultArchiveId && a_sArchiveId.GetFirst() != '_';
}

bool zIsSafeStreamId(const zCTStr<char>& a_sStreamId)
{
    if (a_sStreamId.IsEmpty())
        return true;
    const char cFirst = a_sStreamId.GetFirst();
    if (cFirst == '\\' || cFirst == '/')
        return false;
    return a_sStreamId.FindFirstIndex(zCTStrLiteral<char>("..")) == zCt::uMax &&
           a_sStreamId.FindFirstIndex(':') == zCt::uMax;
}

bool zIsSafeArchiveId(const zCTStr<char>& a_sArchiveId)
{
    return a_sArchiveId.FindFirstIndex(zCTStrLiteral<char>("..")) == zCt::uMax &&
           a_sArchiveId.FindFirstIndex('\\') == zCt::uMax && a_sArchiveId.FindFirstIndex('/') == zCt::uMax &&
           a_sArchiveId.FindFirstIndex(':') == zCt::uMax;
}

const zCTStrLiteral<char>& zGetCookingPlatformName(zUInt a_uVal)
{
    static constexpr zCTStrLiteral<char> c_asNames[] = {zCTStrLiteral<char>("Pc"),     zCTStrLiteral<char>("Switch"),
                                                        zCTStrLiteral<char>("Ps4"),    zCTStrLiteral<char>("XOne"),
                                                        zCTStrLiteral<char>("Editor"), zCTStrLiteral<char>("Ps5"),
                                                        zCTStrLiteral<char>("XSeries")};
    return zEnumStructArray<zSCookingPlatform>(a_uVal, c_asNames);
}
