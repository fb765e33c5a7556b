#include "Reflection/zCMetaClassLister.h"
#include "Reflection/zIEnumSuperType.h"
#include "Reflection/zIMetaAspect.h"
#include "Reflection/zRegisteredEnums.h"
#include "Support/zTestAssert.h"
#include "zReflectionTestUtils.h"

#include <gtest/gtest.h>

namespace
{
// A one-byte enumeration with two values of the same integer.
class EnumMetaClass : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oEnum.SetObjectSizeAndAlign(1, 1);
        m_oEnum.AddEnumValue(11, 0, zCTStrLiteral<char>("Off"));
        m_oEnum.AddEnumValue(12, -1, zCTStrLiteral<char>("All")).SetLabel(zCTStrLiteral<char>("Everything"));
        m_oEnum.AddEnumValue(13, -1, zCTStrLiteral<char>("AllAgain"));
        m_oEnum.SetLabel(zCTStrLiteral<char>("Test mode"));
    }

    zCEnumMetaClass m_oEnum{4500001};
};

const zIMetaClass& Lister(zUInt32 a_uId)
{
    return *zCMetaClassLister::GrabInstance().FindMetaClass(a_uId);
}
} // namespace

TEST_F(EnumMetaClass, ReadsAndWritesIntegersOfItsWidth)
{
    struct zSCase
    {
        zUInt64 m_stSize;
        zInt32 m_iWritten;
        zInt32 m_iRead;
    };
    // 0xFF in one byte is -1; a 2-byte value keeps its sign; 4 and 8 bytes are 32-bit.
    const zSCase aCases[] = {{1, -1, -1}, {2, -1, -1}, {4, -1, -1}, {8, -1, -1}};
    for (const zSCase& rCase : aCases)
    {
        zCEnumMetaClass oEnum(4500002);
        oEnum.SetObjectSizeAndAlign(rCase.m_stSize, rCase.m_stSize);
        oEnum.AddEnumValue(1, -1, zCTStrLiteral<char>("Minus"));
        unsigned char acBytes[8] = {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA};
        oEnum.SetInt(acBytes, rCase.m_iWritten);
        EXPECT_EQ(oEnum.GetInt(acBytes), rCase.m_iRead) << rCase.m_stSize;
        const zUInt uWidth = rCase.m_stSize <= 2 ? zUInt(rCase.m_stSize) : 4;
        EXPECT_EQ(acBytes[uWidth], 0xAA) << "wrote past the width " << uWidth;
        EXPECT_TRUE(oEnum.DefaultConstructObject(acBytes));
        EXPECT_EQ(oEnum.GetInt(acBytes), 0);
    }
    const unsigned char cByte = 0xFF;
    EXPECT_EQ(m_oEnum.GetInt(&cByte), -1);
    unsigned char cCopy = 0;
    EXPECT_TRUE(m_oEnum.CopyConstructObject(&cCopy, &cByte));
    EXPECT_EQ(cCopy, 0xFF);
}

TEST_F(EnumMetaClass, MapsIntegersToValuesTheFirstAddedFirst)
{
    ASSERT_EQ(m_oEnum.GetEnumValuesCount(), 3u);
    const zCMetaEnumValue* pAll = m_oEnum.FindEnumValue(-1);
    ASSERT_NE(pAll, nullptr);
    EXPECT_EQ(pAll->GetId(), 12u);
    EXPECT_EQ(zToStd(pAll->GetName()), "All");
    EXPECT_EQ(pAll->GetItemType(), zUInt(zIMetaItem::EnumValue));
    EXPECT_TRUE(pAll->_GetFlag(zIMetaItem::eFlagConstruction1) && pAll->_GetFlag(zIMetaItem::eFlagConstruction2));
    EXPECT_EQ(m_oEnum.FindEnumValue(5), nullptr);
    EXPECT_EQ(&m_oEnum.GetEnumValue(1), pAll);

    zCTString<char> sShown;
    EXPECT_TRUE(m_oEnum.AppendValueLabel(0, sShown));
    sShown += '|';
    EXPECT_TRUE(m_oEnum.AppendValueLabel(-1, sShown));
    EXPECT_EQ(zToStd(sShown), "Off|Everything");
}

TEST_F(EnumMetaClass, RejectsIntegersWithoutValue)
{
    zCTString<char> sShown;
    EXPECT_FALSE(m_oEnum.AppendValueLabel(7, sShown));
    EXPECT_EQ(zToStd(sShown), "GetEnumValuePossibleLabelsCb Error : (7) Enum Value in 'Test mode' Not Found");

    zInt8 iVal = 0;
    zCExpectAssertions oExpect;
    m_oEnum.SetInt(&iVal, 7);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "FindEnumValue(a_iVal) != 0");
    // Reported first, then written all the same.
    EXPECT_EQ(iVal, 7);
    oExpect.Clear();
    m_oEnum.SetObjectSizeAndAlign(4, 8);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_sSize == a_sAlign");
    oExpect.Clear();
    m_oEnum.SetObjectSizeAndAlign(4, 4);
    EXPECT_EQ(oExpect.Count(), 0u);
}

TEST_F(EnumMetaClass, IsAKindOfItselfOnlyButAnswersTheSuperTypeAsSuperClass)
{
    const zIMetaClass& rSuperType = zGetMetaClass<zIEnumSuperType>();
    EXPECT_TRUE(m_oEnum.IsNative());
    EXPECT_EQ(m_oEnum.GetSuperClass(), &rSuperType);
    EXPECT_FALSE(m_oEnum.IsKindOf(rSuperType));
    EXPECT_TRUE(m_oEnum.IsKindOf(m_oEnum));
    EXPECT_EQ(&m_oEnum.GetDefaultAspect(), &rSuperType.GetDefaultAspect());
    EXPECT_TRUE(rSuperType.GetDefaultAspect().IsDefault());

    EXPECT_EQ(rSuperType.GetId(), 1754u);
    EXPECT_EQ(zToStd(rSuperType.GetName()), "zIEnumSuperType");
    EXPECT_TRUE(rSuperType.IsAbstract());
    EXPECT_FALSE(rSuperType.IsNative());
    EXPECT_EQ(rSuperType.GetSizeAlign().m_stSize, 8u);
    EXPECT_EQ(rSuperType.GetSuperClass(), nullptr);
}

TEST(RegisteredEnum, ListedValuesCarryTheirIdsNamesAndLabels)
{
    const zCEnumMetaClass& rLogLevel = static_cast<const zCEnumMetaClass&>(zGetMetaClass<zSLogLevel::EType>());
    EXPECT_EQ(&rLogLevel, &Lister(c_uLogLevelEnumId));
    EXPECT_EQ(zToStd(rLogLevel.GetName()), "zSLogLevel::EType");
    EXPECT_EQ(zToStd(rLogLevel.GetLabel()), "Log level");
    EXPECT_EQ(rLogLevel.GetSizeAlign().m_stSize, 4u);
    EXPECT_EQ(rLogLevel.GetSizeAlign().m_stAlign, 4u);
    ASSERT_EQ(rLogLevel.GetEnumValuesCount(), 6u);
    const zCMetaEnumValue* pFatal = rLogLevel.FindEnumValue(zSLogLevel::Fatal);
    ASSERT_NE(pFatal, nullptr);
    EXPECT_EQ(pFatal->GetId(), 2006u);
    EXPECT_EQ(zToStd(pFatal->GetName()), "zSLogLevel::Fatal");
    EXPECT_EQ(zToStd(pFatal->GetLabel()), "Fatal");

    zSLogLevel::EType eLevel = zSLogLevel::Trace;
    rLogLevel.SetInt(&eLevel, zSLogLevel::Warn);
    EXPECT_EQ(eLevel, zSLogLevel::Warn);
    EXPECT_EQ(rLogLevel.GetInt(&eLevel), zInt32(zSLogLevel::Warn));
}

// The easing kinds' value ids run from their own base, not from the type id.
TEST(RegisteredEnum, EasingKindsCarryTheirListedIds)
{
    const zCEnumMetaClass& rEase = static_cast<const zCEnumMetaClass&>(zGetMetaClass<zSEase::EType>());
    EXPECT_EQ(&rEase, &Lister(263401995));
    EXPECT_EQ(zToStd(rEase.GetName()), "zSEase::EType");
    ASSERT_EQ(rEase.GetEnumValuesCount(), 31u);
    const struct
    {
        zUInt m_uIndex;
        zUInt32 m_uId;
        const char* m_szName;
    } aCases[] = {{0, 263398160, "InSine"}, {29, 263398189, "InOutBounce"}, {30, 263398190, "Linear"}};
    for (const auto& rCase : aCases)
    {
        const zCMetaEnumValue& rValue = rEase.GetEnumValue(rCase.m_uIndex);
        EXPECT_EQ(rValue.GetId(), rCase.m_uId);
        EXPECT_EQ(zToStd(rValue.GetName()), rCase.m_szName);
        EXPECT_EQ(zToStd(rValue.GetLabel()), rCase.m_szName);
    }
}

TEST(RegisteredEnum, AnEnumerationWithoutNameIsNotFoundByName)
{
    const zCEnumMetaClass& rSyncMode = static_cast<const zCEnumMetaClass&>(Lister(c_uSyncModeEnumId));
    EXPECT_TRUE(rSyncMode.GetName().IsEmpty());
    EXPECT_EQ(zToStd(rSyncMode.GetLabel()), "Synchronization mode");
    EXPECT_EQ(zCMetaClassLister::GrabInstance().TryFindMetaClassByName("Synchronization mode", true), nullptr);
    ASSERT_EQ(rSyncMode.GetEnumValuesCount(), 3u);
    EXPECT_EQ(rSyncMode.GetEnumValue(2).GetId(), 218558822u);
    EXPECT_EQ(zToStd(rSyncMode.GetEnumValue(2).GetLabel()), "Disabled");
}

TEST(RegisteredEnum, CountedValuesTakeTheirIdsFromTheTypeId)
{
    const zCEnumMetaClass& rPlatform = static_cast<const zCEnumMetaClass&>(zGetMetaClass<zSPlatform::EType>());
    EXPECT_EQ(zToStd(rPlatform.GetName()), "zSPlatform");
    EXPECT_EQ(zToStd(rPlatform.GetLabel()), "Platform");
    ASSERT_EQ(rPlatform.GetEnumValuesCount(), zUInt(zSPlatform::_Count));
    for (zUInt uIndex = 0; uIndex < rPlatform.GetEnumValuesCount(); ++uIndex)
    {
        const zCMetaEnumValue& rValue = rPlatform.GetEnumValue(uIndex);
        EXPECT_EQ(rValue.GetId(), c_uPlatformEnumId + 1 + uIndex);
        EXPECT_EQ(rValue.GetValue(), zInt32(uIndex));
        EXPECT_EQ(zToStd(rValue.GetLabel()), zToStd(zSPlatform::GetName(uIndex)));
    }

    // A counted enumeration of one value: one entry, id type id + 1.
    zCEnumMetaClass oSingle(4500010);
    zRegisterCountedEnumValues(oSingle, "zSSingle", "Single", 1,
                               [](zUInt) -> const zCTStr<char>& { return zSPlatform::GetName(0); });
    ASSERT_EQ(oSingle.GetEnumValuesCount(), 1u);
    EXPECT_EQ(oSingle.GetEnumValue(0).GetId(), 4500011u);
    EXPECT_EQ(oSingle.GetEnumValue(0).GetValue(), 0);
}

TEST(RegisteredEnum, ASecondGetterRunKeepsTheRegisteredClass)
{
    const zIMetaClass* pBefore = zSTMetaClassOf<zSLogLevel::EType>::GrabPointer();
    const zUInt uCount = zCMetaClassLister::GrabInstance().GetMetaClasses().GetLength();
    zSTMetaClassOf<zSLogLevel::EType>::InitializeMetaClass();
    EXPECT_EQ(zSTMetaClassOf<zSLogLevel::EType>::GrabPointer(), pBefore);
    EXPECT_EQ(zCMetaClassLister::GrabInstance().GetMetaClasses().GetLength(), uCount);
}
