#include "Reflection/zMetaRegistration.h"
#include "Reflection/zCMetaClass.h"
#include "Reflection/zCTNativeMetaClass.h"
#include "Support/zTestAssert.h"
#include "zReflectionTestUtils.h"

#include <gtest/gtest.h>

namespace
{
class MemberRegistration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oClass.SetName(zCTStrLiteral<char>("zCRegistered"));
        m_oClass.Initialize();
        zSetRegistrationContext(zCTStrLiteral<char>("first"), zCTStrLiteral<char>("second"));
    }
    void TearDown() override { zSetRegistrationContext(zCTStr<char>(), zCTStr<char>()); }

    zCMetaClass m_oClass{4700001};
};

const zCCodeRef c_oCodeRef("void zCRegistered_StaticConstructor(zCMetaClass&)", "zCRegistered.cpp", 42);

bool IsSameCodeRef(const zCCodeRef& a_rCodeRef)
{
    return zToStd(zCTStr<char>(a_rCodeRef.GetFunction())) == c_oCodeRef.GetFunction() &&
           a_rCodeRef.GetLine() == c_oCodeRef.GetLine();
}
} // namespace

TEST_F(MemberRegistration, AnAttributeJoinsItsClassWithOffsetPlaceAndContext)
{
    zCTestAttribute* pAttribute = new zCTestAttribute();
    __zRegisterAttribute(c_oCodeRef, m_oClass, *pAttribute, 4711, zCTStrLiteral<char>("m_fSpeed"), 12);
    EXPECT_EQ(m_oClass.FindAttribute(4711, false), pAttribute);
    EXPECT_EQ(zToStd(pAttribute->GetName()), "m_fSpeed");
    EXPECT_EQ(pAttribute->GetOffset(), 12u);
    EXPECT_EQ(pAttribute->GetClass(), &m_oClass);
    EXPECT_EQ(pAttribute->GetAspect(), &m_oClass.GetDefaultAspect());
    EXPECT_TRUE(IsSameCodeRef(pAttribute->GetCodeRef()));
    EXPECT_EQ(zToStd(pAttribute->m_sExtraText), "first");
    EXPECT_EQ(zToStd(pAttribute->m_sContextText), "second");
}

TEST_F(MemberRegistration, APropertyKeepsItsSecondNameAndItsOwnExtraText)
{
    zCTestProperty* pProperty = new zCTestProperty("", true, true);
    __zRegisterProperty(c_oCodeRef, m_oClass, *pProperty, 4712, zCTStrLiteral<char>("GetNameString/SetNameString"),
                        zCTStrLiteral<char>("extra"));
    EXPECT_EQ(m_oClass.FindProperty(4712, false), pProperty);
    EXPECT_EQ(zToStd(pProperty->m_sSecondName), "SetNameString");
    EXPECT_EQ(zToStd(pProperty->m_sExtraText), "extra");
    EXPECT_EQ(zToStd(pProperty->m_sContextText), "second");

    // Without '/' and without extra text: no second name, no extra text.
    zCTestProperty* pPlain = new zCTestProperty("", true, false);
    __zRegisterProperty(c_oCodeRef, m_oClass, *pPlain, 0, zCTStrLiteral<char>("IsVisible"), zCTStr<char>());
    EXPECT_TRUE(pPlain->m_sSecondName.IsEmpty());
    EXPECT_TRUE(pPlain->m_sExtraText.IsEmpty());
    // An id of 0 takes an automatic one.
    EXPECT_GT(pPlain->GetId(), 0xFF000000u);
}

TEST_F(MemberRegistration, AMethodNamesItsArgumentsAndJoinsNoClass)
{
    zCTestMethod oMethod;
    oMethod.AddArgument(&zGetMetaClass<float>());
    oMethod.AddArgument(&zGetMetaClass<int>());
    __zRegisterMethod(c_oCodeRef, oMethod, 4713, zCTStrLiteral<char>("Sc_MoveTo"), zCTStrLiteral<char>("a_fX"),
                      zCTStrLiteral<char>("a_iY"), zCTStr<char>(), zCTStr<char>(), 2);
    EXPECT_EQ(oMethod.GetId(), 4713u);
    EXPECT_EQ(zToStd(oMethod.GetShortName()), "MoveTo");
    EXPECT_EQ(oMethod.GetClass(), nullptr);
    EXPECT_TRUE(IsSameCodeRef(oMethod.GetCodeRef()));
    EXPECT_EQ(zToStd(oMethod.GetArgs()[0]->GetName()), "a_fX");
    EXPECT_EQ(zToStd(oMethod.GetArgs()[1]->GetName()), "a_iY");
    EXPECT_EQ(oMethod.GetArgs()[1]->GetType(), &zGetMetaClass<int>());
    EXPECT_TRUE(oMethod.m_sContextText.IsEmpty());

    zCTestFunction oFunction;
    zCExpectAssertions oExpect;
    // The count does not match the arguments, and the name it asks for is empty.
    __zRegisterFunction(c_oCodeRef, oFunction, 4714, zCTStrLiteral<char>("Reset"), zCTStr<char>(), zCTStr<char>(),
                        zCTStr<char>(), zCTStr<char>(), 1);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "rvArgs.GetLength() == a_uArgsCount");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_sArg1.IsNotEmpty()");
    EXPECT_EQ(oFunction.GetId(), 4714u);
}

TEST_F(MemberRegistration, PlainMembersAndItemsTakeTheirTexts)
{
    zCTestAttribute oMember;
    __zRegisterMember(c_oCodeRef, oMember, 4715, zCTStrLiteral<char>("m_iA"), zCTStr<char>());
    EXPECT_TRUE(oMember.m_sExtraText.IsEmpty());
    EXPECT_EQ(zToStd(oMember.m_sContextText), "second");
    EXPECT_EQ(oMember.GetClass(), nullptr);

    zCTestAttribute oItem;
    __zRegisterItem(c_oCodeRef, oItem, 4716, zCTStrLiteral<char>("m_iB"));
    EXPECT_EQ(oItem.GetId(), 4716u);
    EXPECT_TRUE(oItem.m_sContextText.IsEmpty());
    EXPECT_TRUE(IsSameCodeRef(oItem.GetCodeRef()));
}

TEST(MemberRegistrationContext, IsEmptyOutsideStaticConstructors)
{
    EXPECT_TRUE(zGetRegistrationContextFirst().IsEmpty());
    EXPECT_TRUE(zGetRegistrationContextSecond().IsEmpty());
}
