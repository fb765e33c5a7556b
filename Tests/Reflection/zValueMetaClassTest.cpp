#include "Reflection/zCStringMetaClass.h"
#include "Reflection/zCTNativeMetaClass.h"
#include "Reflection/zIMetaAttribute.h"
#include "Reflection/zIMetaProperty.h"
#include "Reflection/zValueMetaClasses.h"
#include "Support/zTestAssert.h"
#include "zReflectionTestUtils.h"

#include <gtest/gtest.h>

TEST(ValueMetaClass, CarriesTheFixedIdsNamesAndLabels)
{
    struct zSCase
    {
        const zIMetaClass* m_pMetaClass;
        zUInt32 m_uId;
        const char* m_szName;
        const char* m_szLabel;
    };
    const zSCase aCases[] = {
        {&zGetMetaClass<zCHashId>(), 272726144, "zCHashId", "HashId"},
        {&zGetMetaClass<zCUniqueId>(), 17615402, "zCUniqueId", "Unique identifier"},
        {&zGetMetaClass<zCUnitConvert>(), 280155349, "zCUnitConvert", "Unit"},
        {&zGetMetaClass<zCColor>(), 17615398, "zCColor", "Color"},
    };
    for (const zSCase& rCase : aCases)
    {
        EXPECT_EQ(rCase.m_pMetaClass, zCMetaClassLister::GrabInstance().TryFindMetaClass(rCase.m_uId));
        EXPECT_EQ(zToStd(rCase.m_pMetaClass->GetName()), rCase.m_szName);
        EXPECT_EQ(zToStd(rCase.m_pMetaClass->GetLabel()), rCase.m_szLabel);
        EXPECT_FALSE(rCase.m_pMetaClass->IsNative());
    }
    EXPECT_EQ(zGetMetaClass<zCColor>().GetSizeAlign().m_stSize, 16u);
    EXPECT_EQ(zGetMetaClass<zCUniqueId>().GetSizeAlign().m_stAlign, 4u);
}

TEST(ValueMetaClass, BuildsValuesThroughItsRoutines)
{
    zCColor* pColor = static_cast<zCColor*>(zGetMetaClass<zCColor>().CreateObject());
    ASSERT_NE(pColor, nullptr);
    EXPECT_EQ(*pColor, zCColor(1.0f, 1.0f, 1.0f, 1.0f));
    zGetMetaClass<zCColor>().DeleteObject(pColor);

    zCUniqueId oId(1, 2, 3, 4);
    zGetMetaClass<zCUniqueId>().DefaultConstructObject(&oId);
    EXPECT_TRUE(oId.IsNull());

    const zCHashId oSource("a name long enough to be stored in a block");
    zCHashId* pCopy = static_cast<zCHashId*>(zGetMetaClass<zCHashId>().CreateObjectCopy(&oSource));
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetId(), oSource.GetId());
    EXPECT_EQ(zToStd(pCopy->GetName()), zToStd(oSource.GetName()));
    zGetMetaClass<zCHashId>().DeleteObject(pCopy);

    // No equality routine is set.
    zCExpectAssertions oExpect;
    EXPECT_FALSE(zGetMetaClass<zCColor>().TestObjectsEquality(&oSource, &oSource));
    EXPECT_TRUE(oExpect.Has("m_pfTestObjectsEquality != 0"));
}

TEST(ValueMetaClass, DeclaresTheMembersAnEditorShows)
{
    const zIMetaClass& rColor = zGetMetaClass<zCColor>();
    ASSERT_EQ(rColor.GetAttributes().GetLength(), 4u);
    const zIMetaAttribute& rGreen = *rColor.FindAttribute(17843, false);
    EXPECT_EQ(zToStd(rGreen.GetName()), "m_fG");
    EXPECT_EQ(rGreen.GetOffset(), 4u);
    EXPECT_EQ(rGreen.GetType(), &zGetMetaClass<float>());
    EXPECT_FALSE(rGreen._GetFlag(zIMetaItem::eFlagConstruction1));
    EXPECT_NE(std::string(rGreen.GetCodeRef().GetFunction()).find("zCColor_StaticConstructor"), std::string::npos);
    // Labels generated from the names at start-up.
    EXPECT_EQ(zToStd(rGreen.GetLabel()), "G");

    const zIMetaAttribute& rWord = *zGetMetaClass<zCUniqueId>().FindAttribute(17855, false);
    EXPECT_EQ(zToStd(rWord.GetName()), "m_u32Val4");
    EXPECT_EQ(rWord.GetOffset(), 12u);
    EXPECT_TRUE(rWord.IsReadOnly());
    EXPECT_EQ(zToStd(rWord.GetLabel()), " ");

    const zIMetaProperty* pName = zGetMetaClass<zCHashId>().FindProperty(272726271, false);
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(zToStd(pName->GetName()), "GetNameString/SetNameString");
    EXPECT_EQ(zToStd(pName->m_sSecondName), "SetNameString");
    EXPECT_EQ(zToStd(pName->GetLabel()), "Name");
    EXPECT_EQ(pName->GetType(), &zGetMetaClass<zCTString<char>>());
    EXPECT_TRUE(zGetMetaClass<zCUnitConvert>().GetAttributes().IsEmpty());
}

TEST(ValueMetaClass, ASecondGetterRunReportsTheRegisteredClassAndUsesIt)
{
    zIMetaClass* pBefore = zCTRegisterClass<zCColor>::ms_pMetaClass;
    zCExpectAssertions oExpect;
    zCTRegisterClass<zCColor>::InitializeMetaClass();
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "rClassLister.TryFindMetaClass(c_uColorClassId) == NULL");
    EXPECT_EQ(zCTRegisterClass<zCColor>::ms_pMetaClass, pBefore);
}
