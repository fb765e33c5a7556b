#include "Reflection/zCBasicMetaAspect.h"
#include "Reflection/zCMetaClass.h"
#include "Reflection/zCTNativeMetaClass.h"
#include "Support/zTestAssert.h"
#include "Support/zTestErrors.h"
#include "zReflectionTestUtils.h"

#include <gtest/gtest.h>

namespace
{
// Classes built by hand, never registered: a root with its default aspect and a
// derived class.
class MetaClass : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_iTestMembersDestroyed = 0;
        m_oRoot.SetName(zCTStrLiteral<char>("zCRoot"));
        m_oDerived.SetName(zCTStrLiteral<char>("zCDerived"));
        m_oDerived.SetSuperClass(m_oRoot);
        m_oRoot.Initialize();
        m_oDerived.Initialize();
    }

    zCMetaClass m_oRoot{4300001};
    zCMetaClass m_oDerived{4300002};
};

// Records the depth-first walk of the class tree.
class zCRecordingMetaClass : public zCMetaClass
{
public:
    zCRecordingMetaClass(zUInt32 a_uId, std::string& a_rsLog) : zCMetaClass(a_uId), m_psLog(&a_rsLog) {}
    void PropagateToDerived() override
    {
        *m_psLog += std::to_string(GetId() % 10);
        zCMetaClass::PropagateToDerived();
    }

private:
    std::string* m_psLog;
};
} // namespace

TEST_F(MetaClass, KindTestsWalkTheSuperClasses)
{
    zCMetaClass oOther(4300003);
    EXPECT_TRUE(m_oDerived.IsKindOf(m_oRoot));
    EXPECT_TRUE(m_oDerived.IsKindOf(m_oDerived));
    EXPECT_FALSE(m_oRoot.IsKindOf(m_oDerived));
    EXPECT_FALSE(m_oDerived.IsKindOf(oOther));
    EXPECT_TRUE(m_oDerived.InheritsFrom(m_oRoot));
    EXPECT_FALSE(m_oDerived.InheritsFrom(m_oDerived));
    EXPECT_EQ(&m_oDerived.GetRootClass(), &m_oRoot);
    EXPECT_EQ(&m_oRoot.GetRootClass(), &m_oRoot);
    EXPECT_TRUE(m_oDerived.IsSameType(m_oDerived));
    EXPECT_FALSE(m_oDerived.IsSameType(m_oRoot));
    EXPECT_EQ(m_oRoot.GetDerivedClasses().GetFirstNode(), &m_oDerived);
    EXPECT_EQ(m_oRoot.GetVersion(), (zSMetaClassVersion{1, 0}));
    EXPECT_EQ(m_oRoot.GetItemType(), zUInt(zIMetaItem::Class));
}

TEST_F(MetaClass, TheSuperClassIsSetOnceAndTheDerivedListIsNewestFirst)
{
    zCMetaClass oSecond(4300004);
    oSecond.SetSuperClass(m_oRoot);
    EXPECT_EQ(m_oRoot.GetDerivedClasses().GetFirstNode(), &oSecond);
    EXPECT_EQ(m_oRoot.GetDerivedClasses().GetLength(), 2u);
    zCExpectAssertions oExpect;
    oSecond.SetSuperClass(m_oDerived);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_pSuperClass == 0");
    EXPECT_EQ(oSecond.GetSuperClass(), &m_oRoot);
}

TEST_F(MetaClass, ARootClassOwnsTheDefaultAspectItsDerivedClassesShare)
{
    ASSERT_EQ(m_oRoot.GetAspects().GetLength(), 1u);
    zIMetaAspect& rDefault = m_oRoot.GetDefaultAspect();
    EXPECT_TRUE(rDefault.IsDefault());
    EXPECT_EQ(zToStd(rDefault.GetName()), "Default aspect");
    EXPECT_EQ(rDefault.GetItemType(), zUInt(zIMetaItem::Aspect));
    EXPECT_EQ(rDefault.GetClass(), &m_oRoot);
    EXPECT_TRUE(m_oDerived.GetAspects().IsEmpty());
    EXPECT_EQ(&m_oDerived.GetDefaultAspect(), &rDefault);
    EXPECT_TRUE(m_oDerived.IsInitialized());

    zCExpectAssertions oExpect;
    m_oRoot.Initialize();
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "IsInitialized() == false");
    EXPECT_EQ(m_oRoot.GetAspects().GetLength(), 1u);
}

TEST_F(MetaClass, FieldsComeInRegistrationOrderTheInheritedOnesFirst)
{
    zCTestAttribute* pRootAttribute = new zCTestAttribute("m_iRoot");
    m_oRoot.AddField(*pRootAttribute);
    zCTestAttribute* pFirst = new zCTestAttribute("m_iFirst");
    zCTestProperty* pSecond = new zCTestProperty("GetSecond/SetSecond", true, true);
    zCTestAttribute* pThird = new zCTestAttribute("m_iThird");
    m_oDerived.AddField(*pFirst);
    m_oDerived.AddProperty(*pSecond);
    m_oDerived.AddField(*pThird);

    EXPECT_EQ(pFirst->GetClass(), &m_oDerived);
    EXPECT_EQ(pFirst->GetAspect(), &m_oRoot.GetDefaultAspect());
    EXPECT_GE(pFirst->GetId(), 0xF0000000u);
    EXPECT_EQ(pThird->GetId(), pFirst->GetId() - 2);

    zCTVector<const zIMetaField*> vpFields;
    m_oDerived.GetFields(vpFields, true);
    ASSERT_EQ(vpFields.GetLength(), 4u);
    EXPECT_EQ(vpFields[0], pRootAttribute);
    EXPECT_EQ(vpFields[1], pFirst);
    EXPECT_EQ(vpFields[2], pSecond);
    EXPECT_EQ(vpFields[3], pThird);
    vpFields.Clear();
    m_oDerived.GetFields(vpFields, false);
    EXPECT_EQ(vpFields.GetLength(), 3u);
}

TEST_F(MetaClass, AFieldListOutOfStepWithTheVectorsIsReported)
{
    zCTestAttribute* pAttribute = new zCTestAttribute("m_iLinked");
    m_oRoot.AddField(*pAttribute);
    // A field taken out of the list behind the class's back.
    const_cast<zCTTinyNodeList<zIMetaField, 0>&>(m_oRoot.GetFieldList()).Remove(*pAttribute);
    zCTVector<const zIMetaField*> vpFields;
    zCExpectAssertions oExpect;
    m_oRoot.GetFields(vpFields, false);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "uFieldsCount == m_lFields.ComputeLength()");
    EXPECT_EQ(oExpect[0].m_sExpanded, "(uFieldsCount) == (m_lFields.ComputeLength())");
    EXPECT_EQ(oExpect[0].Operand("uFieldsCount"), "1");
    EXPECT_EQ(oExpect[0].Operand("m_lFields.ComputeLength()"), "0");
    EXPECT_EQ(vpFields.GetLength(), 1u);
    EXPECT_EQ(vpFields[0], nullptr);
}

TEST_F(MetaClass, MembersAreFoundByIdThroughTheSuperClasses)
{
    zCTestAttribute* pAttribute = new zCTestAttribute("m_iValue");
    pAttribute->SetId(500);
    m_oRoot.AddField(*pAttribute);
    zCTestProperty* pProperty = new zCTestProperty("Value", true, false);
    pProperty->SetId(501);
    m_oDerived.AddProperty(*pProperty);
    zCTestMethod* pMethod = new zCTestMethod("Run");
    pMethod->SetId(502);
    m_oRoot.AddMethod(*pMethod);
    zCTestFunction* pFunction = new zCTestFunction("Make");
    pFunction->SetId(503);
    m_oRoot.AddFunction(*pFunction);
    zCTestAdapter* pAdapter = new zCTestAdapter(&m_oRoot);
    m_oRoot.AddAdapter(*pAdapter, nullptr, 504, zCTStr<char>());

    EXPECT_EQ(m_oDerived.FindAttribute(500, true), pAttribute);
    EXPECT_EQ(m_oDerived.FindAttribute(500, false), nullptr);
    EXPECT_EQ(m_oDerived.FindProperty(501, false), pProperty);
    EXPECT_EQ(m_oDerived.FindField(500, true), pAttribute);
    EXPECT_EQ(m_oDerived.FindMethod(502), pMethod);
    EXPECT_EQ(m_oDerived.FindFunction(503), pFunction);
    EXPECT_EQ(m_oDerived.FindAdapterById(504), pAdapter);
    EXPECT_EQ(m_oDerived.FindAspect(m_oRoot.GetDefaultAspect().GetId()), &m_oRoot.GetDefaultAspect());
    EXPECT_EQ(m_oDerived.FindMember(502, true), pMethod);
    EXPECT_EQ(m_oDerived.FindMember(502, false), nullptr);
    EXPECT_EQ(m_oRoot.FindMember(999, true), nullptr);
    EXPECT_EQ(zToStd(pAdapter->GetName()), "<unnamed meta adapter>");
    EXPECT_EQ(pAdapter->GetAspect(), &m_oRoot.GetDefaultAspect());

    // An id already used up the tree is reported.
    zCTestMethod* pDuplicate = new zCTestMethod("Stop");
    zCExpectAssertions oExpect;
    m_oDerived.AddMetaMember(*pDuplicate, 500, zCTStr<char>());
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "FindMember(a_uId, true) == 0");
    m_oDerived.AddMethod(*pDuplicate);
}

TEST_F(MetaClass, MemberNamesFollowTheAddingRules)
{
    zCTestMethod* pNamed = new zCTestMethod("Run");
    m_oRoot.AddMetaMember(*pNamed, 0, zCTStr<char>());
    EXPECT_EQ(zToStd(pNamed->GetName()), "Run");
    m_oRoot.AddMethod(*pNamed);
    zCTestMethod* pUnnamed = new zCTestMethod();
    m_oRoot.AddMethod(*pUnnamed);
    EXPECT_EQ(zToStd(pUnnamed->GetName()), "<unnamed meta member>");

    zCBasicMetaAspect* pFirst = new zCBasicMetaAspect();
    pFirst->SetName(zCTStrLiteral<char>("Handle"));
    zCBasicMetaAspect* pSecond = new zCBasicMetaAspect();
    m_oRoot.AddAspect(*pFirst, 0, zCTStr<char>());
    m_oRoot.AddAspect(*pSecond, 0, zCTStr<char>());
    EXPECT_EQ(zToStd(pFirst->GetName()), "<unnamed aspect>");
    EXPECT_EQ(zToStd(pSecond->GetName()), "<unnamed aspect>");
    EXPECT_NE(pFirst->GetId(), pSecond->GetId());
    EXPECT_FALSE(pFirst->IsDefault());
}

TEST_F(MetaClass, AdaptersAreFoundByAspectAndAccessType)
{
    zCMetaClass oAccessA(4300010);
    zCMetaClass oAccessB(4300011);
    zCBasicMetaAspect* pHandle = new zCBasicMetaAspect();
    m_oDerived.AddAspect(*pHandle, 0, zCTStrLiteral<char>("Handle"));
    zCTestAdapter* pRootAdapter = new zCTestAdapter(&oAccessA);
    m_oRoot.AddAdapter(*pRootAdapter, nullptr, 0, zCTStrLiteral<char>("RootA"));
    zCTestAdapter* pHandleAdapter = new zCTestAdapter(&oAccessA);
    m_oDerived.AddAdapter(*pHandleAdapter, pHandle, 0, zCTStrLiteral<char>("HandleA"));
    zCTestAdapter* pNewest = new zCTestAdapter(&oAccessB);
    m_oDerived.AddAdapter(*pNewest, nullptr, 0, zCTStr<char>());

    zIMetaAspect* pDefault = &m_oRoot.GetDefaultAspect();
    EXPECT_EQ(m_oDerived.GetAdapters().GetFirstNode(), pNewest);
    EXPECT_EQ(m_oDerived.FindAdapter(&oAccessA, pHandle, false), pHandleAdapter);
    EXPECT_EQ(m_oDerived.FindAdapter(&oAccessA, pDefault, false), nullptr);
    EXPECT_EQ(m_oDerived.FindAdapter(&oAccessA, pDefault, true), pRootAdapter);
    EXPECT_EQ(m_oDerived.FindAdapter(&oAccessB, pDefault, false), pNewest);

    zCTVector<zIMetaAspect*> vpAspects;
    m_oDerived.CollectAspects(vpAspects);
    ASSERT_EQ(vpAspects.GetLength(), 2u);
    EXPECT_EQ(vpAspects[0], pHandle);
    EXPECT_EQ(vpAspects[1], pDefault);
    vpAspects.Clear();
    m_oDerived.CollectAdapterAspects(vpAspects);
    ASSERT_EQ(vpAspects.GetLength(), 2u);
    EXPECT_EQ(vpAspects[0], pDefault);
    EXPECT_EQ(vpAspects[1], pHandle);
    zIMetaAspect* apAspects[1] = {};
    EXPECT_EQ(m_oDerived.CollectAdapterAspects(apAspects, 1), 1u);
    EXPECT_EQ(apAspects[0], pDefault);
}

TEST_F(MetaClass, MethodsAreCollectedTheInheritedOnesFirst)
{
    zCTestMethod* pRootMethod = new zCTestMethod("Base");
    m_oRoot.AddMethod(*pRootMethod);
    zCTestMethod* pOwnMethod = new zCTestMethod("Own");
    m_oDerived.AddMethod(*pOwnMethod);
    zCTVector<const zIMetaMethod*> vpMethods;
    m_oDerived.CollectMethods(vpMethods, true);
    ASSERT_EQ(vpMethods.GetLength(), 2u);
    EXPECT_EQ(vpMethods[0], pRootMethod);
    EXPECT_EQ(vpMethods[1], pOwnMethod);
}

TEST_F(MetaClass, ClearDeletesTheOwnedMembersOnly)
{
    zCTestAttribute oKept("m_iKept");
    oKept._SetFlagTrue(zIMetaItem::eFlagNotOwned);
    m_oRoot.AddField(oKept);
    m_oRoot.AddField(*new zCTestAttribute("m_iOwned"));
    m_oRoot.AddMethod(*new zCTestMethod("Run"));
    m_oRoot.AddAdapter(*new zCTestAdapter(&m_oRoot), nullptr, 0, zCTStr<char>());
    m_oRoot.Clear();
    EXPECT_EQ(g_iTestMembersDestroyed, 3);
    EXPECT_FALSE(oKept.IsInList());
    EXPECT_TRUE(oKept.GetName().IsEmpty());
    EXPECT_TRUE(m_oRoot.GetAttributes().IsEmpty());
    EXPECT_TRUE(m_oRoot.GetAdapters().IsEmpty());
    EXPECT_TRUE(m_oRoot.GetFieldList().IsEmpty());
    EXPECT_TRUE(m_oRoot.GetDerivedClasses().IsEmpty());
    EXPECT_EQ(m_oDerived.GetSuperClass(), &m_oRoot);
}

TEST_F(MetaClass, ObjectOperationsWithoutRoutinesAreReportedAndBuildNothing)
{
    m_oRoot.SetObjectSizeAndAlign(8, 8);
    void* pVal = m_oRoot.AllocateObject();
    zCExpectAssertions oExpect;
    EXPECT_FALSE(m_oRoot.DefaultConstructObject(pVal));
    EXPECT_FALSE(m_oRoot.CopyConstructObject(pVal, pVal));
    m_oRoot.DestructObject(pVal);
    EXPECT_FALSE(m_oRoot.TestObjectsEquality(pVal, pVal));
    EXPECT_EQ(m_oRoot.CreateObject(), nullptr);
    // The missing construction and copy routines are refusals with error lines.
    EXPECT_NE(zTakeErrorText().find("Cannot construct an object of the class"), std::string::npos);
    EXPECT_NE(zTakeErrorText().find("Cannot copy an object of the class"), std::string::npos);
    EXPECT_NE(zTakeErrorText().find("Cannot construct an object of the class"), std::string::npos);
    EXPECT_FALSE(oExpect.Has("m_pfDefaultConstructObject != 0"));
    EXPECT_TRUE(oExpect.Has("m_pfDestructObject != 0"));
    EXPECT_TRUE(oExpect.Has("m_pfTestObjectsEquality != 0"));
    oExpect.Clear();
    EXPECT_FALSE(m_oRoot.DefaultConstructObject(nullptr));
    EXPECT_TRUE(oExpect.Has("a_pVal != 0"));

    // Abstract, a class is refused even with its routines.
    m_oRoot.SetDefaultConstructFunction([](void*) { ADD_FAILURE() << "built an abstract class"; });
    m_oRoot.SetCopyConstructFunction([](void*, const void*) { ADD_FAILURE() << "copied an abstract class"; });
    m_oRoot.SetAbstract(true);
    oExpect.Clear();
    EXPECT_FALSE(m_oRoot.DefaultConstructObject(pVal));
    EXPECT_FALSE(m_oRoot.CopyConstructObject(pVal, pVal));
    // Copying is a caller's fault that asserts; building by name only fails.
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_TRUE(oExpect.Has("IsAbstract() == false"));
    EXPECT_NE(zTakeErrorText().find("Cannot copy an object of the abstract class"), std::string::npos);
    EXPECT_NE(zTakeErrorText().find("Cannot construct an object of the abstract class"), std::string::npos);
    m_oRoot.FreeObject(pVal);
}

TEST_F(MetaClass, PropagationWalksTheTreeDepthFirst)
{
    std::string sLog;
    zCRecordingMetaClass oRoot(4300021, sLog);
    zCRecordingMetaClass oLeft(4300022, sLog);
    zCRecordingMetaClass oLeftChild(4300023, sLog);
    zCRecordingMetaClass oRight(4300024, sLog);
    oLeft.SetSuperClass(oRoot);
    oLeftChild.SetSuperClass(oLeft);
    oRight.SetSuperClass(oRoot);
    oRoot.PropagateToDerived();
    // The derived-class list is newest first.
    EXPECT_EQ(sLog, "1423");
}

TEST(MetaClassLayout, PrintsWhichMemberCoversEachByte)
{
    struct zSCase
    {
        zUInt64 m_stSize;
        const char* m_szPadding;
        zUInt m_uPaddingFirstRow;
    };
    for (const zSCase& rCase : {zSCase{12, "Padding : 0", 12}, zSCase{16, "Padding : 4", 12}})
    {
        zCMetaClass oClass(4300030);
        oClass.SetName(zCTStrLiteral<char>("zCLayout"));
        oClass.SetObjectSizeAndAlign(rCase.m_stSize, 4);
        oClass.Initialize();
        zCTestAttribute* pRadius = new zCTestAttribute("m_fRadius");
        pRadius->SetId(77);
        pRadius->SetOffset(8);
        pRadius->SetType(&zGetMetaClass<float>());
        oClass.AddField(*pRadius);

        zCRecordingDocWriter oWriter;
        oClass.PrintLayout(oWriter);
        EXPECT_EQ(oWriter.m_vTitles, std::vector<std::string>{"zCLayout"});
        EXPECT_EQ(oWriter.m_vLines, (std::vector<std::string>{"Size : " + std::to_string(rCase.m_stSize), "Align : 4",
                                                              rCase.m_szPadding}));
        EXPECT_EQ(oWriter.m_vHeader, (std::vector<std::string>{"Address", "Class", "Attribute", "Type", "Id"}));
        ASSERT_EQ(oWriter.m_vvRows.size(), rCase.m_stSize);
        EXPECT_EQ(oWriter.m_vvRows[0], (std::vector<std::string>{"000", "zCLayout", "vftp"}));
        EXPECT_EQ(oWriter.m_vvRows[7], (std::vector<std::string>{"007", "zCLayout", "vftp"}));
        EXPECT_EQ(oWriter.m_vvRows[8],
                  (std::vector<std::string>{"008", "zCLayout", "m_fRadius : zFloat", "zFloat", "77"}));
        EXPECT_EQ(oWriter.m_vvRows[11][1], "zCLayout");
        for (zUInt uRow = rCase.m_uPaddingFirstRow; uRow < rCase.m_stSize; ++uRow)
            EXPECT_EQ(oWriter.m_vvRows[uRow],
                      (std::vector<std::string>{zStringPrint("%03u", uRow).GetBuffer(), "zCLayout", "--padding--"}));
    }
}

TEST(MetaClassLayout, LevelsOwnTheBytesAboveTheirSuperClassesSize)
{
    zCMetaClass oRoot(4300031);
    oRoot.SetName(zCTStrLiteral<char>("zCBase"));
    oRoot.SetObjectSizeAndAlign(8, 8);
    zCMetaClass oDerived(4300032);
    oDerived.SetName(zCTStrLiteral<char>("zCDerived"));
    oDerived.SetObjectSizeAndAlign(12, 8);
    oDerived.SetSuperClass(oRoot);
    zCRecordingDocWriter oWriter;
    oDerived.PrintLayout(oWriter);
    ASSERT_EQ(oWriter.m_vvRows.size(), 12u);
    EXPECT_EQ(oWriter.m_vvRows[7], (std::vector<std::string>{"007", "zCBase", "vftp"}));
    EXPECT_EQ(oWriter.m_vvRows[8], (std::vector<std::string>{"008", "zCDerived", "--padding--"}));
    EXPECT_EQ(oWriter.m_vLines[2], "Padding : 4");
}

TEST(MetaClassLayout, AClassWithoutSizeIsReported)
{
    zCMetaClass oClass(4300033);
    zCRecordingDocWriter oWriter;
    zCExpectAssertions oExpect;
    oClass.PrintLayout(oWriter);
    EXPECT_TRUE(oExpect.Has("a_stSize > 0"));
    EXPECT_TRUE(oWriter.m_vvRows.empty());
}
