#include "Engine/zCTGoDelegateGameTest.h"

#include "Basis/zIGoPtrOwner.h"

void _zCheckDelegateGameTest(const zCGoDelegate& a_rDelegate, zSGameCheck::EType a_eCheck, zCGameReport& a_rReport,
                             const zIGameAtom* a_pAtom, const char* a_szTitle)
{
    if (a_eCheck == zSGameCheck::PreStart)
    {
        a_rDelegate.GameCheck(a_eCheck, a_rReport, a_pAtom, zCTStr<char>(a_szTitle));
        return;
    }
    if (a_eCheck != zSGameCheck::SaveGame)
        return;
    // A tested object whose state is not saved answers differently after a load.
    const zCTGoPtr<zCGameObject>& rPtr = a_rDelegate.GetGoPtr();
    if (rPtr.IsEmpty() || rPtr.IsNameKnownToUiExtenders())
        return;
    const zCGameObject* pGo = rPtr.TestResolve();
    if (pGo == nullptr || pGo->HasGoState())
        return;
    a_rReport
        .AddEntry(zSGameReportLevel::Warn,
                  zCTString<char>("{0} : {1} is tested but not saved", a_szTitle, rPtr.GetTargetName()), zCODE_REF,
                  nullptr)
        .m_pAtom = a_pAtom;
}
