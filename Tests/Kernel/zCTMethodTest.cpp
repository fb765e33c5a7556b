#include "Kernel/zCTMethod.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

namespace
{
struct zSPoint
{
    float m_fX = 0.0f;
};

class zCBase
{
public:
    virtual ~zCBase() = default;
    virtual int Kind() const { return 1; }
};

class zCObject : public zCBase
{
public:
    int Kind() const override { return 2; }

    void Reset() { ++m_iResets; }
    void SetX(float a_fX) { m_oPoint.m_fX = a_fX; }
    const zSPoint& GetPoint() const { return m_oPoint; }
    bool Move(const zSPoint& a_rBy, int a_iTimes)
    {
        m_oPoint.m_fX += a_rBy.m_fX * float(a_iTimes);
        return a_iTimes > 0;
    }
    int Sum(int a_iA, int a_iB, const char* a_szName) const { return a_iA + a_iB + (a_szName[0] == 'x' ? 100 : 0); }

    int m_iResets = 0;
    zSPoint m_oPoint;
};
} // namespace

TEST(Method, VoidMethodsYieldTheNullClassThroughANonNullSlot)
{
    const zCTMethod<zCObject, void> oReset(&zCObject::Reset);
    EXPECT_FALSE(oReset.IsNull());
    EXPECT_EQ(oReset.GetArgsCount(), 0u);
    zCObject oObject;
    zCNullClass oResult;
    oReset.Invoke(oObject, &oResult, zCTArgsList<>()); // a list of four nulls serves a method without arguments
    oReset.Call(oObject, zCTArgsList<>());
    EXPECT_EQ(oObject.m_iResets, 2);

    zCExpectAssertions oExpect;
    oReset.Invoke(oObject, nullptr, zCTArgsList<>());
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_ptReturn != NULL");
    EXPECT_EQ(oExpect[0].m_sExpanded, "a_ptReturn != 0");
    EXPECT_EQ(oObject.m_iResets, 2);

    const zCTMethod<zCObject, void> oNull;
    EXPECT_TRUE(oNull.IsNull());
    oExpect.Clear();
    oNull.Call(oObject, zCTArgsList<>());
    EXPECT_TRUE(oExpect.Has("a_pfMethod != NULL"));
}

TEST(Method, ReferenceResultsPointAtTheObjectsMember)
{
    const zCTMethod<const zCObject, const zSPoint&> oGetter(&zCObject::GetPoint);
    zCObject oObject;
    zCTReferableRef<const zSPoint> oRef;
    oGetter.Invoke(oObject, &oRef, zCTArgsList<>());
    ASSERT_EQ(oRef.m_ptRef, &oObject.m_oPoint);

    float fX = 3.5f;
    const zCTMethod<zCObject, void, float> oSetter(&zCObject::SetX);
    EXPECT_EQ(oSetter.GetArgsCount(), 1u);
    oSetter.Call(oObject, zCTArgsList<float>(fX));
    EXPECT_EQ(oRef.Get().m_fX, 3.5f); // read later, it sees the current value
}

TEST(Method, VirtualMembersRunTheOverride)
{
    const zCTMethod<const zCBase, int> oKind(&zCBase::Kind);
    zCObject oObject;
    zCBase oBase;
    EXPECT_EQ(oKind.Call(oObject, zCTArgsList<>()), 2);
    EXPECT_EQ(oKind.Call(oBase, zCTArgsList<>()), 1);
}

TEST(Method, ArgumentsArePassedByAddressAndEachUsedSlotIsTested)
{
    zCObject oObject;
    const zCTMethod<zCObject, bool, const zSPoint&, int> oMove(&zCObject::Move);
    EXPECT_EQ(oMove.GetArgsCount(), 2u);
    const zSPoint oBy{2.0f};
    int iTimes = 3;
    bool bResult = false;
    oMove.Invoke(oObject, &bResult, zCTArgsList<const zSPoint&, int>(oBy, iTimes));
    EXPECT_TRUE(bResult);
    EXPECT_EQ(oObject.m_oPoint.m_fX, 6.0f);

    const zCTMethod<const zCObject, int, int, int, const char*> oSum(&zCObject::Sum);
    int iA = 1;
    int iB = 2;
    const char* szName = "x";
    EXPECT_EQ(oSum.Call(oObject, zCTArgsList<int, int, const char*>(iA, iB, szName)), 103);

    // The first slot passes, the second fails, and the call is not made.
    zCTArgsList<const zSPoint&, int> oArgs(oBy, iTimes);
    oArgs.m_pArg2 = nullptr;
    zCExpectAssertions oExpect;
    EXPECT_FALSE(oMove.Call(oObject, oArgs));
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_rArgs.m_pArg2 != NULL");
    EXPECT_EQ(oObject.m_oPoint.m_fX, 6.0f);
}
