#include "Engine/zCLogGameCall.h"

#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Reflection/zRegisteredEnums.h"
#include "Serialization/zISerializer.h"

void zCLogGameCall::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Log"));
    zMETA_ATTRIBUTE(8233, m_sMsg).SetLabel(zCTStrLiteral<char>("Message"));
    zMETA_ATTRIBUTE(8234, m_eLevel).SetLabel(zCTStrLiteral<char>("Level"));
}

zCStatus zCLogGameCall::Serialize(zISerializer& a_rSerializer)
{
    if (zIGameCall::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIGameCall", zCODE_REF);
    if (a_rSerializer.Serialize(m_sMsg, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    zInt32 iLevel = m_eLevel;
    if (a_rSerializer.IsSaving())
        zASSERT(iLevel >= 0 && iLevel < zSLogLevel::_Count);
    const bool bRead = a_rSerializer.Serialize(iLevel, "").IsSuccess();
    if (!bRead || iLevel < 0 || iLevel >= zSLogLevel::_Count)
    {
        const zCTStrLiteral<char> sText(a_rSerializer.IsSaving()
                                            ? zCTStrLiteral<char>("Error saving enum value for zSLogLevel::EType")
                                            : zCTStrLiteral<char>("Error loading enum value for zSLogLevel::EType"));
        // A value read whole but out of range has started no error yet.
        return bRead ? _zStartError(zCODE_REF, sText) : _zAddErrorLine(zCODE_REF, sText);
    }
    m_eLevel = zSLogLevel::EType(iLevel);
    return zSuccess;
}

void zCLogGameCall::Call()
{
    zLOG_CHANNEL(g_oLogChannelGeneral, m_eLevel, "{0}", m_sMsg);
}

void zCLogGameCall::GetDebugName(zCTString<char>& a_rsOut) const
{
    static const char* const s_aszLabels[] = {"Trace", "Debug", "Info", "Warn", "Error", "Fatal"};
    a_rsOut += (m_eLevel >= 0 && m_eLevel < zSLogLevel::_Count) ? s_aszLabels[m_eLevel] : "?";
    a_rsOut += ' ';
    a_rsOut += m_sMsg;
}
