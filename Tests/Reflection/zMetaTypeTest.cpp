#include "Kernel/zErrorStatus.h"
#include "Kernel/zStringFormat.h"
#include "Reflection/zCKindMetaClass.h"
#include "Reflection/zCMetaArgument.h"
#include "Reflection/zCPlainMetaType.h"
#include "Reflection/zCPointerMetaType.h"
#include "Reflection/zCReferenceMetaType.h"
#include "Reflection/zCTNativeMetaClass.h"
#include "Support/zTestAssert.h"
#include "zReflectionTestUtils.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// A value type of a given size and alignment, with byte-wise objects.
class zCTestValueType : public zIMetaType
{
public:
    zCTestValueType(const char* a_szName, zUInt64 a_stSize, zUInt64 a_stAlign, bool a_bConst = false)
        : zIMetaType(4200000, a_bConst), m_oSizeAlign{a_stSize, a_stAlign}
    {
        SetName(zCTStr<char>(a_szName));
    }

    zUInt GetItemType() const override { return Class; }
    bool IsKindOf(const zIMetaType& a_rType) const override { return this == &a_rType; }
    bool IsSameType(const zIMetaType& a_rType) const override { return this == &a_rType; }
    const zSSizeAlign& GetSizeAlign() const override { return m_oSizeAlign; }
    bool DefaultConstructObject(void* a_pVal) const override
    {
        std::memset(a_pVal, 0x5A, m_oSizeAlign.m_stSize);
        return true;
    }
    bool CopyConstructObject(void* a_pDst, const void* a_pSrc) const override
    {
        std::memcpy(a_pDst, a_pSrc, m_oSizeAlign.m_stSize);
        return true;
    }
    void AddUserData(zIMetaItemUserData* a_pUserData) { m_vpUserData.AddCopy(a_pUserData); }

private:
    zSSizeAlign m_oSizeAlign;
};

// Records its release: hook first, then destruction.
class zCTestUserData : public zIMetaItemUserData
{
public:
    zCTestUserData(zUInt32 a_uId, std::string& a_rsLog) : zIMetaItemUserData(a_uId), m_psLog(&a_rsLog) {}
    ~zCTestUserData() override { *m_psLog += "~" + std::to_string(GetId()) + " "; }
    void OnRelease() override { *m_psLog += "release" + std::to_string(GetId()) + " "; }

private:
    std::string* m_psLog;
};

std::string LabelOf(const zIMetaType& a_rType)
{
    zCTString<char> sLabel;
    a_rType.AppendLabel(sLabel);
    return zToStd(sLabel);
}

zCMetaTypeFullId FullIdOf(const zIMetaType& a_rType)
{
    zCMetaTypeFullId oFullId;
    a_rType.AppendFullId(oFullId);
    return oFullId;
}
} // namespace

TEST(MetaItem, FlagsHoldTheConstructionBitsAndRejectIndexesBeyond31)
{
    zCTestValueType oType("zCTest", 4, 4, true);
    EXPECT_EQ(oType.GetFlags(), 0x2u | 0x8u);
    EXPECT_TRUE(oType.IsConst());
    oType.SetFlag(31, true);
    EXPECT_TRUE(oType._GetFlag(31));
    oType._SetFlagFalse(31);
    EXPECT_EQ(oType.GetFlags(), 0xAu);

    zCExpectAssertions oExpect;
    oType._SetFlagTrue(32);
    EXPECT_FALSE(oType._GetFlag(40));
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uFlagIndex < sizeof(m_uFlags) * 8");
    EXPECT_EQ(oType.GetFlags(), 0xAu);

    const zCMetaArgument oArgument;
    EXPECT_EQ(oArgument.GetFlags(), 0x6u);
    EXPECT_EQ(oArgument.GetItemType(), zUInt(zIMetaItem::Argument));
}

TEST(MetaItem, AnEmptyLabelFallsBackToTheName)
{
    zCTestValueType oType("zCTest", 4, 4);
    EXPECT_FALSE(oType.HasLabel());
    EXPECT_EQ(zToStd(oType.GetLabel()), "zCTest");
    EXPECT_EQ(LabelOf(oType), "zCTest");
    oType.SetLabel(zCTStrLiteral<char>("Test"));
    EXPECT_EQ(LabelOf(oType), "Test");
    zCTString<wchar_t> sWide;
    oType.AppendName(sWide);
    oType.AppendLabel(sWide);
    EXPECT_EQ(std::wstring(sWide.GetBuffer()), L"zCTestTest");
    oType.ClearNames();
    EXPECT_TRUE(oType.GetName().IsEmpty());
    EXPECT_TRUE(oType.GetLabel().IsEmpty());
}

TEST(MetaItem, ClearAndDestructionReleaseTheUserDataInOrder)
{
    std::string sLog;
    {
        zCTestValueType oType("zCTest", 4, 4);
        oType.AddUserData(new zCTestUserData(13245, sLog));
        oType.AddUserData(new zCTestUserData(14860, sLog));
        EXPECT_EQ(oType.FindUserData(14860)->GetId(), 14860u);
        EXPECT_EQ(oType.FindUserData(1), nullptr);
        oType.Clear();
        EXPECT_EQ(sLog, "release13245 ~13245 release14860 ~14860 ");
        EXPECT_TRUE(oType.GetUserData().IsEmpty());
        EXPECT_TRUE(oType.GetName().IsEmpty());
        sLog.clear();
        oType.AddUserData(new zCTestUserData(7, sLog));
    }
    EXPECT_EQ(sLog, "release7 ~7 ");
}

TEST(MetaItem, IconDataNeedsTheRenderSidesInterface)
{
    std::string sLog;
    zCTestValueType oType("zCTest", 4, 4);
    {
        zCExpectAssertions oExpect;
        EXPECT_EQ(oType.GetIconData(), nullptr);
        ASSERT_EQ(oExpect.Count(), 1u);
        EXPECT_EQ(oExpect[0].m_sWritten, "g_pIconMetaItemUserDataApi != 0");
    }
    int iInterface = 0;
    g_pIconMetaItemUserDataApi = reinterpret_cast<zIIconMetaItemUserDataApi*>(&iInterface);
    zCTestUserData* pIcon = new zCTestUserData(c_uIconTextureMetaItemUserDataId, sLog);
    oType.AddUserData(pIcon);
    EXPECT_EQ(oType.GetIconData(), pIcon);
    g_pIconMetaItemUserDataApi = nullptr;
}

TEST(MetaItem, FormatsAsLabelAndIdOrByItsCode)
{
    zCTestValueType oType("zCTest", 4, 4);
    EXPECT_EQ(zToStd(zStringFormat("{0}", oType)), "zCTest(4200000)");
    oType.SetLabel(zCTStrLiteral<char>("Test"));
    EXPECT_EQ(zToStd(zStringFormat("{0}", oType)), "Test(4200000)");
    EXPECT_EQ(zToStd(zStringFormat("{0:n}", oType)), "zCTest");
    EXPECT_EQ(zToStd(zStringFormat("{0:n-i}", oType)), "zCTest-4200000");
    const std::string sAddress = zToStd(zStringFormat("{0:x}", oType));
    EXPECT_EQ(sAddress.size(), 16u);
    EXPECT_EQ(std::stoull(sAddress, nullptr, 16), reinterpret_cast<zUInt64>(&oType));
    zCTString<wchar_t> sWide;
    zStringFormat(sWide, L"{0:l}", oType);
    EXPECT_EQ(std::wstring(sWide.GetBuffer()), L"Test");
}

TEST(MetaType, TypesSitInTheGlobalListWhileTheyLive)
{
    ASSERT_NE(zGetBuiltMetaTypeList(), nullptr);
    const zUInt uLength = zGetMetaTypeList().GetLength();
    {
        zCTestValueType oType("zCTest", 4, 4);
        EXPECT_EQ(zGetMetaTypeList().GetLength(), uLength + 1);
        EXPECT_EQ(zGetMetaTypeList().GetFirstNode(), &oType);
    }
    EXPECT_EQ(zGetMetaTypeList().GetLength(), uLength);
}

TEST(MetaType, ObjectsAreAllocatedCopiedComparedAndDeletedThroughTheType)
{
    const zCTestValueType oType("zCTest", 12, 4);
    void* pVal = oType.CreateObject();
    ASSERT_NE(pVal, nullptr);
    EXPECT_TRUE(zIsAligned(pVal, 4));
    void* pCopy = oType.CreateObjectCopy(pVal);
    EXPECT_TRUE(oType.TestObjectsEquality(pVal, pCopy));
    static_cast<unsigned char*>(pCopy)[11] = 0;
    EXPECT_FALSE(oType.TestObjectsEquality(pVal, pCopy));
    oType.DeleteObject(pVal);
    oType.DeleteObject(pCopy);
}

TEST(MetaType, AllocationWithoutSizeOrAlignmentIsReported)
{
    struct zSCase
    {
        zUInt64 m_stSize;
        zUInt64 m_stAlign;
        const char* m_szWritten;
        const char* m_szOperand;
    };
    for (const zSCase& rCase : {zSCase{0, 4, "rSizeAlign.m_stSize > 0", "rSizeAlign.m_stSize"},
                                zSCase{4, 0, "rSizeAlign.m_stAlign > 0", "rSizeAlign.m_stAlign"}})
    {
        const zCTestValueType oType("zCTest", rCase.m_stSize, rCase.m_stAlign);
        zCExpectAssertions oExpect;
        EXPECT_EQ(oType.AllocateObject(), nullptr);
        EXPECT_EQ(oType.CreateObject(), nullptr);
        ASSERT_GE(oExpect.Count(), 1u);
        EXPECT_EQ(oExpect[0].m_sWritten, rCase.m_szWritten);
        EXPECT_EQ(oExpect[0].Operand(rCase.m_szOperand), "0");
    }
}

TEST(MetaType, BaseQueriesAnswerNullOrReportAMissingReference)
{
    const zCTestValueType oType("zCTest", 4, 4);
    EXPECT_EQ(&oType.GetObjectBestMetaClass(&oType), &oType);
    EXPECT_EQ(oType.FindAdapter(nullptr, nullptr, true), nullptr);
    EXPECT_EQ(oType.GetTypeVersion(), (zSMetaClassVersion{0, 0}));
    const zCKindMetaClass oKind(4200001);
    zCExpectAssertions oExpect;
    EXPECT_EQ(oKind.GetSizeAlign().m_stSize, 0u);
    oType.GetDefaultAspect();
    EXPECT_EQ(oExpect.Count(), 2u);
    EXPECT_TRUE(oExpect.Has("Null reference required"));
}

TEST(MetaMember, MembersOfferNoMutationBreakPoint)
{
    zCTestMethod oMethod("Run");
    EXPECT_TRUE(oMethod.AddMutationBreakPoint(&oMethod, 0).IsFailure());
    zCTString<char> sError;
    zErrorStatus::AppendErrorText(sError);
    EXPECT_NE(zToStd(sError).find("Mutation breakpoint not implemented on metacalls"), std::string::npos);
    _zSilentError();
}

TEST(PlainMetaType, WrapsATypeWithItsOwnConstFlag)
{
    const zCTestValueType oValue("zCValue", 8, 8);
    const zCPlainMetaType oPlain(oValue, true);
    const zCPlainMetaType oSamePlain(oValue, false);
    const zCTestValueType oOtherValue("zCOther", 8, 8);
    const zCPlainMetaType oOtherPlain(oOtherValue, true);

    EXPECT_EQ(oPlain.GetId(), c_uPlainMetaTypeId);
    EXPECT_EQ(zToStd(oPlain.GetName()), "zCPlainMetaType");
    EXPECT_EQ(oPlain.GetItemType(), zUInt(zIMetaItem::PlainType));
    zCMetaTypeFullId oExpected;
    oExpected.Append(4200000, true);
    EXPECT_EQ(FullIdOf(oPlain), oExpected);
    EXPECT_EQ(zNameOf(oPlain), "zCValue const");
    EXPECT_EQ(zNameOf(oSamePlain), "zCValue");
    EXPECT_TRUE(oPlain.IsSameType(oSamePlain));
    EXPECT_TRUE(oPlain.IsKindOf(oSamePlain));
    EXPECT_FALSE(oPlain.IsSameType(oOtherPlain));
    EXPECT_FALSE(oPlain.IsKindOf(oValue));

    // The objects are the wrapped type's; the size record is not forwarded.
    unsigned char* pVal = static_cast<unsigned char*>(oPlain.CreateObject());
    ASSERT_NE(pVal, nullptr);
    EXPECT_EQ(pVal[7], 0x5A);
    oPlain.DeleteObject(pVal);
    zCExpectAssertions oExpect;
    EXPECT_EQ(oPlain.GetSizeAlign().m_stSize, 0u);
    EXPECT_TRUE(oExpect.Has("Null reference required"));
}

TEST(PointerMetaType, IsAnEightBytePointerPrefixedByTheUntypedPointersId)
{
    zCKindMetaClass oPointee(1941868);
    oPointee.SetName(zCTStrLiteral<char>("zISerializable"));
    const zCPointerMetaType oPointer(oPointee);
    const zCPointerMetaType oConstPointer(oPointee, true);

    EXPECT_EQ(oPointer.GetItemType(), zUInt(zIMetaItem::PointerType));
    EXPECT_EQ(oPointer.GetId(), c_uPointerMetaTypeId);
    zCMetaTypeFullId oExpected;
    oExpected.Append(13, false);
    oExpected.Append(1941868, false);
    EXPECT_EQ(FullIdOf(oPointer), oExpected);
    EXPECT_TRUE(FullIdOf(oConstPointer).GetFlag(0));
    EXPECT_EQ(zNameOf(oConstPointer), "zISerializable const*");

    EXPECT_EQ(oPointer.GetSizeAlign().m_stSize, 8u);
    EXPECT_EQ(oPointer.GetSizeAlign().m_stAlign, 8u);
    void** ppVal = static_cast<void**>(oPointer.AllocateObject());
    *ppVal = &oPointee;
    oPointer.DefaultConstructObject(ppVal);
    EXPECT_EQ(*ppVal, nullptr);
    void* pSource = &oPointee;
    oPointer.CopyConstructObject(ppVal, &pSource);
    EXPECT_EQ(*ppVal, &oPointee);
    oPointer.DeleteObject(ppVal);

    EXPECT_EQ(&oPointer.GetDefaultAspect(), &zGetMetaClass<void*>().GetDefaultAspect());
}

TEST(PointerMetaType, BuildsItsNamesOnceFromThePointee)
{
    zCKindMetaClass oPointee(4200010);
    oPointee.SetName(zCTStrLiteral<char>("zCThing"));
    oPointee.SetLabel(zCTStrLiteral<char>("Thing"));
    zCPointerMetaType oPointer(oPointee, true);
    EXPECT_EQ(zToStd(oPointer.GetName()), "zCPointerMetaType");
    oPointer.BuildNames();
    EXPECT_EQ(zToStd(oPointer.GetName()), "zCThing const*");
    EXPECT_EQ(zToStd(oPointer.GetLabel()), "Pointer to constant Thing");
    oPointee.SetName(zCTStrLiteral<char>("zCRenamed"));
    oPointer.BuildNames();
    EXPECT_EQ(zToStd(oPointer.GetName()), "zCThing const*");
    oPointer.ClearNames();
    EXPECT_TRUE(oPointer.GetName().IsEmpty());
}

TEST(PointerMetaType, KindAndSameTypeFollowThePointees)
{
    zCKindMetaClass oBase(4200020);
    zCKindMetaClass oDerived(4200021);
    oDerived.SetSuperClass(oBase);
    const zCPointerMetaType oToBase(oBase);
    const zCPointerMetaType oToDerived(oDerived);
    const zCPointerMetaType oToConstDerived(oDerived, true);
    const zCPointerMetaType oOtherToDerived(oDerived);
    const zCPointerMetaType oToVoid(zGetMetaClass<void>());
    const zCReferenceMetaType oReference(oDerived);

    EXPECT_TRUE(oToDerived.IsKindOf(oToBase));
    EXPECT_FALSE(oToBase.IsKindOf(oToDerived));
    EXPECT_TRUE(oToDerived.IsKindOf(oToVoid));
    EXPECT_TRUE(oToBase.IsKindOf(zGetMetaClass<void*>()));
    EXPECT_FALSE(oToDerived.IsKindOf(oDerived));
    EXPECT_FALSE(oToDerived.IsKindOf(oReference));
    EXPECT_TRUE(oToDerived.IsSameType(oOtherToDerived));
    EXPECT_FALSE(oToDerived.IsSameType(oToConstDerived));
    EXPECT_FALSE(oToDerived.IsSameType(oToBase));
}

TEST(ReferenceMetaType, IsAlwaysConstAndPrefixedByTheReferenceMarker)
{
    zCKindMetaClass oBase(4200030);
    oBase.SetName(zCTStrLiteral<char>("zCBase"));
    zCKindMetaClass oDerived(4200031);
    oDerived.SetSuperClass(oBase);
    const zCReferenceMetaType oToBase(oBase);
    const zCReferenceMetaType oToDerived(oDerived);
    const zCPointerMetaType oPointer(oDerived);

    EXPECT_TRUE(oToBase.IsConst());
    EXPECT_EQ(oToBase.GetItemType(), zUInt(zIMetaItem::ReferenceType));
    const zCMetaTypeFullId oFullId = FullIdOf(oToBase);
    EXPECT_EQ(oFullId.GetLength(), 2u);
    EXPECT_EQ(oFullId.GetValue(0), 20u);
    EXPECT_TRUE(oFullId.GetFlag(0));
    EXPECT_EQ(oFullId.GetValue(1), 4200030u);
    EXPECT_EQ(zNameOf(oToBase), "zCBase&");
    EXPECT_TRUE(oToDerived.IsKindOf(oToBase));
    EXPECT_FALSE(oToDerived.IsSameType(oToBase));
    EXPECT_FALSE(oToDerived.IsKindOf(oPointer));

    void* pSlot = &oBase;
    EXPECT_TRUE(oToBase.DefaultConstructObject(&pSlot));
    EXPECT_EQ(pSlot, nullptr);
    EXPECT_FALSE(oToBase.DefaultConstructObject(nullptr));
}
