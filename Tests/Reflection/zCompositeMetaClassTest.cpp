#include "Kernel/zStringFormat.h"
#include "Reflection/zCStringMetaClass.h"
#include "Reflection/zIBufferMetaClass.h"
#include "Reflection/zIGoPtrMetaClass.h"
#include "Support/zTestAssert.h"
#include "zReflectionTestClasses.h"
#include "zReflectionTestUtils.h"

#include <gtest/gtest.h>

namespace
{
std::string Text(const zCMetaTypeFullId& a_rFullId)
{
    zCTString<char> sText;
    zStringFormat(sText, "{0}", a_rFullId);
    return zToStd(sText);
}

template <class T>
std::string FullIdOf()
{
    return Text(zGetTypeFullId<T>());
}

std::string RegisteredFullId(const zIMetaClass& a_rMetaClass)
{
    zCMetaTypeFullId oFullId;
    a_rMetaClass.AppendFullId(oFullId);
    return Text(oFullId);
}

zUInt RegisteredCount()
{
    return zCMetaClassLister::GrabInstance().GetMetaClasses().GetLength();
}
} // namespace

TEST(CompositeTypeId, AppendsTheKindThenThePartsOfEachArgument)
{
    const std::pair<std::string, std::string> aCases[] = {
        {FullIdOf<zCTBuffer<float>>(), "17615495 15"},
        {FullIdOf<zCTVector<float>>(), "17615500 8456 15"},
        {FullIdOf<zCTVector<zCTestDisc*>>(), "17615500 8456 8185867 4400002"},
        {FullIdOf<zCTBuffer<zCTGoPtr<zCTestBox>>>(), "17615495 17615506 4400005"},
        {FullIdOf<zCTVector<zCTString<char>>>(), "17615500 8456 17615498"},
        {FullIdOf<zCTString<wchar_t>>(), "17615499"},
        {FullIdOf<zCTResourceRef<zCTestDisc>>(), "17615505 4400002"},
        // Native pointers are native types of their own.
        {FullIdOf<zCTBuffer<const char*>>(), "17615495 11"},
        {FullIdOf<zCTVector<zCTVector<zCTVector<zCTestDisc*>>>>(), "17615500 8456 17615500 8456 17615500 8456 8185867 "
                                                                   "4400002"},
    };
    for (const auto& [sActual, sExpected] : aCases)
        EXPECT_EQ(sActual, sExpected);
}

TEST(CompositeTypeId, ANinthPartIsReportedAndDropped)
{
    zCExpectAssertions oExpect;
    const zCMetaTypeFullId oFullId = zGetTypeFullId<zCTBuffer<zCTVector<zCTVector<zCTVector<zCTestDisc*>>>>>();
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_u8Length < mc_uValuesCountMax");
    EXPECT_EQ(oFullId.GetLength(), 8u);
    EXPECT_EQ(Text(oFullId), "17615495 17615500 8456 17615500 8456 17615500 8456 8185867");
}

TEST(CompositeMetaClass, AVectorIsAKindOfTheBufferOfItsElementAndOfTheCollection)
{
    const zIMetaClass& rVector = zGetMetaClass<zCTVector<float>>();
    const zIMetaClass& rBuffer = zGetMetaClass<zCTBuffer<float>>();
    EXPECT_NE(&rVector, &rBuffer);
    EXPECT_EQ(rVector.GetId(), c_uVectorClassId);
    EXPECT_EQ(rBuffer.GetId(), c_uBufferClassId);
    EXPECT_EQ(RegisteredFullId(rVector), "17615500 8456 15");
    EXPECT_EQ(RegisteredFullId(rBuffer), "17615495 15");
    EXPECT_EQ(rVector.GetSuperClass(), &rBuffer);
    ASSERT_NE(rBuffer.GetSuperClass(), nullptr);
    const zIMetaClass& rCollection = *rBuffer.GetSuperClass();
    EXPECT_EQ(rCollection.GetId(), c_uCollectionBaseClassId);
    EXPECT_EQ(zToStd(rCollection.GetName()), "zICollectionBase");
    EXPECT_EQ(zToStd(rCollection.GetLabel()), "Collection");
    EXPECT_TRUE(rVector.IsKindOf(rCollection));
    EXPECT_FALSE(rBuffer.IsKindOf(rVector));
    EXPECT_EQ(&zCMetaClassLister::GrabInstance().FindMetaClassByFullId(zGetTypeFullId<zCTVector<float>>())->GetName(),
              &rVector.GetName());

    EXPECT_EQ(zToStd(rVector.GetName()), "zCTVector<zFloat>");
    EXPECT_EQ(zToStd(rVector.GetLabel()), "Vector of zFloat");
    EXPECT_EQ(zToStd(rBuffer.GetName()), "zCTBuffer<zFloat>");
    EXPECT_EQ(zToStd(rBuffer.GetLabel()), "Buffer of zFloat");
    EXPECT_EQ(rVector.GetSizeAlign().m_stSize, sizeof(zCTVector<float>));
}

TEST(CompositeMetaClass, PointerElementsAreNamedAfterTheirPointee)
{
    const zIMetaClass& rVector = zGetMetaClass<zCTVector<zCTestDisc*>>();
    EXPECT_EQ(RegisteredFullId(rVector), "17615500 8456 8185867 4400002");
    EXPECT_EQ(zToStd(rVector.GetName()), "zCTVector<zCTestDisc*>");
    EXPECT_EQ(zToStd(rVector.GetLabel()), "Vector of Pointer to Disc");
    EXPECT_EQ(
        &static_cast<const zIBufferMetaClass&>(zGetMetaClass<zCTBuffer<zCTestDisc*>>()).GetElementType()->GetName(),
        &zGetPointerMetaType<zCTestDisc>().GetName());
}

TEST(CompositeMetaClass, AVectorCopiesAndDestroysItsValues)
{
    const zIMetaClass& rVector = zGetMetaClass<zCTVector<zCTString<char>>>();
    zCTVector<zCTString<char>> vSource;
    vSource.AddCopy(zCTString<char>("a text long enough to own a block of its own"));
    auto* pCopy = static_cast<zCTVector<zCTString<char>>*>(rVector.CreateObjectCopy(&vSource));
    ASSERT_NE(pCopy, nullptr);
    ASSERT_EQ(pCopy->GetLength(), 1u);
    EXPECT_EQ(zToStd((*pCopy)[0]), "a text long enough to own a block of its own");
    rVector.DeleteObject(pCopy);
    EXPECT_EQ(zToStd(rVector.GetName()), "zCTVector<zCTString<zCharA>>");
    EXPECT_EQ(zToStd(rVector.GetLabel()), "Vector of ASCII string");
}

TEST(CompositeMetaClass, RunningAGetterAgainRegistersNothingNew)
{
    zIMetaClass* pBefore = zSTMetaClassOf<zCTVector<float>>::GrabPointer();
    const zUInt uCount = RegisteredCount();
    zSTMetaClassOf<zCTVector<float>>::InitializeMetaClass();
    zSTMetaClassOf<zCTBuffer<float>>::InitializeMetaClass();
    zSTMetaClassOf<zCTString<char>>::InitializeMetaClass();
    EXPECT_EQ(zSTMetaClassOf<zCTVector<float>>::GrabPointer(), pBefore);
    EXPECT_EQ(RegisteredCount(), uCount);
}

TEST(CompositeMetaClass, StringsHaveFixedNames)
{
    const zIMetaClass& rNarrow = zGetMetaClass<zCTString<char>>();
    const zIMetaClass& rWide = zGetMetaClass<zCTString<wchar_t>>();
    EXPECT_EQ(zToStd(rNarrow.GetName()), "zCTString<zCharA>");
    EXPECT_EQ(zToStd(rNarrow.GetLabel()), "ASCII string");
    EXPECT_EQ(zToStd(rWide.GetName()), "zCTString<zCharW>");
    EXPECT_EQ(zToStd(rWide.GetLabel()), "Wide string");
    EXPECT_EQ(rNarrow.GetSuperClass(), nullptr);
    EXPECT_EQ(rNarrow.GetSizeAlign().m_stSize, sizeof(zCTString<char>));

    zCTStringMetaClass<char> oString;
    zCExpectAssertions oExpect;
    oString.SetName(zCTStrLiteral<char>("other"));
    oString.SetLabel(zCTStrLiteral<char>("other"));
    EXPECT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(zToStd(oString.GetName()), "zCTString<zCharA>");
    oExpect.Clear();
    zCStringMetaClass oWrong(17615497);
    EXPECT_TRUE(oExpect.Has("(a_uId == zuStringBaseAClassId) || (a_uId == zuStringBaseWClassId)"));
}

TEST(CompositeMetaClass, TypedPointersAndReferencesAreNamedAfterTheirTarget)
{
    const zIMetaClass& rGoPtr = zGetMetaClass<zCTGoPtr<zCTestBox>>();
    EXPECT_EQ(rGoPtr.GetId(), c_uGoPtrClassId);
    EXPECT_EQ(RegisteredFullId(rGoPtr), "17615506 4400005");
    EXPECT_EQ(zToStd(rGoPtr.GetName()), "zCTGoPtr<zCTestBox>");
    EXPECT_EQ(zToStd(rGoPtr.GetLabel()), "Pointer to zCTestBox");
    EXPECT_EQ(static_cast<const zIGoPtrMetaClass&>(rGoPtr).m_pPointedGoClass, &zGetMetaClass<zCTestBox>());

    const zIMetaClass& rRef = zGetMetaClass<zCTResourceRef<zCTestDisc>>();
    EXPECT_EQ(rRef.GetId(), c_uResourceRefClassId);
    EXPECT_EQ(RegisteredFullId(rRef), "17615505 4400002");
    EXPECT_EQ(zToStd(rRef.GetName()), "zCTResourceRef<zCTestDisc>");
    EXPECT_EQ(zToStd(rRef.GetLabel()), "Reference to Disc");

    // A target id that names no registered class fails the look-up.
    zIGoPtrMetaClass oOrphan(4499999);
    zCExpectAssertions oExpect;
    zIGoPtrMetaClass::StaticConstructor(oOrphan);
    EXPECT_TRUE(oExpect.Has("pMetaClass != 0"));
    EXPECT_EQ(oOrphan.m_pPointedGoClass, nullptr);
}
