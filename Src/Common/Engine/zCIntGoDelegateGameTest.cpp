#include "Engine/zCIntGoDelegateGameTest.h"

#include "Reflection/zMetaMemberDeclaration.h"

void zCIntGoDelegateGameTest::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Invoke GO Int method"));
    zMETA_ATTRIBUTE(7015, m_oDelegate);
    _zRegisterAttributeT(zCODE_REF, a_rMetaClass, 7016, "m_bUseMin", &zTMetaThis::m_bUseMin);
    _zRegisterAttributeT(zCODE_REF, a_rMetaClass, 7017, "m_iMin", &zTMetaThis::m_tMin);
    _zRegisterAttributeT(zCODE_REF, a_rMetaClass, 7018, "m_bUseMax", &zTMetaThis::m_bUseMax);
    _zRegisterAttributeT(zCODE_REF, a_rMetaClass, 7019, "m_iMax", &zTMetaThis::m_tMax);
}

void zCIntGoDelegateGameTest::GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport,
                                        const zIGameAtom* a_pAtom) const
{
    _GameCheck(a_eCheck, a_rReport, a_pAtom, "Int Game Test");
}
