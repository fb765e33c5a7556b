#include "Kernel/zGlobalFunctions.h"
#include "Support/zTestAssert.h"
#include "zReflectionTestClasses.h"
#include "zReflectionTestUtils.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
zCMetaClassLister& Lister()
{
    return zCMetaClassLister::GrabInstance();
}

zUInt IndexOf(const zIMetaClass& a_rMetaClass)
{
    const zCTBuffer<const zIMetaClass*> apMetaClasses = Lister().GetMetaClasses();
    for (zUInt uIndex = 0; uIndex < apMetaClasses.GetLength(); ++uIndex)
        if (apMetaClasses[uIndex] == &a_rMetaClass)
            return uIndex;
    return zCt::uMax;
}

std::vector<std::string> Names(const zCTVector<const zIMetaClass*>& a_rvpClasses)
{
    std::vector<std::string> vNames;
    for (zUInt uIndex = 0; uIndex < a_rvpClasses.GetLength(); ++uIndex)
        vNames.push_back(zToStd(a_rvpClasses[uIndex]->GetName()));
    return vNames;
}

std::string LabelOf(const zIMetaMember* a_pMember)
{
    return a_pMember != nullptr ? zToStd(a_pMember->GetLabel()) : "<none>";
}

// Collects the visited classes; stops at the first concrete one when asked.
struct zSCollector
{
    zIteration::EType Visit(const zIMetaClass& a_rClass)
    {
        m_vNames.push_back(zToStd(a_rClass.GetName()));
        return m_bStopAtConcrete && !a_rClass.IsAbstract() ? zIteration::Stop : zIteration::Continue;
    }
    bool m_bStopAtConcrete = false;
    std::vector<std::string> m_vNames;
};

zCMetaTypeFullId OnePartId(zUInt32 a_uId, bool a_bFlag)
{
    zCMetaTypeFullId oFullId;
    oFullId.Append(a_uId, a_bFlag);
    return oFullId;
}
} // namespace

TEST(ClassRegistryStartUp, BuildsTheRecordedClassesAt7000AndRunsStaticConstructorsAt4000)
{
    EXPECT_TRUE(zCMetaClassLister::IsCreated());
    for (const zIMetaClass* pMetaClass :
         {&zGetMetaClass<zITestShape>(), &zGetMetaClass<zCTestDisc>(), &zGetMetaClass<zCTestBox>(),
          &zGetMetaClass<zSTestValue>(), &zGetMetaClass<zITestPickAccess>()})
    {
        EXPECT_NE(pMetaClass, zInvalidPtr(zIMetaClass));
        EXPECT_TRUE(Lister().HasMetaClass(*pMetaClass));
        EXPECT_TRUE(pMetaClass->IsInitialized()) << zToStd(pMetaClass->GetName());
    }
    EXPECT_EQ(zCTestDisc::ms_iStaticConstructorCalls, 1);
    EXPECT_EQ(zCTestDisc::ms_uStaticConstructorPriority, 4000u);
    EXPECT_EQ(zToStd(zGetMetaClass<zCTestDisc>().GetLabel()), "Disc");
    EXPECT_FALSE(zGetMetaClass<zCTestRing>().HasLabel());
    EXPECT_TRUE(zGetMetaClass<zCTestRing>().GetAttributes().IsEmpty());
    const zCMetaClass oLocal;
    EXPECT_FALSE(Lister().HasMetaClass(oLocal));
}

TEST(ClassRegistryStartUp, RegistersEveryClassAfterItsBases)
{
    EXPECT_LT(IndexOf(zGetMetaClass<zCNullClass>()), IndexOf(zGetMetaClass<zITestShape>()));
    EXPECT_LT(IndexOf(zGetMetaClass<zITestShape>()), IndexOf(zGetMetaClass<zCTestDisc>()));
    EXPECT_LT(IndexOf(zGetMetaClass<zCTestDisc>()), IndexOf(zGetMetaClass<zCTestRing>()));
    EXPECT_LT(IndexOf(zGetMetaClass<zITestSolid>()), IndexOf(zGetMetaClass<zCTestBox>()));
    EXPECT_LT(IndexOf(zGetMetaClass<zITestAccess>()), IndexOf(zGetMetaClass<zITestPickAccess>()));
    const zCTBuffer<const zIMetaClass*> apMetaClasses = Lister().GetMetaClasses();
    for (zUInt uIndex = 0; uIndex < apMetaClasses.GetLength(); ++uIndex)
    {
        if (const zIMetaClass* pSuper = apMetaClasses[uIndex]->GetSuperClass())
        {
            EXPECT_LT(IndexOf(*pSuper), uIndex) << zToStd(apMetaClasses[uIndex]->GetName());
        }
    }
}

TEST(ClassRegistryStartUp, GeneratesMissingLabelsFromTheMemberNames)
{
    const zIMetaClass& rDisc = zGetMetaClass<zCTestDisc>();
    const auto FindNamed = [&rDisc](const char* a_szName) -> const zIMetaMember*
    {
        for (zUInt uIndex = 0; uIndex < rDisc.GetAttributes().GetLength(); ++uIndex)
            if (rDisc.GetAttributes()[uIndex]->GetName() == zCTStr<char>(a_szName))
                return rDisc.GetAttributes()[uIndex];
        for (zUInt uIndex = 0; uIndex < rDisc.GetProperties().GetLength(); ++uIndex)
            if (rDisc.GetProperties()[uIndex]->GetName() == zCTStr<char>(a_szName))
                return rDisc.GetProperties()[uIndex];
        for (zUInt uIndex = 0; uIndex < rDisc.GetMethods().GetLength(); ++uIndex)
            if (rDisc.GetMethods()[uIndex]->GetName() == zCTStr<char>(a_szName))
                return rDisc.GetMethods()[uIndex];
        return nullptr;
    };
    const std::pair<const char*, const char*> aCases[] = {
        {"m_fRadius", "Radius"},      {"m_u32Val1", "Val 1"},
        {"count", "count"}, // no upper-case letter: no label, the name shows
        {"m_iLevel12", "Level 1 2"},  {"m_iSpaced", " "},
        {"IsVisible", "Visible"},     {"Island", "Island"},
        {"ScGetSpeed", "Speed"},      {"GetNameString/SetNameString", "Name string"},
        {"Sc_SetValue", "Set value"}, {"ScaleTo", "Ale to"},
    };
    for (const auto& [szName, szLabel] : aCases)
        EXPECT_EQ(LabelOf(FindNamed(szName)), szLabel) << szName;
    EXPECT_FALSE(FindNamed("count")->HasLabel());
}

TEST(ClassRegistryStartUp, PropagatesFromRootClassesAndBuildsNamesInTheirSteps)
{
    EXPECT_EQ(g_sTestStartUpLog, "getter@7000 propagate0@3701 propagate1@3701 names@3700 ");
    const zIMetaClass* pChild = Lister().TryFindMetaClass(c_uTestNamedChildId);
    ASSERT_NE(pChild, nullptr);
    EXPECT_EQ(zToStd(pChild->GetName()), "zCNamed<zCNamedRoot>");
}

TEST(ClassRegistry, AnswersTheInheritanceQuestionsInRegistrationOrder)
{
    const zIMetaClass& rShape = zGetMetaClass<zITestShape>();
    zCTVector<const zIMetaClass*> vpClasses;
    Lister().ComputeInheritedClasses(rShape, vpClasses);
    EXPECT_EQ(Names(vpClasses), (std::vector<std::string>{"zCTestDisc", "zITestSolid"}));
    vpClasses.Clear();
    rShape.ComputeAllInheritedClasses(vpClasses);
    EXPECT_EQ(Names(vpClasses), (std::vector<std::string>{"zCTestDisc", "zCTestRing", "zCTestBox"}));
    vpClasses.Clear();
    rShape.ComputeAllInheritedClassesWithAbstract(vpClasses);
    EXPECT_EQ(Names(vpClasses), (std::vector<std::string>{"zCTestDisc", "zCTestRing", "zITestSolid", "zCTestBox"}));

    zSCollector oDirect;
    Lister().IterateInheritedClasses(rShape, zTMetaClassVisitor::FromMethod<&zSCollector::Visit>(oDirect));
    EXPECT_EQ(oDirect.m_vNames, (std::vector<std::string>{"zCTestDisc", "zITestSolid"}));
}

TEST(ClassRegistry, FindsTheFirstConcreteClassDerivingFromAnInterface)
{
    zSCollector oFirstConcrete;
    oFirstConcrete.m_bStopAtConcrete = true;
    zGetMetaClass<zITestSolid>().IterateAllInheritedClasses(
        zTMetaClassVisitor::FromMethod<&zSCollector::Visit>(oFirstConcrete));
    EXPECT_EQ(oFirstConcrete.m_vNames, std::vector<std::string>{"zCTestBox"});

    zSCollector oStopped;
    oStopped.m_bStopAtConcrete = true;
    zGetMetaClass<zITestShape>().IterateAllInheritedClasses(
        zTMetaClassVisitor::FromMethod<&zSCollector::Visit>(oStopped));
    EXPECT_EQ(oStopped.m_vNames, std::vector<std::string>{"zCTestDisc"});

    zCTestDisc* pShape =
        static_cast<zCTestDisc*>(Lister().FindMetaClass(zCTestDisc::c_uMetaClassId)->CreateObjectPtrT<zITestShape>());
    ASSERT_NE(pShape, nullptr);
    EXPECT_EQ(pShape->GetArea(), 12.0f);
    pShape->GetMetaClass().DeleteObject(pShape);
}

TEST(ClassRegistry, FindsClassesByIdNameAndFullId)
{
    const zIMetaClass& rDisc = zGetMetaClass<zCTestDisc>();
    EXPECT_EQ(Lister().TryFindMetaClass(4400002), &rDisc);
    EXPECT_EQ(Lister().FindMetaClass(4400002), &rDisc);
    EXPECT_EQ(Lister().FindMetaClassByName("zCTestDisc"), &rDisc);
    EXPECT_EQ(Lister().TryFindMetaClassByName("ZCTESTDISC", false), &rDisc);
    EXPECT_EQ(Lister().TryFindMetaClassByName("ZCTESTDISC", true), nullptr);
    // The label is not a name.
    EXPECT_EQ(Lister().TryFindMetaClassByName("Disc", false), nullptr);
    EXPECT_EQ(Lister().TryFindMetaClassByFullId(OnePartId(4400002, false)), &rDisc);
    EXPECT_EQ(Lister().FindMetaClassByFullId(OnePartId(4400002, false)), &rDisc);
    EXPECT_EQ(Lister().TryFindMetaClassByFullId(OnePartId(4400002, true)), nullptr);
    EXPECT_EQ(Lister().TryFindMetaClass(4499999), nullptr);
}

TEST(ClassRegistry, UnknownClassesAreReportedByTheAssertingForms)
{
    zCExpectAssertions oExpect;
    EXPECT_EQ(Lister().FindMetaClass(4499999), nullptr);
    EXPECT_EQ(Lister().FindMetaClassByName("zCMissing"), nullptr);
    EXPECT_EQ(Lister().FindMetaClassByFullId(OnePartId(4499999, false)), nullptr);
    ASSERT_EQ(oExpect.Count(), 3u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "pMetaClass != 0");
    EXPECT_EQ(oExpect[0].m_sWritten, "Metaclass with id 4499999 not found");
    EXPECT_EQ(oExpect[1].m_sExpanded, "pMetaClass != 0");
    EXPECT_EQ(oExpect[1].m_sWritten, "Metaclass 'zCMissing' not found");
    EXPECT_EQ(oExpect[2].m_sExpanded, "pMetaClass != 0");
}

TEST(ClassRegistryDeathTest, AnUnknownIdEndsTheProgramWhenTheFailureMayNotContinue)
{
    EXPECT_EXIT(
        {
            zAssertion::SetFailureFunction(&zAssertion::DefaultFailure);
            zCMetaClassLister::GrabInstance().FindMetaClass(4499999);
        },
        ::testing::ExitedWithCode(1000 & 0xFF), "");
}

TEST(ClassRegistry, TheFirstRegisteredOfTwoClassesWithOneIdIsFound)
{
    zCMetaClass* pFirst = new zCMetaClass(4400090);
    zCMetaClass* pSecond = new zCMetaClass(4400090);
    Lister().RegisterMetaClass(*pFirst, nullptr);
    Lister().RegisterMetaClass(*pSecond, &zEmptyStaticConstructor);
    EXPECT_EQ(Lister().TryFindMetaClass(4400090), pFirst);
    EXPECT_EQ(Lister().TryFindMetaClassByFullId(OnePartId(4400090, false)), pFirst);

    // Initialisation skips what is initialised already.
    pFirst->Initialize();
    Lister().InitializeRegisteredMetaClasses();
    EXPECT_TRUE(pSecond->IsInitialized());
    EXPECT_EQ(pFirst->GetAspects().GetLength(), 1u);
}

TEST(ClassRegistry, StaticConstructorsOutOfStepWithTheClassesAreNotRun)
{
    // After start-up the StaticConstructors are gone and the classes stay.
    const zUInt uClasses = Lister().GetMetaClasses().GetLength();
    const int iCalls = zCTestDisc::ms_iStaticConstructorCalls;
    zCExpectAssertions oExpect;
    Lister().InvokeStaticConstructors();
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "(rapMetaClasses.GetLength()) == (rvpStaticConstructors.GetLength())");
    EXPECT_EQ(oExpect[0].Operand("rapMetaClasses.GetLength()"), std::to_string(uClasses));
    EXPECT_EQ(zCTestDisc::ms_iStaticConstructorCalls, iCalls);
}

TEST(ClassRegistry, SimplifiesTypeNames)
{
    const std::pair<const char*, const char*> aCases[] = {
        {"zFloat&", "float"}, {"zCTestDisc*", "zCTestDisc"}, {"zSz", "string"},  {"zInt", "int"}, {"zUInt*", "int"},
        {"zBool&", "bool"},   {"zCHashId", "zCHashId"},      {"zIntX", "zIntX"},
    };
    for (const auto& [szName, szSimple] : aCases)
    {
        zCTString<char> sName(szName);
        zCMetaClassLister::SimplifyTypeName(sName);
        EXPECT_EQ(zToStd(sName), szSimple);
    }
}

TEST(ClassRegistry, ThePlaceholderClassIsNeverRegistered)
{
    const zCMetaClass& rEmpty = zCMetaClassLister::GetEmptyMetaClass();
    EXPECT_EQ(&zCMetaClassLister::GetEmptyMetaClass(), &rEmpty);
    EXPECT_TRUE(zCMetaClassLister::IsEmptyMetaClass(&rEmpty));
    EXPECT_FALSE(zCMetaClassLister::IsEmptyMetaClass(&zGetMetaClass<zCTestDisc>()));
    EXPECT_FALSE(Lister().HasMetaClass(rEmpty));
}

// Runs the shutdown and exits with 0 when everything it must do was done.
[[noreturn]] void ShutDownAndCheck()
{
    g_sTestStartUpLog.clear();
    zCGlobalFunction::InvokeAll(false);
    int iFailures = 0;
    iFailures |= zCMetaClassLister::IsCreated() ? 1 : 0;
    iFailures |= g_sTestStartUpLog == "clear0@3700 clear1@3700 " ? 0 : 2;
    // Only the placeholder class and the shared pointer meta-types of container
    // elements, both function-local statics, may outlive the registry.
    zCTNodeList<zIMetaType, 0>* plTypes = zGetBuiltMetaTypeList();
    bool bOnlyStatics = plTypes != nullptr;
    for (zIMetaType* pType = plTypes != nullptr ? plTypes->GetFirstNode() : _zCBounds::End<zIMetaType>();
         pType != _zCBounds::End<zIMetaType>(); pType = pType->zCTNodeListNode<zIMetaType, 0>::_GetNext())
        bOnlyStatics &=
            pType == &zCMetaClassLister::GetEmptyMetaClass() || pType->GetItemType() == zIMetaItem::PointerType;
    if (plTypes == nullptr)
    {
        zCKindMetaClass* pType = new zCKindMetaClass(4400099);
        iFailures |= zGetBuiltMetaTypeList() != nullptr ? 0 : 4;
        delete pType;
        iFailures |= zGetBuiltMetaTypeList() == nullptr ? 0 : 8;
    }
    else if (!bOnlyStatics)
    {
        iFailures |= 16;
    }
    {
        // A registry asked for after shutdown is reported, and answers nothing.
        zCExpectAssertions oExpect;
        zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
        iFailures |= rLister.TryFindMetaClass(4400002) == nullptr ? 0 : 32;
        iFailures |= rLister.TryFindMetaClassByName("zCTestDisc", true) == nullptr ? 0 : 64;
        iFailures |= rLister.GetMetaClasses().IsEmpty() ? 0 : 128;
        iFailures |= oExpect.Has("g_bMetaClassListerInitialized == (g_pvpMetaClasses != 0)") ? 0 : 256;
    }
    std::fflush(nullptr);
    _exit(iFailures == 0 ? 0 : 1 + iFailures % 254);
}

TEST(ClassRegistryDeathTest, ShutdownDestroysEveryClassAndTheRegistryForGood)
{
    EXPECT_EXIT(ShutDownAndCheck(), ::testing::ExitedWithCode(0), "");
}
