// Script values: the methods data calls on them, found by id in their class's
// record, and the two's complement of their integer arithmetic.

#include "Game/zCCounterGo.h"
#include "Game/zIScriptValueGo.h"
#include "Reflection/zCMetaClassLister.h"
#include "Reflection/zCVariant.h"
#include "Reflection/zIMetaMethod.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// Calls the method of that id on the object with the arguments given.
template <class... t_Args>
zCVariant _Call(zCGameObject& a_rGo, zUInt32 a_uId, t_Args... a_tArgs)
{
    const zIMetaMethod* pMethod = a_rGo.GetMetaClass().FindMethod(a_uId);
    zCVariant oResult;
    EXPECT_NE(pMethod, nullptr) << a_uId;
    if (pMethod == nullptr)
        return oResult;
    zCTVector<zCVariant> vArgs;
    (vArgs.Add().SetCopy(a_tArgs), ...);
    pMethod->Invoke(&a_rGo, vArgs, &oResult);
    return oResult;
}

constexpr zInt32 c_iMin = std::numeric_limits<zInt32>::min();
constexpr zInt32 c_iMax = std::numeric_limits<zInt32>::max();
} // namespace

TEST(ScriptValues, ClassesAreImmaterialScriptValuesWithTheirLabels)
{
    const zIMetaClass& rBase = zGetMetaClass<zIScriptValueGO>();
    EXPECT_EQ(zCMetaClassLister::GrabInstance().TryFindMetaClass(0x2A15451), &rBase);
    EXPECT_EQ(&zGetMetaClass<zCTScalarScriptValueGO<zInt32>>(), &rBase);
    struct zSCase
    {
        const zIMetaClass& m_rClass;
        zUInt32 m_uId;
        const char* m_szLabel;
    };
    for (const zSCase& rCase : {zSCase{zGetMetaClass<zCIntScriptValueGO>(), 5488625, "Integer script value"},
                                zSCase{zGetMetaClass<zCCounterGo>(), 0x8142728, "Counter"},
                                zSCase{zGetMetaClass<zCBoolScriptValueGO>(), 5488624, "Boolean script value"}})
    {
        EXPECT_EQ(zCMetaClassLister::GrabInstance().TryFindMetaClass(rCase.m_uId), &rCase.m_rClass);
        EXPECT_EQ(rCase.m_rClass.GetSuperClass(), &rBase) << rCase.m_szLabel;
        EXPECT_STREQ(rCase.m_rClass.GetLabel().GetBuffer(), rCase.m_szLabel);
    }
    zCIntScriptValueGO oValue;
    EXPECT_FALSE(oValue.IsVisible());
}

TEST(ScriptValues, IntegersStepWrapAndNegateInTwosComplement)
{
    struct zSCase
    {
        zInt32 m_iStart;
        zUInt32 m_uMethod;
        zInt32 m_iAmount;
        zInt32 m_iExpected;
    };
    // Increment 44108817, decrement 44108818 on the integer value.
    const zSCase c_aCases[] = {
        {5, 44108817, 3, 8},           {5, 44108818, 3, 2},           {5, 44108818, -3, 8},
        {c_iMax, 44108817, 1, c_iMin}, {c_iMin, 44108818, 1, c_iMax}, {0, 44108818, c_iMin, c_iMin},
    };
    for (const zSCase& rCase : c_aCases)
    {
        zCIntScriptValueGO oValue;
        oValue.SetCurrent(rCase.m_iStart);
        _Call(oValue, rCase.m_uMethod, rCase.m_iAmount);
        EXPECT_EQ(oValue.GetCurrent(), rCase.m_iExpected) << rCase.m_iStart << " " << rCase.m_iAmount;
    }

    for (const zInt32 iStart : {0, 17, -42, c_iMax, c_iMin})
    {
        zCIntScriptValueGO oValue;
        oValue.SetCurrent(iStart);
        _Call(oValue, 44108821);
        EXPECT_EQ(oValue.GetCurrent(), iStart == c_iMin ? c_iMin : -iStart);
        _Call(oValue, 44108821);
        EXPECT_EQ(oValue.GetCurrent(), iStart);
    }

    // The counter has the same steps under ids of its own, and no negation.
    zCCounterGo oCounter;
    _Call(oCounter, 135538479, zInt32(4));
    _Call(oCounter, 135538480, zInt32(-2));
    EXPECT_EQ(oCounter.GetCurrent(), 6);
    EXPECT_EQ(oCounter.GetMetaClass().FindMethod(44108821), nullptr);
    EXPECT_EQ(oCounter.GetMetaClass().FindMethod(44108817), nullptr);
}

TEST(ScriptValues, ABooleanResetsToItsInitialValue)
{
    zCBoolScriptValueGO oValue;
    oValue.SetInitial(true);
    oValue.SetCurrent(false);
    EXPECT_FALSE(_Call(oValue, 44108715).GetValue<bool>());
    _Call(oValue, 44108711);
    EXPECT_TRUE(oValue.GetCurrent());
    EXPECT_TRUE(_Call(oValue, 44108715).GetValue<bool>());
}
