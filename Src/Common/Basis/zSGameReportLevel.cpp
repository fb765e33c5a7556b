#include "Basis/zSGameReportLevel.h"

#include "Kernel/zCTString.h"
#include "Kernel/zEnumStruct.h"
#include "Kernel/zErrorStatus.h"
#include "Serialization/zISerializer.h"

namespace
{
const zCTStrLiteral<char> c_asNames[] = {"Info", "Warn", "Error"};
const zCTStrLiteral<char> c_asIcons[] = {"Editor\\Icon\\icon_info_32.png", "Editor\\Icon\\icon_warn_32.png",
                                         "Editor\\Icon\\icon_error_32.png"};
const zSLogLevel::EType c_aeLogLevels[] = {zSLogLevel::Info, zSLogLevel::Warn, zSLogLevel::Error};
} // namespace

zSLogLevel::EType zSGameReportLevel::GetLogLevel(EType a_eType)
{
    zASSERT_GE(zInt(a_eType), 0);
    zASSERT_LT(zInt(a_eType), zInt(zSGameReportLevel::_Count));
    return zEnumStructArray<zSGameReportLevel>(zUInt(a_eType), c_aeLogLevels);
}

const zCTStrLiteral<char>& zSGameReportLevel::GetName(EType a_eType)
{
    return zEnumStructArray<zSGameReportLevel>(zUInt(a_eType), c_asNames);
}

const zCTStrLiteral<char>& zSGameReportLevel::GetIcon(EType a_eType)
{
    return zEnumStructArray<zSGameReportLevel>(zUInt(a_eType), c_asIcons);
}

zSGameReportLevel::EType zSGameReportLevel::FromName(const zCTStr<char>& a_rsName)
{
    for (zUInt uLevel = 0; uLevel < _Count; ++uLevel)
        if (c_asNames[uLevel] == a_rsName)
            return EType(uLevel);
    return _Count;
}

zCStatus zSGameReportLevel::Serialize(zISerializer& a_rSerializer, EType& a_reLevel, const char* a_szName)
{
    zUInt32 uVal = zUInt32(a_reLevel);
    if (a_rSerializer.Serialize(uVal, a_szName).IsFailure())
        return zFailure;
    // The value comes from a file: a bad one is an error of the data, not of the code.
    if (uVal >= zUInt32(_Count))
        return _zStartError(zCODE_REF, zCTString<char>("Game report level {0} out of range (0 to 2)", uVal));
    a_reLevel = EType(uVal);
    return zSuccess;
}
