#include "Kernel/zBitHelpers.h"
#include "Kernel/zCNativeUnion.h"
#include "Kernel/zCTInterval.h"
#include "Kernel/zCast.h"
#include "Kernel/zMathHelpers.h"
#include "Kernel/zNewDelete.h"
#include "Kernel/zNormalized.h"
#include "Kernel/zSwap.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <new>

TEST(KernelHelpers, BitsOfIntegers)
{
    EXPECT_TRUE(zGetBitT<zUInt8>(128, 7));
    EXPECT_FALSE(zGetBitT<zUInt8>(127, 7));
    zUInt64 u64Val = 0;
    zSetBitTrueT(u64Val, 63);
    zSetBitT(u64Val, 0, true);
    EXPECT_EQ(u64Val, 0x8000000000000001ull);
    zSetBitFalseT(u64Val, 63);
    EXPECT_EQ(u64Val, 1ull);
    const zUInt8 au8Bytes[] = {0x00, 0x04};
    EXPECT_TRUE(zGetBit(au8Bytes, 10));

    zCExpectAssertions oExpect;
    EXPECT_FALSE(zGetBitT<zUInt8>(0xFF, 8));
    zUInt16 u16Val = 0;
    zSetBitTrueT(u16Val, 16);
    EXPECT_EQ(u16Val, 0);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_uBitIndex < sizeof(t_Integer) * 8");
}

TEST(KernelHelpers, NormalizedConversions)
{
    EXPECT_EQ(zUnsignedNormalizedToUInt8(1.0f), 255);
    EXPECT_EQ(zUnsignedNormalizedToUInt8(0.999f), 254); // truncated
    EXPECT_EQ(zUnsignedNormalizedToUInt16(0.5f), 32767);
    EXPECT_EQ(zUnsignedNormalizedToUInt8Clamped(-3.0f), 0);
    EXPECT_EQ(zUnsignedNormalizedToUInt8Clamped(7.0f), 255);
    EXPECT_EQ(zInt8ToSignedNormalized(-128), -1.0f); // clamped from about -1.004
    EXPECT_EQ(zInt8ToSignedNormalized(127), 254.0f / 255.0f);
    EXPECT_EQ(zUInt8ToSignedNormalized(0), -1.0f);
    EXPECT_EQ(zUInt8ToSignedNormalized(255), 1.0f);
    EXPECT_EQ(zUInt8ToUnsignedNormalized(51), 0.2f);
    EXPECT_EQ(zInt16ToSignedNormalized(-32768), -1.0f);
    EXPECT_EQ(zInt16ToSignedNormalized(32767), 1.0f);
    EXPECT_EQ(zUInt16ToSignedNormalized(65535), 1.0f);
    EXPECT_EQ(zUInt16ToUnsignedNormalized(65535), 1.0f);
    EXPECT_EQ(zBoolToSignedNormalized(false), -1.0f);
    EXPECT_EQ(zUIntAsFloat(zFloatAsUInt(-2.5f)), -2.5f);
    EXPECT_EQ(zFloatAsUInt(1.0f), 0x3F800000u);

    zCExpectAssertions oExpect;
    EXPECT_EQ(zUnsignedNormalizedToUInt8(1.5f), 255);
    EXPECT_EQ(zUnsignedNormalizedToUInt8(std::nanf("")), 0);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "zIsClamped(0.0f, a_fValue, 1.0f)");
}

TEST(KernelHelpers, ScalarFunctions)
{
    EXPECT_EQ(zMath::IterativeAsymptote(0.0f, 10.0f, 1.0f), 5.0f);
    EXPECT_EQ(zMath::IterativeAsymptote(0.0f, 10.0f, 0.0f), 0.0f);
    EXPECT_EQ(zDeadZone0(0.1f, 0.1f), 0.0f);
    EXPECT_EQ(zDeadZone0(-0.2f, 0.1f), -0.2f);
    EXPECT_EQ(zClampAround0(-5.0f, 2.0f), -2.0f);
    EXPECT_EQ(zClampAround0(1.0f, 2.0f), 1.0f);
    EXPECT_EQ(zClamp(3, 0, 2), 2);
    EXPECT_EQ(zEaseInOutValue01(0.0f), 0.0f);
    EXPECT_NEAR(zEaseInOutValue01(0.5f), 0.5f, 1e-6f);
    EXPECT_EQ(zEaseInOutValue01(1.0f), 1.0f);
    EXPECT_EQ(zMath::WrapAngle(zCt::fPi), -zCt::fPi);
    EXPECT_EQ(zMath::WrapAngle(-zCt::fPi), -zCt::fPi);
    EXPECT_NEAR(zMath::WrapAngle(7.0f), 7.0f - zCt::f2Pi, 1e-6f);
    EXPECT_EQ(zAlignUp(13u, 8u), 16u);
    EXPECT_EQ(zAlignUp(16ull, 16ull), 16ull);

    // Ties return the second argument.
    const int iA = 4;
    const int iB = 4;
    EXPECT_EQ(&zMin(iA, iB), &iB);
    EXPECT_EQ(&zMax(iA, iB), &iB);
    EXPECT_EQ(zMin(3.0f, -1.0f, 2.0f), -1.0f);
    EXPECT_EQ(zMax(3.0f, -1.0f, 2.0f, 5.0f), 5.0f);
    EXPECT_EQ(zMin(zUInt8(9), zUInt8(4), zUInt8(7), zUInt8(5)), 4);
    zInt iMin = -1;
    zInt iMax = -1;
    zMinMaxIndex(2.0f, 1.0f, 1.0f, iMin, iMax);
    EXPECT_EQ(iMin, 1); // the lower index of a tie
    EXPECT_EQ(iMax, 0);

    struct zSRecord
    {
        int m_iA;
        float m_fB;
    } oRecord{3, 4.0f};
    EXPECT_EQ(zMemZeroT(oRecord).m_iA, 0);
    EXPECT_EQ(oRecord.m_fB, 0.0f);

    zCExpectAssertions oExpect;
    zMath::IterativeAsymptote(0.0f, 1.0f, -1.0f);
    zClampAround0(1.0f, -1.0f);
    zDeadZone0(1.0f, -1.0f);
    zEaseInOutValue01(1.5f);
    ASSERT_EQ(oExpect.Count(), 4u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_fPower >= 0.0f");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_fMax >= 0.0f");
    EXPECT_EQ(oExpect[2].m_sWritten, "a_fRadius >= 0.0f");
    EXPECT_EQ(oExpect[3].m_sWritten, "zIsClamped01(a_fVal)");
}

TEST(KernelHelpers, SwapsCheckPointersAndAlignment)
{
    alignas(8) zUInt8 au8A[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    alignas(8) zUInt8 au8B[9] = {11, 12, 13, 14, 15, 16, 17, 18, 19};
    zSwap64(au8A, au8B);
    EXPECT_EQ(au8A[7], 18);
    EXPECT_EQ(au8B[0], 1);
    zSwap32(au8A, au8A); // with itself: unchanged
    EXPECT_EQ(au8A[0], 11);
    zSwap8(&au8A[8], &au8B[8]);
    EXPECT_EQ(au8A[8], 19);

    zCExpectAssertions oExpect;
    zSwap32(au8A + 1, au8B);
    zSwap8(nullptr, au8B);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "zIsAligned(a_pVal1, 4)");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_pVal1 != NULL");
    EXPECT_EQ(au8B[0], 12); // the unaligned swap still happened
}

TEST(KernelHelpers, DeleteArrayDestroysInOrderThenFrees)
{
    static int s_aiOrder[3];
    static int s_iDestroyed;
    struct zSTracked
    {
        ~zSTracked() { s_aiOrder[s_iDestroyed++] = m_iId; }
        int m_iId;
    };
    s_iDestroyed = 0;
    zSTracked* aoObjects = static_cast<zSTracked*>(zCBasicAllocator::Allocate(3 * sizeof(zSTracked), 8));
    for (int iIndex = 0; iIndex < 3; ++iIndex)
        ::new (aoObjects + iIndex) zSTracked{iIndex};
    zDeleteArray(aoObjects, 3);
    EXPECT_EQ(s_iDestroyed, 3);
    EXPECT_EQ(s_aiOrder[0], 0);
    EXPECT_EQ(s_aiOrder[2], 2);

    zCExpectAssertions oExpect;
    zDeleteArray<float>(nullptr, 0);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_atObjects != NULL");
    EXPECT_EQ(oExpect[1].m_sWritten, "a_stCount > 0");
}

TEST(KernelHelpers, IntervalNativeUnionAndChildCastReport)
{
    zCTInterval<float> oInterval;
    oInterval.SetMinAndMax(1.0f, 1.0f); // equal ends are accepted
    zCExpectAssertions oExpect;
    oInterval.SetMinAndMax(2.0f, 1.0f);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_tMin <= a_tMax");

    zCNativeUnion oSource;
    oSource.m_fValue = 2.5f;
    oSource.m_eType = zUNativeUnion::Float;
    zCNativeUnion oCopy;
    oCopy = oSource;
    EXPECT_EQ(oCopy.m_fValue, 2.5f);
    EXPECT_EQ(oCopy.m_eType, zUNativeUnion::Float);
    oSource.m_eType = zUNativeUnion::_Count;
    oSource.m_i32Value = 9;
    oExpect.Clear();
    oCopy = oSource;
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_rVal.m_eType < zUNativeUnion::_Count");
    EXPECT_EQ(oCopy.m_fValue, 2.5f); // not copied

    oExpect.Clear();
    int iValue = 0;
    _zSTChildCastDynamicCheck_Assert(&iValue, "pChild", "zCChild", "zCParent");
    EXPECT_EQ(oExpect.Count(), 0u);
    _zSTChildCastDynamicCheck_Assert(nullptr, "pChild", "zCChild", "zCParent");
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "a_pVal != 0");
    EXPECT_EQ(oExpect[0].Operand("a_szValName"), "pChild");
    EXPECT_EQ(oExpect[0].Operand("a_szChildName"), "zCChild");
    EXPECT_EQ(oExpect[0].Operand("a_szParentName"), "zCParent");
}
