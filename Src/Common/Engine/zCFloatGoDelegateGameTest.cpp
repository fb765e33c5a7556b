#include "Engine/zCFloatGoDelegateGameTest.h"

#include "Reflection/zMetaMemberDeclaration.h"

void zCFloatGoDelegateGameTest::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Invoke GO float method"));
    zMETA_ATTRIBUTE(239195492, m_oDelegate);
    _zRegisterAttributeT(zCODE_REF, a_rMetaClass, 8019, "m_bUseMin", &zTMetaThis::m_bUseMin);
    _zRegisterAttributeT(zCODE_REF, a_rMetaClass, 8020, "m_fMin", &zTMetaThis::m_tMin);
    _zRegisterAttributeT(zCODE_REF, a_rMetaClass, 8021, "m_bUseMax", &zTMetaThis::m_bUseMax);
    _zRegisterAttributeT(zCODE_REF, a_rMetaClass, 8022, "m_fMax", &zTMetaThis::m_tMax);
}

void zCFloatGoDelegateGameTest::GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport,
                                          const zIGameAtom* a_pAtom) const
{
    _GameCheck(a_eCheck, a_rReport, a_pAtom, "Float Game Test");
}
