#include "Kernel/zCTCall0.h"
#include "Kernel/zCTCall1.h"
#include "Kernel/zCTCall2.h"
#include "Kernel/zCTCall3.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

namespace
{
// Polymorphic too, so that it is laid out first.
struct zSPadding
{
    virtual ~zSPadding() = default;
    char m_acBytes[24] = {};
};

struct zCShape
{
    virtual ~zCShape() = default;
    virtual int GetCorners(int a_iScale) const { return a_iScale * 0; }
    int GetArea(int a_iScale) const { return a_iScale * 10; }
};

// The shape is a second base, so that its address differs from the object's.
struct zCSquare : zSPadding, zCShape
{
    int GetCorners(int a_iScale) const override { return a_iScale * 4; }
    int GetSide(int a_iScale) const { return a_iScale * m_iSide; }
    int& GrabSide() { return m_iSide; }
    void AddTo(int& a_riTotal, int a_iValue) { a_riTotal += a_iValue * m_iSide; }

    int m_iSide = 3;
};

struct zSWalk
{
    enum EType
    {
        Continue,
        SkipChildren,
        Stop,
    };
};

int Twice(int a_iValue)
{
    return 2 * a_iValue;
}

int Thrice(int a_iValue)
{
    return 3 * a_iValue;
}

int Sum(int a_iA, int a_iB, int a_iC)
{
    return a_iA + a_iB + a_iC;
}

zSWalk::EType Stop(int)
{
    return zSWalk::Stop;
}

using zCIntCall = zCTCall1<int, int>;
} // namespace

TEST(Callable, EmptyCallableIsReportedAndNotCalled)
{
    const zCIntCall oEmpty;
    EXPECT_TRUE(oEmpty.IsNull());
    EXPECT_FALSE(oEmpty.IsNotNull());
    EXPECT_TRUE(oEmpty == zCIntCall::FromFunction(nullptr));
    EXPECT_TRUE(oEmpty == zCIntCall::GetEmpty());

    zCExpectAssertions oExpect;
    EXPECT_EQ(oEmpty.Call(5), 0);
    EXPECT_FALSE(zCTCall0<zCStatus>().Call().IsSuccess()); // nothing done is not a success
    zCTCall2<int, int, void>().Call(1, 2);
    ASSERT_EQ(oExpect.Count(), 3u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_oImpl.empty() == false");
    EXPECT_EQ(oExpect[0].m_sFile, "Src/Common/Kernel/zCTCallBase.h");

    // An object word alone is not empty, but a null stub is never called.
    zCIntCall oHalf;
    oHalf.m_oImpl.m_pInstance = &oHalf;
    EXPECT_TRUE(oHalf.IsNotNull());
    EXPECT_EQ(oHalf.Call(5), 0);
    EXPECT_EQ(oExpect.Count(), 3u);
}

TEST(Callable, IdentityIsTheTwoWords)
{
    zCSquare oSquareA, oSquareB;
    const zCIntCall oSideA = zCIntCall::FromMethod<&zCSquare::GetSide>(oSquareA);
    EXPECT_TRUE(oSideA == zCIntCall::FromMethod<&zCSquare::GetSide>(oSquareA));
    EXPECT_FALSE(oSideA == zCIntCall::FromMethod<&zCSquare::GetSide>(oSquareB));
    EXPECT_TRUE(oSideA != zCIntCall::FromMethod<&zCSquare::GetCorners>(oSquareA));

    EXPECT_TRUE(zCIntCall::FromFunction(&Twice) == zCIntCall::FromFunction(&Twice));
    EXPECT_TRUE(zCIntCall::FromFunction(&Twice) != zCIntCall::FromFunction(&Thrice));

    // A member declared by a base binds the base's view of the object, however
    // the object is reached.
    const zCShape& rShape = oSquareA;
    const zCIntCall oThroughSquare = zCIntCall::FromMethod<&zCSquare::GetArea>(oSquareA);
    EXPECT_EQ(oThroughSquare.m_oImpl.m_pInstance, static_cast<const void*>(&rShape));
    EXPECT_NE(oThroughSquare.m_oImpl.m_pInstance, static_cast<const void*>(&oSquareA));
    EXPECT_TRUE(oThroughSquare == zCIntCall::FromMethod<&zCShape::GetArea>(rShape));
    EXPECT_EQ(oThroughSquare.Call(2), 20);
}

TEST(Callable, CallsReachTheirTarget)
{
    zCSquare oSquare;
    const zCShape& rShape = oSquare;
    // Virtual: the override of the object's dynamic type runs.
    EXPECT_EQ(zCIntCall::FromMethod<&zCShape::GetCorners>(rShape).Call(2), 8);
    EXPECT_EQ(zCIntCall::FromFunction(&Twice).Call(21), 42);
    EXPECT_EQ((zCTCall3<int, int, int, int>::FromFunction(&Sum).Call(1, 2, 3)), 6);

    // References stay references, both ways.
    int iTotal = 1;
    zCTCall2<int&, int, void>::FromMethod<&zCSquare::AddTo>(oSquare).Call(iTotal, 2);
    EXPECT_EQ(iTotal, 7);
    zCTCall0<int&>::FromMethod<&zCSquare::GrabSide>(oSquare).Call() = 10;
    EXPECT_EQ(oSquare.m_iSide, 10);

    // Results are handed back as they are.
    EXPECT_EQ((zCTCall1<int, zSWalk::EType>::FromFunction(&Stop).Call(0)), zSWalk::Stop);

    // An object with a call operator; only its address is kept.
    int iCalls = 0;
    auto oCounter = [&iCalls](int a_iValue) { return iCalls += a_iValue; };
    const zCIntCall oCount = zCIntCall::FromFunctor(oCounter);
    oCount.Call(2);
    EXPECT_EQ(oCount.Call(3), 5);
}
