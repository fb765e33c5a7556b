// The decal's data-callable methods: the game object's visibility members under
// the decal's ids, and the decal's own names for them.

#include "Game/zCDecalGo.h"
#include "Reflection/zCVariant.h"
#include "Reflection/zIMetaMethod.h"

#include <gtest/gtest.h>

TEST(DecalGo, VisibilityMethodsAnswerUnderBothFamiliesOfIds)
{
    zCDecalGo oDecal;
    const zIMetaClass& rClass = oDecal.GetMetaClass();
    zCVariant oResult;
    const zCTVector<zCVariant> vNone;
    zCTVector<zCVariant> vVisible;
    vVisible.Add().SetCopy(false);

    struct zSCase
    {
        zUInt32 m_uId;
        const char* m_szName;
        bool m_bWithArgument;
        bool m_bExpected;
    };
    const zSCase c_aCases[] = {
        {126037874, "Sc_Show", false, true},
        {126095592, "Sc_HideDecal", false, false},
        {126037869, "Sc_ToggleVisibility", false, true},
        {126095590, "Sc_ToggleDecalVisibility", false, false},
        {126095591, "Sc_ShowDecal", false, true},
        {126095589, "Sc_SetDecalVisible", true, false},
        {126037874, "Sc_Show", false, true},
        {126037867, "Sc_SetVisible", true, false},
        {126095591, "Sc_ShowDecal", false, true},
        {126037872, "Sc_Hide", false, false},
    };
    oDecal.SetVisible(false);
    for (const zSCase& rCase : c_aCases)
    {
        const zIMetaMethod* pMethod = rClass.FindMethod(rCase.m_uId);
        ASSERT_NE(pMethod, nullptr) << rCase.m_szName;
        EXPECT_STREQ(pMethod->GetName().GetBuffer(), rCase.m_szName);
        pMethod->Invoke(&oDecal, rCase.m_bWithArgument ? vVisible : vNone, nullptr);
        EXPECT_EQ(oDecal.IsVisible(), rCase.m_bExpected) << rCase.m_szName;
        for (const zUInt32 uQuery : {126037864u, 126095593u})
        {
            rClass.FindMethod(uQuery)->Invoke(&oDecal, vNone, &oResult);
            EXPECT_EQ(oResult.GetValue<bool>(), rCase.m_bExpected);
        }
    }
    EXPECT_STREQ(rClass.FindMethod(126095589)->GetArgs()[0]->GetName().GetBuffer(), "Visible");
}
