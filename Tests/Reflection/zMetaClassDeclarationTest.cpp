#include "Support/zTestAssert.h"
#include "Support/zTestErrors.h"
#include "Support/zTestMetaRecords.h"
#include "zReflectionTestClasses.h"
#include "zReflectionTestUtils.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Class templates register only what is instantiated: these are built by their
// getters in the tests, after start-up.
template <int N>
class zCTChainA
{
    zMETA_CLASS_NAMED(zCTChainA, zCNullClass, 4400040 + 3 * N, "zCTChainA") public : virtual ~zCTChainA() = default;
};

template <int N>
class zCTChainB : public zCTChainA<N>
{
    zMETA_CLASS_NAMED(zCTChainB, zCTChainA<N>, 4400041 + 3 * N, "zCTChainB")
};

template <int N>
class zCTChainC : public zCTChainB<N>
{
    zMETA_CLASS_NAMED(zCTChainC, zCTChainB<N>, 4400042 + 3 * N, "zCTChainC")
};

// Polymorphic, so that the compiler keeps it in front.
struct zSPadding
{
    virtual ~zSPadding() = default;
    zInt64 m_aiData[2];
};

// The reflected base must come first.
template <int N>
class zCTMisplacedBase : public zSPadding, public zCTChainA<N>
{
    zMETA_CLASS_NAMED(zCTMisplacedBase, zCTChainA<N>, 4400060, "zCTMisplacedBase")
};

zUInt RegisteredCount()
{
    return zCMetaClassLister::GrabInstance().GetMetaClasses().GetLength();
}
} // namespace

TEST(MetaClassGetters, ARepeatedGetterChangesNothing)
{
    const zIMetaClass* pDisc = &zGetMetaClass<zCTestDisc>();
    const zUInt uCount = RegisteredCount();
    zCTestDisc::InitializeMetaClass();
    zSTMetaClassOf<zCTestRing>::InitializeMetaClass();
    EXPECT_EQ(&zCTestDisc::MetaClass(), pDisc);
    EXPECT_EQ(RegisteredCount(), uCount);
    EXPECT_EQ(zGetMetaClass<zCTestRing>().GetSuperClass(), pDisc);
}

TEST(MetaClassGetters, TheGetterOfADerivedClassRegistersItsBasesFirst)
{
    using zCA = zCTChainA<0>;
    using zCB = zCTChainB<0>;
    using zCC = zCTChainC<0>;
    const zUInt uCount = RegisteredCount();
    zCC::InitializeMetaClass();
    const zCTBuffer<const zIMetaClass*> apMetaClasses = zCMetaClassLister::GrabInstance().GetMetaClasses();
    ASSERT_EQ(apMetaClasses.GetLength(), uCount + 3);
    EXPECT_EQ(apMetaClasses[uCount], &zGetMetaClass<zCA>());
    EXPECT_EQ(apMetaClasses[uCount + 1], &zGetMetaClass<zCB>());
    EXPECT_EQ(apMetaClasses[uCount + 2], &zGetMetaClass<zCC>());
    EXPECT_EQ(zGetMetaClass<zCA>().GetSuperClass(), nullptr);
    EXPECT_EQ(zGetMetaClass<zCB>().GetSuperClass(), &zGetMetaClass<zCA>());
    EXPECT_EQ(zGetMetaClass<zCC>().GetSuperClass(), &zGetMetaClass<zCB>());
    EXPECT_EQ(zToStd(zGetMetaClass<zCC>().GetName()), "zCTChainC");
    zCC::InitializeMetaClass();
    zCB::InitializeMetaClass();
    EXPECT_EQ(RegisteredCount(), uCount + 3);
}

TEST(MetaClassGetters, AReflectedBaseThatIsNotTheFirstBaseIsReported)
{
    zCExpectAssertions oExpect;
    zCTMisplacedBase<1>::InitializeMetaClass();
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "The reflected base must be the first base");
}

TEST(MetaClassGetters, DeclarationsGiveNameIdPlaceAndFlags)
{
    const zIMetaClass& rDisc = zGetMetaClass<zCTestDisc>();
    EXPECT_EQ(rDisc.GetId(), 4400002u);
    EXPECT_EQ(zToStd(rDisc.GetName()), "zCTestDisc");
    EXPECT_EQ(rDisc.GetName().GetBuffer(), zGetMetaClassName<zCTestDisc>().GetBuffer());
    EXPECT_TRUE(zGetMetaClassName<zCTestDisc>().IsConst());
    EXPECT_TRUE(zGetMetaClassName<zCTestDisc>().IsPure());
    EXPECT_EQ(rDisc.GetSizeAlign().m_stSize, sizeof(zCTestDisc));
    EXPECT_EQ(rDisc.GetSizeAlign().m_stAlign, alignof(zCTestDisc));
    EXPECT_STREQ(rDisc.GetCodeRef().GetFunction(), "");
    EXPECT_TRUE(std::strstr(rDisc.GetCodeRef().GetFile(), "zReflectionTestClasses.h") != nullptr);
    EXPECT_GT(rDisc.GetCodeRef().GetLine(), 0u);
    EXPECT_FALSE(rDisc.IsNative());
    EXPECT_FALSE(rDisc.IsAbstract());
    EXPECT_TRUE(zGetMetaClass<zITestShape>().IsAbstract());
    EXPECT_EQ(zGetMetaClass<zITestShape>().GetSuperClass(), nullptr);

    zCMetaTypeFullId oFullId;
    zCTestDisc::_AppendTypeId(oFullId);
    zCMetaTypeFullId oClassFullId;
    rDisc.AppendFullId(oClassFullId);
    EXPECT_EQ(oFullId, oClassFullId);

    EXPECT_NE(zCTestDisc::_GetMetaClassStaticConstructor(), nullptr);
    EXPECT_EQ(zCTestRing::_GetMetaClassStaticConstructor(), nullptr);
    EXPECT_EQ(zSTestPod::_GetMetaClassStaticConstructor(), nullptr);
}

TEST(MetaClassGetters, TableRowsFindEachClassByIdWithItsRegistration)
{
    // In no particular order: the rows are found by id.
    zExpectClassRows({
        {4400005, "zCTestBox", "zITestSolid", false, false},
        {4400003, "zCTestRing", "zCTestDisc", false, false},
        {4400002, "zCTestDisc", "zITestShape", false, true},
        {4400001, "zITestShape", nullptr, true, false},
        {4400004, "zITestSolid", "zITestShape", true, false},
        {4400021, "zITestPickAccess", "zITestAccess", true, false},
    });
    // The same StaticConstructor as the base registers none: it ran once, for the disc.
    EXPECT_EQ(zCTestDisc::ms_iStaticConstructorCalls, 1);
}

TEST(MetaClassGetters, ConcreteClassesAreBuiltCopiedAndDestroyedInPlace)
{
    const zCMetaClass& rDisc = static_cast<const zCMetaClass&>(zGetMetaClass<zCTestDisc>());
    alignas(zCTestDisc) unsigned char acStorage[sizeof(zCTestDisc)];
    ASSERT_TRUE(rDisc.DefaultConstructObject(acStorage));
    zCTestDisc& rObject = *reinterpret_cast<zCTestDisc*>(acStorage);
    EXPECT_EQ(zCTestDisc::ms_iLiving, 1);
    EXPECT_EQ(&rObject.GetMetaClass(), &rDisc);
    rObject.m_fRadius = 5.0f;

    alignas(zCTestDisc) unsigned char acCopy[sizeof(zCTestDisc)];
    ASSERT_TRUE(rDisc.CopyConstructObject(acCopy, acStorage));
    EXPECT_EQ(reinterpret_cast<zCTestDisc*>(acCopy)->m_fRadius, 5.0f);
    rDisc.DestructObject(acCopy);
    rDisc.DestructObject(acStorage);
    EXPECT_EQ(zCTestDisc::ms_iLiving, 0);
    // A null address builds nothing through the routine.
    rDisc.GetDefaultConstructFunction()(nullptr);
    rDisc.GetCopyConstructFunction()(nullptr, acStorage);
    EXPECT_EQ(zCTestDisc::ms_iLiving, 0);

    const zCMetaClass& rShape = static_cast<const zCMetaClass&>(zGetMetaClass<zITestShape>());
    EXPECT_EQ(rShape.GetDefaultConstructFunction(), nullptr);
    EXPECT_EQ(rShape.GetCopyConstructFunction(), nullptr);
    EXPECT_NE(rShape.GetDestructFunction(), nullptr);
}

TEST(MetaClassGetters, TheBestClassIsTheObjectsOwnForPolymorphicClasses)
{
    zCTestRing oRing;
    EXPECT_EQ(&zGetMetaClass<zITestShape>().GetObjectBestMetaClass(&oRing), &zGetMetaClass<zCTestRing>());
    EXPECT_EQ(&zGetMetaClass<zCTestDisc>().GetObjectBestMetaClass(&oRing), &zGetMetaClass<zCTestRing>());
    zSTestValue oValue;
    EXPECT_EQ(&zGetMetaClass<zSTestValue>().GetObjectBestMetaClass(&oValue), &zGetMetaClass<zSTestValue>());
}

TEST(MetaClassGetters, ValueClassesLiveThroughTheirMetaClass)
{
    const zIMetaClass& rValue = zGetMetaClass<zSTestValue>();
    zSTestValue* pValue = static_cast<zSTestValue*>(rValue.CreateObject());
    ASSERT_NE(pValue, nullptr);
    EXPECT_EQ(pValue->m_iCount, 3);
    pValue->m_iCount = 9;
    zSTestValue* pCopy = rValue.CreateObjectCopyPtrT(*pValue);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->m_iCount, 9);
    EXPECT_EQ(zToStd(pCopy->m_sText), zToStd(pValue->m_sText));
    rValue.DeleteObject(pValue);
    rValue.DeleteObject(pCopy);

    const zIMetaClass& rPod = zGetMetaClass<zSTestPod>();
    zSTestPod oPod{1, 2};
    rPod.DestructObject(&oPod);
    EXPECT_EQ(oPod.m_iB, 2);
}

TEST(MetaClassGetters, KindsOnlyHaveAClassTreeAndNoObjects)
{
    const zIMetaClass& rPick = zGetMetaClass<zITestPickAccess>();
    EXPECT_EQ(rPick.GetSuperClass(), &zGetMetaClass<zITestAccess>());
    EXPECT_EQ(zGetMetaClass<zITestAccess>().GetSuperClass(), nullptr);
    EXPECT_TRUE(rPick.IsAbstract());
    EXPECT_FALSE(rPick.IsNative());
    EXPECT_TRUE(rPick.IsKindOf(zGetMetaClass<zITestAccess>()));
    EXPECT_EQ(zToStd(rPick.GetName()), "zITestPickAccess");

    zCExpectAssertions oExpect;
    EXPECT_EQ(rPick.GetSizeAlign().m_stSize, 0u);
    EXPECT_EQ(rPick.CreateObject(), nullptr);
    EXPECT_TRUE(oExpect.Has("Null reference required"));
    EXPECT_TRUE(oExpect.Has("rSizeAlign.m_stSize > 0"));
    oExpect.Clear();
    alignas(8) unsigned char acStorage[16];
    EXPECT_FALSE(rPick.DefaultConstructObject(acStorage));
    EXPECT_EQ(oExpect.Count(), 0u);
    EXPECT_NE(zTakeErrorText().find("Cannot construct an object of the abstract class zITestPickAccess"),
              std::string::npos);
}

TEST(ObjectCreation, MakesObjectsOfTheClassAsTheRequestedBase)
{
    const zIMetaClass& rRing = zGetMetaClass<zCTestRing>();
    zCTestDisc* pDisc = rRing.CreateObjectPtrT<zCTestDisc>();
    ASSERT_NE(pDisc, nullptr);
    EXPECT_EQ(&pDisc->GetMetaClass(), &rRing);
    pDisc->m_fRadius = 4.0f;
    zITestShape* pCopy = rRing.CreateObjectCopyPtrT<zCTestDisc>(*pDisc);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetArea(), 48.0f);
    EXPECT_EQ(zCTestDisc::ms_iLiving, 2);
    rRing.DeleteObject(pDisc);
    delete pCopy; // the class's own deleting destructor also releases it
    EXPECT_EQ(zCTestDisc::ms_iLiving, 0);
}

TEST(ObjectCreation, RefusesClassesThatAreNotKindsOfTheRequestedType)
{
    zCExpectAssertions oExpect;
    EXPECT_EQ(zGetMetaClass<zCTestBox>().CreateObjectPtrT<zCTestDisc>(), nullptr);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "(*this).IsKindOf(zGetMetaClass<t_Type>())");
    EXPECT_EQ(zCTestDisc::ms_iLiving, 0);

    // An abstract class is refused with an error line: nothing is built or kept.
    oExpect.Clear();
    EXPECT_EQ(zGetMetaClass<zITestShape>().CreateObjectPtrT<zITestShape>(), nullptr);
    EXPECT_EQ(oExpect.Count(), 0u);
    EXPECT_NE(zTakeErrorText().find("Cannot construct an object of the abstract class zITestShape"), std::string::npos);
}

TEST(ObjectCreation, KindChecksNameTheThreeClasses)
{
    const zIMetaClass& rShape = zGetMetaClass<zITestShape>();
    EXPECT_TRUE(__zCheckIsKindOf(rShape, zGetMetaClass<zCTestRing>(), zGetMetaClass<zCTestDisc>()));
    zCExpectAssertions oExpect;
    EXPECT_FALSE(__zCheckIsKindOf(rShape, zGetMetaClass<zCTestBox>(), zGetMetaClass<zCTestDisc>()));
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_rThisActualClass.IsKindOf(a_rTestClass)");
    EXPECT_EQ(oExpect[0].Operand("a_rThisVisibleClass.GetName()"), "zITestShape");
    EXPECT_EQ(oExpect[0].Operand("a_rThisActualClass.GetName()"), "zCTestBox");
    EXPECT_EQ(oExpect[0].Operand("a_rTestClass.GetName()"), "zCTestDisc");
}
