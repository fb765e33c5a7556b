#include "Reflection/zCTNativeMetaClass.h"
#include "Support/zTestAssert.h"
#include "zReflectionTestUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace
{
struct zSNativeRow
{
    const zIMetaClass& (*m_pfGet)();
    zUInt32 m_uId;
    const char* m_szName;
    zUInt64 m_stSize;
    zUInt64 m_stAlign;
};

template <class T>
zSNativeRow Row(zUInt32 a_uId, const char* a_szName, zUInt64 a_stSize, zUInt64 a_stAlign)
{
    return {[]() -> const zIMetaClass& { return zGetMetaClass<T>(); }, a_uId, a_szName, a_stSize, a_stAlign};
}

zUInt CountRegistered(const zIMetaClass& a_rMetaClass)
{
    const zCTBuffer<const zIMetaClass*> apMetaClasses = zCMetaClassLister::GrabInstance().GetMetaClasses();
    zUInt uCount = 0;
    for (zUInt uIndex = 0; uIndex < apMetaClasses.GetLength(); ++uIndex)
        uCount += apMetaClasses[uIndex] == &a_rMetaClass ? 1 : 0;
    return uCount;
}

template <class T>
bool AreEqual(T a_tVal1, T a_tVal2)
{
    return zGetMetaClass<T>().TestObjectsEquality(&a_tVal1, &a_tVal2);
}
} // namespace

TEST(NativeMetaClasses, HaveTheirFixedIdsNamesSizesAndAlignments)
{
    // wchar_t is 4 bytes on this platform, and its meta-class says so.
    const zSNativeRow aRows[] = {
        Row<zCNullClass>(1, "zCNullClass", 1, 1),
        Row<unsigned char>(3, "zUInt8", 1, 1),
        Row<signed char>(4, "zInt8", 1, 1),
        Row<unsigned short>(5, "zUInt16", 2, 2),
        Row<short>(6, "zInt16", 2, 2),
        Row<unsigned int>(7, "zUInt", 4, 4),
        Row<int>(8, "zInt", 4, 4),
        Row<bool>(9, "zBool", 1, 1),
        Row<char>(10, "zChar", 1, 1),
        Row<const char*>(11, "zSz", 8, 8),
        Row<const wchar_t*>(12, "zSzW", 8, 8),
        Row<void*>(13, "zPtr", 8, 8),
        Row<float>(15, "zFloat", 4, 4),
        Row<double>(16, "zDouble", 8, 8),
        Row<wchar_t>(21, "zCharW", sizeof(wchar_t), alignof(wchar_t)),
        Row<zUInt64>(22, "zUInt64", 8, 8),
        Row<zInt64>(23, "zInt64", 8, 8),
    };
    zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
    for (const zSNativeRow& rRow : aRows)
    {
        SCOPED_TRACE(rRow.m_szName);
        const zIMetaClass& rMetaClass = rRow.m_pfGet();
        EXPECT_EQ(rMetaClass.GetId(), rRow.m_uId);
        EXPECT_EQ(zToStd(rMetaClass.GetName()), rRow.m_szName);
        EXPECT_EQ(rMetaClass.GetSizeAlign().m_stSize, rRow.m_stSize);
        EXPECT_EQ(rMetaClass.GetSizeAlign().m_stAlign, rRow.m_stAlign);
        EXPECT_TRUE(rMetaClass.IsNative());
        EXPECT_FALSE(rMetaClass.IsAbstract());
        EXPECT_TRUE(rMetaClass.IsInitialized());
        EXPECT_FALSE(rMetaClass.HasLabel());
        EXPECT_EQ(rMetaClass.GetSuperClass(), nullptr);
        EXPECT_EQ(rLister.TryFindMetaClass(rRow.m_uId), &rMetaClass);
        EXPECT_EQ(rLister.FindMetaClassByName(rRow.m_szName), &rMetaClass);
        EXPECT_EQ(CountRegistered(rMetaClass), 1u);
    }
    for (zUInt32 uFreeId : {14u, 18u, 19u})
        EXPECT_EQ(rLister.TryFindMetaClass(uFreeId), nullptr) << uFreeId;
}

TEST(NativeMetaClasses, ARepeatedGetterFindsTheSameClass)
{
    const zIMetaClass* pInt = &zGetMetaClass<int>();
    const zUInt uCount = zCMetaClassLister::GrabInstance().GetMetaClasses().GetLength();
    zSTMetaClassOf<int>::InitializeMetaClass();
    zSTMetaClassOf<int>::InitializeMetaClass();
    EXPECT_EQ(&zGetMetaClass<int>(), pInt);
    EXPECT_EQ(zCMetaClassLister::GrabInstance().GetMetaClasses().GetLength(), uCount);
}

TEST(NativeMetaClasses, FloatingTypesCompareAsNumbersOthersByTheirBytes)
{
    const float fNaN = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(AreEqual(fNaN, fNaN));
    EXPECT_TRUE(AreEqual(0.0f, -0.0f));
    EXPECT_TRUE(AreEqual(1.5f, 1.5f));
    EXPECT_FALSE(AreEqual(std::nan(""), std::nan("")));
    EXPECT_TRUE(AreEqual(0.0, -0.0));

    bool bOne;
    bool bTwo;
    const unsigned char uOne = 1;
    const unsigned char uTwo = 2;
    std::memcpy(&bOne, &uOne, 1);
    std::memcpy(&bTwo, &uTwo, 1);
    EXPECT_FALSE(zGetMetaClass<bool>().TestObjectsEquality(&bOne, &bTwo));

    static const char c_acFirst[] = "text";
    static const char c_acSecond[] = "text";
    EXPECT_FALSE(AreEqual<const char*>(c_acFirst, c_acSecond));
    EXPECT_TRUE(AreEqual<const char*>(c_acFirst, c_acFirst));
    EXPECT_TRUE(AreEqual(-7, -7));
    EXPECT_FALSE(AreEqual<zUInt64>(1, 2));
    zCNullClass oNull;
    EXPECT_FALSE(zGetMetaClass<zCNullClass>().TestObjectsEquality(&oNull, &oNull));
}

TEST(NativeMetaClasses, ObjectsAreZeroedAndCopiedOverTheirOwnWidthOnly)
{
    for (const zIMetaClass* pMetaClass :
         {&zGetMetaClass<double>(), &zGetMetaClass<zUInt64>(), &zGetMetaClass<void*>(), &zGetMetaClass<short>()})
    {
        SCOPED_TRACE(zToStd(pMetaClass->GetName()));
        const zUInt64 stSize = pMetaClass->GetSizeAlign().m_stSize;
        alignas(8) unsigned char acBuffer[16];
        std::memset(acBuffer, 0xAA, sizeof(acBuffer));
        EXPECT_TRUE(pMetaClass->DefaultConstructObject(acBuffer));
        for (zUInt uIndex = 0; uIndex < 16; ++uIndex)
            EXPECT_EQ(acBuffer[uIndex], uIndex < stSize ? 0 : 0xAA) << uIndex;

        alignas(8) unsigned char acSource[16];
        std::memset(acSource, 0x11, sizeof(acSource));
        EXPECT_TRUE(pMetaClass->CopyConstructObject(acBuffer, acSource));
        EXPECT_TRUE(pMetaClass->TestObjectsEquality(acBuffer, acSource));
        EXPECT_EQ(acBuffer[stSize], 0xAA);
    }
    zInt64* piVal = static_cast<zInt64*>(zGetMetaClass<zInt64>().CreateObject());
    ASSERT_NE(piVal, nullptr);
    EXPECT_EQ(*piVal, 0);
    zGetMetaClass<zInt64>().DeleteObject(piVal);
}

TEST(VoidMetaClass, IsCreatedOnceUnderTheNameVoid)
{
    const zIMetaClass& rVoid = zGetMetaClass<void>();
    EXPECT_EQ(&zGetMetaClass<void>(), &rVoid);
    EXPECT_EQ(rVoid.GetId(), zuVoidClassId);
    EXPECT_EQ(zToStd(rVoid.GetName()), "void");
    EXPECT_TRUE(rVoid.IsNative());
    EXPECT_EQ(rVoid.GetSizeAlign().m_stSize, 0u);
    EXPECT_EQ(rVoid.GetSizeAlign().m_stAlign, 0u);
    EXPECT_EQ(rVoid.GetVersion(), (zSMetaClassVersion{1, 0}));
    EXPECT_EQ(zCMetaClassLister::GrabInstance().TryFindMetaClassByName("void", true), &rVoid);
    EXPECT_EQ(CountRegistered(rVoid), 1u);
    EXPECT_EQ(zSTMetaClassOf<void>::GrabPointer(), &rVoid);
}
