#include "Basis/zCFogSettings.h"

#include "Kernel/zUnits.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zSTSerialize.h"

void zCFogSettings::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(42236184, m_bEnabled).SetLabel(zCTStrLiteral<char>("Enabled"));
    zIMetaAttribute& rNear = zMETA_ATTRIBUTE(42236185, m_fNear);
    rNear.SetLabel(zCTStrLiteral<char>("Near"));
    rNear.SetUnit(g_oUnitMeter);
    zIMetaAttribute& rFar = zMETA_ATTRIBUTE(42236186, m_fFar);
    rFar.SetLabel(zCTStrLiteral<char>("Far"));
    rFar.SetUnit(g_oUnitMeter);
    zMETA_ATTRIBUTE(42236187, m_cColor).SetLabel(zCTStrLiteral<char>("Color"));
}

zCStatus zCFogSettings::Serialize(zISerializer& a_rSerializer, const char*)
{
    zUInt32 uReserved = 0;
    if (a_rSerializer.Serialize(uReserved, "").IsFailure() || a_rSerializer.SerializeValue(m_cColor, "").IsFailure() ||
        a_rSerializer.Serialize(m_fNear, "").IsFailure() || a_rSerializer.Serialize(m_fFar, "").IsFailure() ||
        a_rSerializer.Serialize(m_bEnabled, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
