#include "Kernel/zGlobalFunctions.h"
#include "Support/zTestAssert.h"
#include "zReflectionTestClasses.h"
#include "zReflectionTestUtils.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <unistd.h>
#include <vector>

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

namespace
{
// Every registered class in registration order.
std::vector<const zIMetaClass*> AllClasses()
{
    const zCTBuffer<const zIMetaClass*> apClasses = Lister().GetMetaClasses();
    return std::vector<const zIMetaClass*>(apClasses.GetBuffer(), apClasses.GetBuffer() + apClasses.GetLength());
}

// The answers of a scan of every registered class in registration order.
const zIMetaClass* ScanById(zUInt32 a_uId)
{
    for (const zIMetaClass* pClass : AllClasses())
        if (pClass->GetId() == a_uId)
            return pClass;
    return nullptr;
}
const zIMetaClass* ScanByName(const std::string& a_sName, bool a_bCaseSensitive)
{
    for (const zIMetaClass* pClass : AllClasses())
        if ((a_bCaseSensitive ? zStrCmp(pClass->GetName().GetBuffer(), a_sName.c_str())
                              : zStrICmp(pClass->GetName().GetBuffer(), a_sName.c_str())) == 0)
            return pClass;
    return nullptr;
}
const zIMetaClass* ScanByFullId(const zCMetaTypeFullId& a_rFullId)
{
    for (const zIMetaClass* pClass : AllClasses())
    {
        zCMetaTypeFullId oFullId;
        pClass->AppendFullId(oFullId);
        if (oFullId == a_rFullId)
            return pClass;
    }
    return nullptr;
}

// Every key of every registered class, and a few near misses of each, looked up
// through the indexes and by the scan.
void ExpectEveryLookupAgreesWithTheScan()
{
    const std::vector<const zIMetaClass*> vpClasses = AllClasses();
    ASSERT_GT(vpClasses.size(), 100u);
    for (const zIMetaClass* pClass : vpClasses)
    {
        for (const zUInt32 uId : {pClass->GetId(), pClass->GetId() + 1, pClass->GetId() ^ 0x80000000u})
            ASSERT_EQ(Lister().TryFindMetaClass(uId), ScanById(uId)) << uId;

        const std::string sName = zToStd(pClass->GetName());
        std::string sUpper = sName;
        for (char& rcChar : sUpper)
            rcChar = char(std::toupper(static_cast<unsigned char>(rcChar)));
        for (const std::string& rsProbe : {sName, sUpper, sName + "x", sName.substr(0, sName.size() / 2)})
            for (const bool bCaseSensitive : {true, false})
                ASSERT_EQ(Lister().TryFindMetaClassByName(rsProbe.c_str(), bCaseSensitive),
                          ScanByName(rsProbe, bCaseSensitive))
                    << rsProbe << (bCaseSensitive ? " (case)" : " (any case)");

        zCMetaTypeFullId oFullId;
        pClass->AppendFullId(oFullId);
        ASSERT_EQ(Lister().TryFindMetaClassByFullId(oFullId), ScanByFullId(oFullId)) << pClass->GetName().GetBuffer();
        zCMetaTypeFullId oLonger = oFullId;
        oLonger.Append(pClass->GetId(), true);
        ASSERT_EQ(Lister().TryFindMetaClassByFullId(oLonger), ScanByFullId(oLonger)) << pClass->GetName().GetBuffer();
    }
}
} // namespace

TEST(ClassRegistry, EveryLookupAgreesWithAScanInRegistrationOrder)
{
    ExpectEveryLookupAgreesWithTheScan();

    // Classes registered after start-up, sharing keys with earlier ones and with
    // each other, and a class renamed once registered: still the scan's answers.
    zCMetaClass* pSameId = new zCMetaClass(zCTestDisc::c_uMetaClassId);
    pSameId->SetName(zCTStrLiteral<char>("zCTestDisc"));
    zCMetaClass* pNewA = new zCMetaClass(4400091);
    pNewA->SetName(zCTStrLiteral<char>("zCIndexProbe"));
    zCMetaClass* pNewB = new zCMetaClass(4400092);
    pNewB->SetName(zCTStrLiteral<char>("ZCINDEXPROBE"));
    Lister().RegisterMetaClass(*pSameId, nullptr);
    Lister().RegisterMetaClass(*pNewA, nullptr);
    Lister().RegisterMetaClass(*pNewB, nullptr);
    EXPECT_EQ(Lister().TryFindMetaClass(zCTestDisc::c_uMetaClassId), &zGetMetaClass<zCTestDisc>());
    EXPECT_EQ(Lister().TryFindMetaClassByName("zCTestDisc", true), &zGetMetaClass<zCTestDisc>());
    EXPECT_EQ(Lister().TryFindMetaClassByName("zcindexprobe", false), pNewA);
    EXPECT_EQ(Lister().TryFindMetaClassByName("ZCINDEXPROBE", true), pNewB);

    pNewA->SetName(zCTStrLiteral<char>("zCIndexProbeRenamed"));
    EXPECT_EQ(Lister().TryFindMetaClassByName("zcindexprobe", false), pNewB);
    EXPECT_EQ(Lister().TryFindMetaClassByName("zCIndexProbeRenamed", true), pNewA);
    ExpectEveryLookupAgreesWithTheScan();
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
