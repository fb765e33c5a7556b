#include "Engine/zCInputTesterGameTest.h"

#include "Input/zCInputModule.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zMathHelpers.h"
#include "Serialization/zISerializer.h"

namespace
{
bool _TestKey(zSInputKey::EType a_eKey, zSInputKeyEventKind::EType a_eKind)
{
    // Keys from a file are checked here: the module's table has _Count entries.
    if (a_eKey == 0 || zUInt32(a_eKey) >= zUInt32(zSInputKey::_Count))
        return false;
    return zCInputModule::GetKeyState(a_eKey).Test(a_eKind);
}

zCStatus _SerializeEnum(zISerializer& a_rSerializer, zUInt32& a_ruVal, const char* a_szAttribute)
{
    if (a_rSerializer.Serialize(a_ruVal, "").IsFailure())
        return _zAddErrorLine(zCODE_REF,
                              zCTString<char>("Error {0}{1}", a_szAttribute, a_rSerializer.GetDirectionText()));
    return zSuccess;
}
} // namespace

void zCInputTesterGameTest::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Test Input"));
}

bool zCInputTesterGameTest::Test(bool& a_rbResult) const
{
    a_rbResult = _TestKey(m_eKey1, m_eKind);
    if (!a_rbResult && m_eKey2 != 0)
        a_rbResult = _TestKey(m_eKey2, m_eKind);
    return true;
}

void zCInputTesterGameTest::GetDebugName(zCTString<char>& a_rsOut) const
{
    if (m_bNegate)
        a_rsOut += "NOT ";
    const bool bTwoKeys = m_eKey2 != 0;
    if (bTwoKeys)
        a_rsOut += "(";
    a_rsOut += zSInputKey::GetShortLabel(zMin(zUInt32(m_eKey1), zUInt32(zSInputKey::_Count)));
    if (bTwoKeys)
    {
        a_rsOut += " OR ";
        a_rsOut += zSInputKey::GetShortLabel(zMin(zUInt32(m_eKey2), zUInt32(zSInputKey::_Count)));
        a_rsOut += ")";
    }
    if (m_eKind < zSInputKeyEventKind::_Count)
        a_rsOut += zSInputKeyEventKind::GetName(m_eKind);
}

zCStatus zCInputTesterGameTest::Serialize(zISerializer& a_rSerializer)
{
    if (zIGameTest::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIGameTest", zCODE_REF);
    zUInt32 uKey1 = zUInt32(m_eKey1);
    zUInt32 uKey2 = zUInt32(m_eKey2);
    zUInt32 uKind = zUInt32(m_eKind);
    if (_SerializeEnum(a_rSerializer, uKey1, "m_eKey1 attribute ").IsFailure() ||
        _SerializeEnum(a_rSerializer, uKey2, "m_eKey2 attribute ").IsFailure() ||
        _SerializeEnum(a_rSerializer, uKind, "m_eKind attribute ").IsFailure())
        return zFailure;
    m_eKey1 = zSInputKey::EType(uKey1);
    m_eKey2 = zSInputKey::EType(uKey2);
    m_eKind = zSInputKeyEventKind::EType(uKind);
    return zSuccess;
}
