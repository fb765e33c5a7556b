// UI style objects: immaterial objects whose edition parameters start at the
// screen defaults, are stored after the game object's part, and are never copied.

#include "Game/zIUIStyleGo.h"
#include "Reflection/zCMetaClassLister.h"
#include "Serialization/zSerializationTestRoundTrip.h"
#include "Support/zTestErrors.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

TEST(UIStyleGo, ANewStyleObjectHoldsTheScreenDefaultsAndIsNeverVisible)
{
    zCUITextStyleGo oStyle;
    const zC2dElementEditionParam& rParam = oStyle.m_oEditionParam;
    for (const zCUInt2* pSize : {&rParam.m_oEditSize1, &rParam.m_oEditSize2, &rParam.m_oEditSize3})
    {
        EXPECT_EQ(pSize->m_uX, 1920u);
        EXPECT_EQ(pSize->m_uY, 1080u);
    }
    EXPECT_FALSE(rParam.m_bEditFlag);
    EXPECT_EQ(rParam.m_fEditRatio, 0.95f);
    EXPECT_TRUE(rParam.m_bActive);
    EXPECT_FALSE(oStyle.IsVisible());

    struct zSCase
    {
        zUInt32 m_uId;
        const char* m_szLabel;
    };
    const zIMetaClass& rBase = zGetMetaClass<zIUIStyleGo>();
    EXPECT_TRUE(rBase.IsAbstract());
    EXPECT_EQ(rBase.GetSuperClass(), &zGetMetaClass<zIImmaterialGo>());
    for (const zSCase& rCase : {zSCase{0x0F441757, "Ui Text Style"}, zSCase{0x0F44175B, "Ui SplitPicture Style"},
                                zSCase{0x0FA09FE8, "Ui Scrollbar Style"}, zSCase{0x0F447D0A, "Ui Button Style"}})
    {
        const zIMetaClass* pClass = zCMetaClassLister::GrabInstance().TryFindMetaClass(rCase.m_uId);
        ASSERT_NE(pClass, nullptr) << rCase.m_szLabel;
        EXPECT_STREQ(pClass->GetLabel().GetBuffer(), rCase.m_szLabel);
        EXPECT_EQ(pClass->GetSuperClass(), &rBase);
        // Reflection offers no copy of a style object.
        const zCMetaClass* pConcrete = dynamic_cast<const zCMetaClass*>(pClass);
        ASSERT_NE(pConcrete, nullptr);
        EXPECT_EQ(pConcrete->GetCopyConstructFunction(), nullptr);
        zIUIStyleGo* pCreated = pClass->CreateObjectPtrT<zIUIStyleGo>();
        ASSERT_NE(pCreated, nullptr);
        EXPECT_EQ(pCreated->m_oEditionParam.m_fEditRatio, 0.95f);
        delete pCreated;
    }
}

TEST(UIStyleGo, EditionParametersAreStoredByVersion)
{
    zCUIGameButtonStyleGo oStyle;
    oStyle.SetName(zCTStrLiteral<char>("Buttons"));
    oStyle.m_oEditionParam.m_oEditSize1 = zCUInt2(1280, 720);
    oStyle.m_oEditionParam.m_oEditSize3 = zCUInt2(640, 480);
    oStyle.m_oEditionParam.m_bEditFlag = true;
    oStyle.m_oEditionParam.m_fEditRatio = 0.5f;
    oStyle.m_oEditionParam.m_bActive = false;
    _zRoundTripBothFormats(oStyle,
                           [](const zCUIGameButtonStyleGo& a_rLoaded)
                           {
                               const zC2dElementEditionParam& rParam = a_rLoaded.m_oEditionParam;
                               EXPECT_EQ(rParam.m_oEditSize1.m_uX, 1280u);
                               EXPECT_EQ(rParam.m_oEditSize3.m_uY, 480u);
                               EXPECT_TRUE(rParam.m_bEditFlag);
                               EXPECT_EQ(rParam.m_fEditRatio, 0.5f);
                               // The activation belongs to the run, not to the file.
                               EXPECT_TRUE(rParam.m_bActive);
                               EXPECT_STREQ(a_rLoaded.GetName().GetBuffer(), "Buttons");
                           });

    // A version 0 record holds the last two sizes only.
    std::string sText = _zExpectSavedTextParts(oStyle.m_oEditionParam, {"zC2dElementEditionParam[126037069](1.3)"});
    for (const auto& [sOld, sNew] : {std::pair<std::string, std::string>{"[126037069](1.3)", "[126037069](1.0)"},
                                     {"u|=1280\nu|=720\n", ""},
                                     {"b|=1\nf|=0.5\n", ""}})
    {
        const std::size_t stAt = sText.find(sOld);
        ASSERT_NE(stAt, std::string::npos) << sOld;
        sText.replace(stAt, sOld.size(), sNew);
    }
    zC2dElementEditionParam oLoaded;
    oLoaded.m_oEditSize1 = zCUInt2(1, 2);
    ASSERT_TRUE(zISerializable::PasteInstanceFromString(zCTStr<char>(sText.c_str()), oLoaded).IsSuccess())
        << zTakeErrorText();
    EXPECT_EQ(oLoaded.m_oEditSize1.m_uX, 1u);
    EXPECT_EQ(oLoaded.m_oEditSize2.m_uX, 1920u);
    EXPECT_EQ(oLoaded.m_oEditSize3.m_uY, 480u);
    EXPECT_FALSE(oLoaded.m_bEditFlag);
    EXPECT_EQ(oLoaded.m_fEditRatio, 0.95f);
}
