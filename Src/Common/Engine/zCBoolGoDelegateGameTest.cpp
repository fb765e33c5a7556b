#include "Engine/zCBoolGoDelegateGameTest.h"

#include "Kernel/zLog.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"

void zCBoolGoDelegateGameTest::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Invoke GO boolean method"));
    zMETA_ATTRIBUTE(239195491, m_oDelegate);
}

bool zCBoolGoDelegateGameTest::Test(bool& a_rbResult) const
{
    if (_InvokeValue(a_rbResult))
        return true;
    zCTString<char> sText;
    m_oDelegate.AppendText(sText);
    zLOG_ERROR("Could not invoke delegate '{0}' {1}", sText, m_oDelegate.GetCannotInvokeReason());
    return false;
}

void zCBoolGoDelegateGameTest::GetDebugName(zCTString<char>& a_rsOut) const
{
    zCTString<char> sDescription;
    m_oDelegate.AppendDescription(sDescription);
    if (m_bNegate)
        a_rsOut += zCTString<char>("NOT({0})", sDescription);
    else
        a_rsOut += sDescription;
}

void zCBoolGoDelegateGameTest::GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport,
                                         const zIGameAtom* a_pAtom) const
{
    _zCheckDelegateGameTest(m_oDelegate, a_eCheck, a_rReport, a_pAtom, "Bool Game Test");
}

zCStatus zCBoolGoDelegateGameTest::Serialize(zISerializer& a_rSerializer)
{
    if (zIGameTest::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIGameTest", zCODE_REF);
    if (m_oDelegate.Serialize(a_rSerializer, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
