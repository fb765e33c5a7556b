// Game variables: the delay's clock rules, the values kept and stored, the
// clamped steps of the unsigned kind, and what reflection builds of them.

#include "Basis/zIGameVar.h"
#include "Files/zCMemoryTextStream.h"
#include "Reflection/zIMetaProperty.h"
#include "Serialization/zSerializationTestRoundTrip.h"
#include "Support/zTestAssert.h"
#include "Support/zTestErrors.h"
#include "Support/zTestLogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
// A delay of 2 s started at 10.
class zCStartedDelay : public zCDelayGameVar
{
public:
    zCStartedDelay() : zCDelayGameVar(2.0f) { Start(10.0f); }
};

std::string _DelayText(const char* a_szDuration)
{
    return std::string("//ZPROJECT zCTextSaver\n//V1.15\n//FLAGS=0\n*Classes=3\n*Class0=zISerializable[1941868](1.0)\n"
                       "*Class1=zIGameVar[45512958](1.0)<[1941868]\n*Class2=zCDelayGameVar[45512978](1.0)<[45512958]\n"
                       "*Objects=0\nObject=C2\n{\nf|=") +
           a_szDuration + "\n}\n";
}
} // namespace

TEST(DelayGameVar, RunsAgainstTheCallersClock)
{
    zCDelayGameVar oIdle(2.0f);
    EXPECT_TRUE(oIdle.IsElapsed(0.0f));
    EXPECT_FALSE(oIdle.IsRunning(0.0f));
    EXPECT_EQ(oIdle.GetRemainingTime(0.0f), 0.0f);

    zCStartedDelay oDelay;
    EXPECT_TRUE(oDelay.IsRunning(11.5f));
    EXPECT_FALSE(oDelay.IsElapsed(11.5f));
    EXPECT_EQ(oDelay.GetRemainingTime(11.5f), 0.5f);
    EXPECT_TRUE(oDelay.IsElapsed(12.0f));
    EXPECT_FALSE(oDelay.IsRunning(12.0f));
    oDelay.Stop();
    EXPECT_TRUE(oDelay.IsElapsed(-1.0e30f));
}

TEST(DelayGameVar, RestartsExtendsAndResets)
{
    zCStartedDelay oDelay;
    oDelay.StartIfElapsed(11.0f);
    EXPECT_EQ(oDelay.GetEndTime(), 12.0f);
    oDelay.StartIfElapsed(12.0f);
    EXPECT_EQ(oDelay.GetEndTime(), 14.0f);

    zCStartedDelay oExtended;
    oExtended.Extend(11.0f, 1.0f);
    EXPECT_EQ(oExtended.GetEndTime(), 13.0f);
    EXPECT_EQ(oExtended.GetValue(), 3.0f);
    oExtended.Extend(13.0f, 1.0f);
    EXPECT_EQ(oExtended.GetEndTime(), 13.0f);
    EXPECT_EQ(oExtended.GetValue(), 3.0f);
    oExtended.Start(20.0f);
    EXPECT_EQ(oExtended.GetEndTime(), 23.0f);

    oExtended.ResetToInitialValue();
    EXPECT_EQ(oExtended.GetValue(), 2.0f);
    EXPECT_FALSE(oExtended.IsRunning(20.0f));
}

TEST(DelayGameVar, ANegativeDurationFailsItsAssertion)
{
    zCExpectAssertions oExpect;
    zCDelayGameVar oDelay(-1.0f);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "a_fInit >= 0.0f");
    EXPECT_EQ(oExpect[0].Operand("a_fInit"), "-1");
}

TEST(GameVar, OnlyTheInitialValueIsStored)
{
    zCDelayGameVar oDelay(2.0f);
    oDelay.SetValue(7.0f);
    oDelay.Start(1.0f);
    _zExpectSavedTextParts(oDelay, {"Object=C2\n{\nf|=2\n}"});
    _zRoundTripBothFormats(oDelay,
                           [](zCDelayGameVar& a_rLoaded)
                           {
                               EXPECT_EQ(a_rLoaded.GetInitialValue(), 2.0f);
                               // The constructor's value until the reset.
                               EXPECT_EQ(a_rLoaded.GetValue(), 1.0f);
                               EXPECT_FALSE(a_rLoaded.IsRunning(1.0f));
                               a_rLoaded.ResetToInitialValue();
                               EXPECT_EQ(a_rLoaded.GetValue(), 2.0f);
                           });
    zCUIntGameVar oCount(5);
    oCount.SetValue(9);
    _zRoundTripBothFormats(oCount,
                           [](const zCUIntGameVar& a_rLoaded)
                           {
                               EXPECT_EQ(a_rLoaded.GetInitialValue(), 5u);
                               EXPECT_EQ(a_rLoaded.GetValue(), 0u);
                           });
}

// Outside data: a duration that is negative or not a number is taken as 0 with
// a warning, so that the delay elapses.
TEST(DelayGameVar, ALoadedDurationBelowZeroOrNotANumberBecomesZero)
{
    for (const char* szDuration : {"-3", "nan", "-0.5"})
    {
        SCOPED_TRACE(szDuration);
        zCDelayGameVar oDelay(5.0f);
        zCMemoryTextStream oStream;
        oStream.m_sBuffer = zCTString<char>(_DelayText(szDuration).c_str());
        zCTestLogCapture oLog;
        ASSERT_TRUE(zISerializable::LoadContentFromTextStream(oDelay, oStream).IsSuccess()) << zTakeErrorText();
        EXPECT_EQ(oDelay.GetInitialValue(), 0.0f);
        ASSERT_EQ(oLog.Count("Delay loaded with the duration"), 1u);
        EXPECT_EQ(oLog.m_vRecords[0].m_eLevel, zSLogLevel::Warn);
        oDelay.ResetToInitialValue();
        oDelay.Start(4.0f);
        EXPECT_TRUE(oDelay.IsElapsed(4.0f));
    }
}

TEST(UIntGameVar, StepsStopAtTheirBounds)
{
    zCUIntGameVar oCount(10);
    oCount.Increase(5, 12);
    EXPECT_EQ(oCount.GetValue(), 12u);
    oCount.Increase(1, 12);
    EXPECT_EQ(oCount.GetValue(), 12u);
    oCount.Decrease(3, 2);
    EXPECT_EQ(oCount.GetValue(), 9u);
    oCount.Decrease(100, 2);
    EXPECT_EQ(oCount.GetValue(), 2u);
    oCount.SetValue(0xFFFFFFF0u);
    oCount.Increase(0x20, 0xFFFFFFFFu);
    EXPECT_EQ(oCount.GetValue(), 0xFFFFFFFFu);
}

// Reflection builds the kinds with their defaults, a bare variable too, and
// copies none; the delay's duration is a property with a minimum of 0.
TEST(GameVar, ReflectionBuildsButNeverCopiesVariables)
{
    zCDelayGameVar* pDelay = zGetMetaClass<zCDelayGameVar>().CreateObjectPtrT<zCDelayGameVar>();
    ASSERT_NE(pDelay, nullptr);
    EXPECT_EQ(pDelay->GetInitialValue(), 1.0f);
    EXPECT_EQ(pDelay->GetValue(), 1.0f);
    zCFloatGameVar* pFloat = zGetMetaClass<zCFloatGameVar>().CreateObjectPtrT<zCFloatGameVar>();
    ASSERT_NE(pFloat, nullptr);
    EXPECT_EQ(pFloat->GetInitialValue(), 0.0f);
    zIGameVar* pBare = zGetMetaClass<zIGameVar>().CreateObjectPtrT<zIGameVar>();
    ASSERT_NE(pBare, nullptr);
    EXPECT_EQ(pBare->GetOwner(), nullptr);
    pBare->ResetToInitialValue();

    EXPECT_EQ(zGetMetaClass<zCDelayGameVar>().CreateObjectCopyPtrT<zCDelayGameVar>(*pDelay), nullptr);
    EXPECT_NE(zTakeErrorText().find("Cannot copy an object of the class zCDelayGameVar"), std::string::npos);

    const zIMetaProperty* pProperty = zGetMetaClass<zCDelayGameVar>().FindProperty(44513959, false);
    ASSERT_NE(pProperty, nullptr);
    EXPECT_EQ(std::string(pProperty->GetName().GetBuffer()), "GetInitialValue/SetInitialValue");
    delete pDelay;
    delete pFloat;
    delete pBare;
}
