#include "Reflection/zCVariant.h"
#include "Reflection/zTypeTesters.h"
#include "Support/zTestAssert.h"
#include "zReflectionTestClasses.h"
#include "zReflectionTestUtils.h"

#include <gtest/gtest.h>

TEST(VariantGetValue, HandsOutTheHeldObjectOfTheTypeOrADerivedOne)
{
    zCTestRing oRing;
    zCVariant vValue;
    vValue.Set(&oRing, &zGetMetaClass<zCTestRing>(), false);
    EXPECT_TRUE(vValue.IsConstructed());
    EXPECT_EQ(&vValue.GetValue<zCTestRing>(), &oRing);
    EXPECT_EQ(&vValue.GetValue<zCTestDisc>(), &oRing);
    vValue.GrabValue<zCTestDisc>().m_fRadius = 5.0f;
    EXPECT_EQ(oRing.m_fRadius, 5.0f);
}

TEST(VariantGetValue, AnUnrelatedTypeIsReportedWithBothTypes)
{
    zSTestPod oPod{1, 2};
    zCVariant vValue;
    vValue.Set(&oPod, &zGetMetaClass<zSTestPod>(), false);
    zCExpectAssertions oExpect;
    const zSTestValue& rValue = vValue.GetValue<zSTestValue>();
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_pType->IsKindOf(rRequestedType)");
    EXPECT_EQ(oExpect[0].Operand("*m_pType"), "zSTestPod(4400011)");
    EXPECT_EQ(oExpect[0].Operand("rRequestedType"), "zSTestValue(4400010)");
    // Never taken as the requested type after the report.
    EXPECT_NE(static_cast<const void*>(&rValue), static_cast<const void*>(&oPod));
}

TEST(VariantGetValue, AnEmptyVariantFailsTheTypeCheckFirst)
{
    zCVariant vEmpty;
    EXPECT_FALSE(vEmpty.IsConstructed());
    zCExpectAssertions oExpect;
    const zSTestPod* pPod = &vEmpty.GetValue<zSTestPod>();
    // Reported first, then the null placeholder is handed out (and reported).
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_pType != NULL");
    EXPECT_NE(pPod, nullptr);
    oExpect.Clear();
    int iValue = 0;
    vEmpty.Set(&iValue, nullptr, false);
    EXPECT_FALSE(vEmpty.IsConstructed());
    EXPECT_TRUE(oExpect.Has("(m_pValue == NULL) == (m_pType == NULL)"));
}

TEST(VariantGetValue, AnOwnedValueDiesWithTheVariant)
{
    const int iLiving = zCTestDisc::ms_iLiving;
    {
        zCVariant vValue;
        vValue.Set(zGetMetaClass<zCTestDisc>().CreateObject(), &zGetMetaClass<zCTestDisc>(), true);
        EXPECT_TRUE(vValue.IsCopy());
        EXPECT_EQ(zCTestDisc::ms_iLiving, iLiving + 1);
    }
    EXPECT_EQ(zCTestDisc::ms_iLiving, iLiving);
}

TEST(TypeTester, KindOfAcceptsDerivedClassesSameTypeOnlyTheClass)
{
    _zCTKindOfTypeTester<zCTestDisc, zITestShape> oKindOf;
    oKindOf.m_pMetaClass = &zGetMetaClass<zCTestDisc>();
    _zCTSameTypeTester<zCTestDisc, zITestShape> oSameType;
    oSameType.m_pMetaClass = &zGetMetaClass<zCTestDisc>();
    const zCTestDisc oDisc;
    const zCTestRing oRing;
    const zCTestBox oBox;
    EXPECT_TRUE(oKindOf.Test(oDisc));
    EXPECT_TRUE(oKindOf.Test(oRing));
    EXPECT_FALSE(oKindOf.Test(oBox));
    EXPECT_TRUE(oSameType.Test(oDisc));
    EXPECT_FALSE(oSameType.Test(oRing));
    EXPECT_FALSE(oSameType.Test(oBox));

    // A search over a mixed list returns the first accepted object, or null.
    const zITestShape* apShapes[] = {&oBox, &oRing, &oDisc};
    const auto Find = [&apShapes](const zITTester<zITestShape>& a_rTester) -> const zITestShape*
    {
        for (const zITestShape* pShape : apShapes)
            if (a_rTester.Test(*pShape))
                return pShape;
        return nullptr;
    };
    EXPECT_EQ(Find(oKindOf), &oRing);
    EXPECT_EQ(Find(oSameType), &oDisc);
    _zCTSameTypeTester<zITestShape, zITestShape> oNone;
    oNone.m_pMetaClass = &zGetMetaClass<zITestShape>();
    EXPECT_EQ(Find(oNone), nullptr);
}

TEST(Variant, CopiesOfAnOwningVariantAreIndependentCopiesOfAReferringOneShareTheObject)
{
    const int iLiving = zCTestDisc::ms_iLiving;
    zCTestDisc oDisc;
    zCVariant vOwner;
    vOwner.SetCopy(oDisc);
    zCVariant vCopy(vOwner);
    EXPECT_TRUE(vCopy.IsCopy());
    EXPECT_NE(vCopy.GetValuePtr(), vOwner.GetValuePtr());
    vCopy.GrabValue<zCTestDisc>().m_fRadius = 9.0f;
    EXPECT_EQ(vOwner.GetValue<zCTestDisc>().m_fRadius, 2.0f);
    EXPECT_EQ(zCTestDisc::ms_iLiving, iLiving + 3);
    vOwner.Clear();
    EXPECT_EQ(vCopy.GetValue<zCTestDisc>().m_fRadius, 9.0f);

    zCVariant vRef;
    vRef.SetRef(oDisc);
    vCopy = vRef;
    EXPECT_EQ(zCTestDisc::ms_iLiving, iLiving + 1);
    EXPECT_FALSE(vCopy.IsCopy());
    EXPECT_EQ(vCopy.GetValuePtr(), &oDisc);
    // An empty source empties the target.
    vCopy = zCVariant();
    EXPECT_FALSE(vCopy.IsConstructed());
}

TEST(Variant, SetCopyCanTypeByTheObjectsOwnClass)
{
    const zCTestRing oRing;
    const zCTestDisc& rDisc = oRing;
    zCVariant vValue;
    vValue.SetCopy(rDisc, true);
    EXPECT_EQ(&vValue.GetType(), &zGetMetaClass<zCTestRing>());
    vValue.SetCopy(rDisc);
    EXPECT_EQ(&vValue.GetType(), &zGetMetaClass<zCTestDisc>());
}

TEST(Variant, TextFormTypedPointersAndSetTypeOnAnEmptyVariant)
{
    zCVariant vValue;
    EXPECT_EQ(zToStd(zStringFormat("{0}", vValue)), "{empty}");
    int iValue = 3;
    vValue.SetRef(iValue);
    EXPECT_EQ(zToStd(zStringFormat("{0}", vValue)), "{zInt}");

    zCTestRing oRing;
    const zCTypedPtr oPtr(&oRing, &zGetMetaClass<zCTestRing>());
    const zCVariant vObject(oPtr);
    EXPECT_EQ(&vObject.GetValue<zITestShape>(), &oRing);
    EXPECT_EQ(oPtr.GetPtrAs<zCTestDisc>(), &oRing);
    EXPECT_EQ(oPtr.TryGetPtrAs<zCTestBox>(), nullptr);
    EXPECT_EQ(zToStd(zStringFormat("{0}", oPtr)),
              "(TypePtr " + std::to_string(reinterpret_cast<zUInt64>(&oRing)) + " Type zCTypedPtr)");
    EXPECT_EQ(zToStd(zGetMetaClass<zCTypedPtr>().GetLabel()), "Typed pointer");

    zCExpectAssertions oExpect;
    oPtr.GetRefAs<zCTestBox>();
    EXPECT_TRUE(oExpect.Has("m_pClass->IsKindOf(zGetMetaClass<t_Object>())"));
    oExpect.Clear();
    zCVariant vEmpty;
    vEmpty.SetType(zGetMetaClass<int>());
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "(m_pValue == NULL) == (m_pType == NULL)");
}

TEST(Variant, ItsValuePropertyCopiesInBothDirections)
{
    const zIMetaClass& rClass = zGetMetaClass<zCVariant>();
    EXPECT_EQ(rClass.GetId(), c_uVariantClassId);
    EXPECT_EQ(zToStd(rClass.GetLabel()), "Variant");
    const zIMetaField* pValue = rClass.FindField(1810, false);
    ASSERT_NE(pValue, nullptr);
    float fValue = 1.5f;
    zCVariant vObject;
    vObject.SetRef(fValue);
    zCVariant vRead;
    pValue->GetValue(&vObject, vRead);
    EXPECT_TRUE(vRead.IsCopy());
    EXPECT_EQ(vRead.GetValue<float>(), 1.5f);
    vRead.GrabValue<float>() = 4.0f;
    pValue->SetValue(&vObject, vRead);
    EXPECT_TRUE(vObject.IsCopy());
    EXPECT_EQ(vObject.GetValue<float>(), 4.0f);
    EXPECT_EQ(fValue, 1.5f);

    // A variant holding a variant is read as one.
    zCVariant vOuter;
    vOuter.SetRef(vObject);
    EXPECT_EQ(&vOuter.GetValue<zCVariant>(), &vObject);

    // A second build finds the registered class and reports it.
    zCExpectAssertions oExpect;
    zSTMetaClassOf<zCVariant>::InitializeMetaClass();
    EXPECT_TRUE(oExpect.Has("rClassLister.TryFindMetaClass(c_uVariantClassId) == NULL"));
    EXPECT_EQ(&zGetMetaClass<zCVariant>(), &rClass);
}
