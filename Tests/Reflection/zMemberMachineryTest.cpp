// Method invocation, typed variant reads, accessor properties, attributes and
// their constraints, and the attribute objects themselves, on a small timer class
// reached through the registry.

#include "Kernel/zCNullClass.h"
#include "Math/zCUInt2.h"
#include "Math/zCVec3.h"
#include "Reflection/zCTMetaAttribute.h"
#include "Reflection/zIMetaMethod.h"
#include "Reflection/zMathMetaClasses.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Support/zTestAssert.h"
#include "Support/zTestLogCapture.h"
#include "zReflectionTestUtils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

// A value that counts its live copies, to see a variant free what it owned.
class zSTestTracked
{
    zMETA_VALUE_CLASS(zSTestTracked, zCNullClass, 4401300) public : zSTestTracked() { ++ms_iLive; }
    zSTestTracked(const zSTestTracked&) { ++ms_iLive; }
    ~zSTestTracked() { --ms_iLive; }
    zSTestTracked& operator=(const zSTestTracked&) = default;
    static inline int ms_iLive = 0;
};

// A shape handed out by reference as its base: the copy keeps the disc's class.
class zCTestTimerShape
{
    zMETA_CLASS(zCTestTimerShape, zCNullClass, 4401301) public : virtual ~zCTestTimerShape() = default;
    float m_fSize = 1.0f;
};
class zCTestTimerDisc : public zCTestTimerShape
{
    zMETA_CLASS(zCTestTimerDisc, zCTestTimerShape, 4401302) public : float m_fRadius = 2.0f;
};

class zCTestTimer
{
    zMETA_CLASS(zCTestTimer, zCNullClass, 4401303) public : virtual ~zCTestTimer() = default;
    static void StaticConstructor(zCMetaClass& a_rMetaClass);

    bool Sc_IsRunning() const { return m_bRunning; }
    void Sc_Begin()
    {
        m_bRunning = true;
        ++m_iBegins;
    }
    void Sc_AddDelay(float a_fSeconds) { m_fDelay += a_fSeconds; }
    int Sc_Tick() { return ++m_iTicks; }
    const zCTString<char>& Sc_GetName() const { return m_sName; }

    float GetSpeed() const { return m_fSpeed; }
    void SetSpeed(float a_fSpeed)
    {
        m_fSpeed = a_fSpeed;
        m_vfSpeedsSet.push_back(a_fSpeed);
    }
    unsigned int GetSpawnPerFrame() const { return m_uSpawnPerFrame; }
    void SetSpawnPerFrame(unsigned int a_uCount) { m_uSpawnPerFrame = a_uCount; }
    zCTString<char> GetLabel() const { return m_sName; }
    const zCTestTimerShape& GetShape() const { return m_oDisc; }
    void SetShape(const zCTestTimerShape& a_rShape) { m_oDisc.m_fSize = a_rShape.m_fSize; }
    zSTestTracked GetTracked() const { return zSTestTracked(); }

    bool m_bRunning = false;
    int m_iBegins = 0;
    float m_fDelay = 0.0f;
    int m_iTicks = 0;
    zCTString<char> m_sName = zCTString<char>("first");
    float m_fSpeed = 1.0f;
    std::vector<float> m_vfSpeedsSet;
    unsigned int m_uSpawnPerFrame = 150;
    zCTestTimerDisc m_oDisc;
    float m_fRate = 5.0f;
    int m_iMaxThenMin = 0;
    int m_iMinThenMax = 0;
};

enum : zUInt32
{
    c_uIsRunningId = 4401310,
    c_uBeginId,
    c_uAddDelayId,
    c_uTickId,
    c_uGetNameId,
    c_uSpeedId,
    c_uSpawnId,
    c_uLabelId,
    c_uShapeId,
    c_uTrackedId,
    c_uRateId,
    c_uMaxThenMinId,
    c_uMinThenMaxId,
};

void zCTestTimer::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_METHOD(c_uIsRunningId, Sc_IsRunning);
    zMETA_METHOD(c_uBeginId, Sc_Begin);
    zMETA_METHOD(c_uAddDelayId, Sc_AddDelay, "a_fSeconds");
    zMETA_METHOD(c_uTickId, Sc_Tick);
    zMETA_METHOD(c_uGetNameId, Sc_GetName);
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, c_uSpeedId, "GetSpeed/SetSpeed", nullptr, &zCTestTimer::GetSpeed,
                        &zCTestTimer::SetSpeed)
        .AddConstraint(zCTMinMetaConstraint<float>::Create(0.0f))
        .AddConstraint(zCTMaxMetaConstraint<float>::Create(100.0f));
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, c_uSpawnId, "GetSpawnPerFrame/SetSpawnPerFrame", nullptr,
                        &zCTestTimer::GetSpawnPerFrame, &zCTestTimer::SetSpawnPerFrame)
        .AddConstraint(zCTMinMetaConstraint<unsigned int>::Create(25))
        .AddConstraint(zCTMaxMetaConstraint<unsigned int>::Create(1000));
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, c_uLabelId, "GetLabel", nullptr, &zCTestTimer::GetLabel,
                        &zCNullClass::NullSetter);
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, c_uShapeId, "GetShape/SetShape", nullptr, &zCTestTimer::GetShape,
                        &zCTestTimer::SetShape);
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, c_uTrackedId, "GetTracked", nullptr, &zCTestTimer::GetTracked,
                        nullptr);
    zMETA_ATTRIBUTE(c_uRateId, m_fRate)
        .AddConstraint(zCTMinMetaConstraint<float>::Create(0.0f))
        .AddConstraint(zCTMaxMetaConstraint<float>::Create(100.0f));
    zMETA_ATTRIBUTE(c_uMaxThenMinId, m_iMaxThenMin)
        .AddConstraint(zCTMaxMetaConstraint<int>::Create(10))
        .AddConstraint(zCTMinMetaConstraint<int>::Create(20));
    zMETA_ATTRIBUTE(c_uMinThenMaxId, m_iMinThenMax)
        .AddConstraint(zCTMinMetaConstraint<int>::Create(20))
        .AddConstraint(zCTMaxMetaConstraint<int>::Create(10));
}

namespace
{
class MemberMachinery : public ::testing::Test
{
protected:
    const zIMetaClass& Class() const { return zGetMetaClass<zCTestTimer>(); }
    const zIMetaMethod& Method(zUInt32 a_uId) const
    {
        const zIMetaMethod* pMethod = Class().FindMethod(a_uId);
        EXPECT_NE(pMethod, nullptr) << a_uId;
        return *pMethod;
    }
    const zIMetaField& Field(zUInt32 a_uId) const { return *Class().FindField(a_uId, false); }

    zCTestTimer m_oTimer;
};

template <class T>
zCVariant Copy(const T& a_rtValue)
{
    zCVariant vValue;
    vValue.SetCopy(a_rtValue);
    return vValue;
}

std::string Text(const zCTString<char>& a_sText)
{
    return std::string(a_sText.GetBuffer(), a_sText.GetLength());
}
} // namespace

TEST_F(MemberMachinery, ArgumentCountsAreCheckedOnlyForMethodsThatTakeArguments)
{
    zCExpectAssertions oExpect;
    zCTVector<zCVariant> vvArgs;
    Method(c_uBeginId).Invoke(&m_oTimer, vvArgs, nullptr);
    vvArgs.AddCopy(Copy(1.0f));
    vvArgs.AddCopy(Copy(2));
    Method(c_uBeginId).Invoke(&m_oTimer, vvArgs, nullptr);
    EXPECT_EQ(m_oTimer.m_iBegins, 2);
    EXPECT_EQ(oExpect.Count(), 0u);

    Method(c_uAddDelayId).Invoke(&m_oTimer, zCTVector<zCVariant>(), nullptr);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "(a_rvArguments.GetLength()) >= (m_oMethod.GetArgsCount())");
    EXPECT_EQ(oExpect[0].m_sWritten, "a_rvArguments.GetLength() >= m_oMethod.GetArgsCount()");
    ASSERT_EQ(oExpect[0].m_vOperands.size(), 2u);
    EXPECT_EQ(oExpect[0].m_vOperands[0], (std::pair<std::string, std::string>("a_rvArguments.GetLength()", "0")));
    EXPECT_EQ(oExpect[0].m_vOperands[1], (std::pair<std::string, std::string>("m_oMethod.GetArgsCount()", "1")));
    EXPECT_EQ(m_oTimer.m_fDelay, 0.0f);

    // An argument without a value stops the call.
    oExpect.Clear();
    vvArgs.Clear();
    vvArgs.AddCopy(zCVariant());
    Method(c_uAddDelayId).Invoke(&m_oTimer, vvArgs, nullptr);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "a_rArgs.m_pArg1 != 0");
    EXPECT_EQ(m_oTimer.m_fDelay, 0.0f);
}

TEST_F(MemberMachinery, AnArgumentOfAnotherTypeIsRefusedWithAnErrorLineAndNoCall)
{
    zCTestLogCapture oLog;
    zCExpectAssertions oExpect;
    zCTVector<zCVariant> vvArgs;
    vvArgs.AddCopy(Copy(3u));
    Method(c_uAddDelayId).Invoke(&m_oTimer, vvArgs, nullptr);
    EXPECT_EQ(m_oTimer.m_fDelay, 0.0f);
    EXPECT_EQ(oExpect.Count(), 0u);
    EXPECT_EQ(oLog.Count("Argument 1 of Sc_AddDelay holds a"), 1u);

    vvArgs.Clear();
    vvArgs.AddCopy(Copy(0.5f));
    Method(c_uAddDelayId).Invoke(&m_oTimer, vvArgs, nullptr);
    EXPECT_EQ(m_oTimer.m_fDelay, 0.5f);
}

TEST_F(MemberMachinery, ResultsAreOwnedCopiesAndVoidLeavesTheReturnVariantAlone)
{
    // A bool result replaces, and frees, what the variant owned.
    zCVariant vResult = Copy(zSTestTracked());
    EXPECT_EQ(zSTestTracked::ms_iLive, 1);
    m_oTimer.m_bRunning = true;
    Method(c_uIsRunningId).Invoke(&m_oTimer, zCTVector<zCVariant>(), &vResult);
    EXPECT_EQ(zSTestTracked::ms_iLive, 0);
    ASSERT_TRUE(vResult.IsConstructed());
    EXPECT_TRUE(vResult.IsCopy());
    EXPECT_EQ(&vResult.GetType(), &zGetMetaType<bool>());
    EXPECT_TRUE(vResult.GetValue<bool>());

    // A void method touches nothing; its result item is the null class.
    void* pHeld = vResult.GetValuePtr();
    Method(c_uBeginId).Invoke(&m_oTimer, zCTVector<zCVariant>(), &vResult);
    EXPECT_EQ(vResult.GetValuePtr(), pHeld);
    EXPECT_EQ(&vResult.GetType(), &zGetMetaType<bool>());
    ASSERT_NE(Method(c_uBeginId).GetResult().GetType(), nullptr);
    EXPECT_EQ(Method(c_uBeginId).GetResult().GetType()->GetId(), 1u);

    // Without a return variant the call is made and its result dropped.
    Method(c_uTickId).Invoke(&m_oTimer, zCTVector<zCVariant>(), nullptr);
    EXPECT_EQ(m_oTimer.m_iTicks, 1);

    // A reference result is copied too: later changes do not show through it.
    Method(c_uGetNameId).Invoke(&m_oTimer, zCTVector<zCVariant>(), &vResult);
    EXPECT_TRUE(vResult.IsCopy());
    EXPECT_NE(vResult.GetValuePtr(), static_cast<void*>(&m_oTimer.m_sName));
    m_oTimer.m_sName = zCTString<char>("second");
    EXPECT_EQ(Text(vResult.GetValue<zCTString<char>>()), "first");

    EXPECT_TRUE(Method(c_uIsRunningId).IsConst());
    EXPECT_FALSE(Method(c_uBeginId).IsConst());
}

TEST_F(MemberMachinery, TypedReadsPassTheTypeAndItsKindsOnly)
{
    zCVariant vDisc;
    vDisc.SetRef(m_oTimer.m_oDisc);
    EXPECT_EQ(&vDisc.GetValue<zCTestTimerDisc>(), &m_oTimer.m_oDisc);
    EXPECT_EQ(&vDisc.GetValue<zCTestTimerShape>(), static_cast<const zCTestTimerShape*>(&m_oTimer.m_oDisc));

    zCExpectAssertions oExpect;
    zCVariant vShape;
    zCTestTimerShape oShape;
    vShape.SetRef(oShape);
    const zCTestTimerDisc& rRead = vShape.GrabValue<zCTestTimerDisc>();
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "m_pType->IsKindOf(rRequestedType)");
    ASSERT_EQ(oExpect[0].m_vOperands.size(), 2u);
    EXPECT_EQ(oExpect[0].m_vOperands[0].first, "*m_pType");
    EXPECT_NE(oExpect[0].m_vOperands[0].second.find("zCTestTimerShape"), std::string::npos);
    EXPECT_EQ(oExpect[0].m_vOperands[1].first, "rRequestedType");
    EXPECT_NE(oExpect[0].m_vOperands[1].second.find("zCTestTimerDisc"), std::string::npos);
    // The shape is never taken as a disc.
    EXPECT_NE(static_cast<const void*>(&rRead), static_cast<const void*>(&oShape));

    // A missing value is reported before any type is compared.
    oExpect.Clear();
    zCVariant vNoValue;
    vNoValue.Set(nullptr, &zGetMetaType<float>(), false);
    vNoValue.GetValue<int>();
    ASSERT_GE(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "m_pValue != 0");
    EXPECT_FALSE(oExpect.Has("m_pType->IsKindOf(rRequestedType)"));
    vNoValue.Set(nullptr, nullptr, false);
}

TEST_F(MemberMachinery, PropertyWritesAreConstrainedBeforeTheSetter)
{
    const struct
    {
        float m_fWritten;
        float m_fStored;
    } aSpeeds[] = {{150.0f, 100.0f}, {-3.0f, 0.0f}, {42.0f, 42.0f}};
    for (const auto& rCase : aSpeeds)
    {
        Field(c_uSpeedId).SetValue(&m_oTimer, Copy(rCase.m_fWritten));
        ASSERT_FALSE(m_oTimer.m_vfSpeedsSet.empty());
        EXPECT_EQ(m_oTimer.m_vfSpeedsSet.back(), rCase.m_fStored) << rCase.m_fWritten;
    }
    const unsigned int aauSpawns[][2] = {{10, 25}, {5000, 1000}, {300, 300}};
    for (const auto& rauCase : aauSpawns)
    {
        Field(c_uSpawnId).SetValue(&m_oTimer, Copy(rauCase[0]));
        EXPECT_EQ(m_oTimer.m_uSpawnPerFrame, rauCase[1]) << rauCase[0];
    }
    EXPECT_EQ(Text(static_cast<const zIMetaProperty&>(Field(c_uSpeedId)).GetSetterFunctionName()), "SetSpeed");

    // Nothing is converted: an unsigned value never reaches a float setter.
    zCExpectAssertions oExpect;
    const zUInt uCalls = zUInt(m_oTimer.m_vfSpeedsSet.size());
    Field(c_uSpeedId).SetValue(&m_oTimer, Copy(7u));
    EXPECT_TRUE(oExpect.Has("m_pType->IsKindOf(rRequestedType)"));
    EXPECT_EQ(m_oTimer.m_vfSpeedsSet.size(), uCalls);
}

TEST_F(MemberMachinery, GetterOnlyPropertiesRefuseWritesAndGetsAreIndependentCopies)
{
    const zIMetaField& rLabel = Field(c_uLabelId);
    EXPECT_FALSE(rLabel.CanSetValue());
    EXPECT_FALSE(Field(c_uTrackedId).CanSetValue());
    zCVariant vFirst;
    rLabel.GetValue(&m_oTimer, vFirst);
    m_oTimer.m_sName = zCTString<char>("renamed");
    zCVariant vSecond;
    rLabel.GetValue(&m_oTimer, vSecond);
    EXPECT_TRUE(vFirst.IsCopy());
    EXPECT_EQ(Text(vFirst.GetValue<zCTString<char>>()), "first");
    EXPECT_EQ(Text(vSecond.GetValue<zCTString<char>>()), "renamed");

    zCExpectAssertions oExpect;
    rLabel.SetValue(&m_oTimer, Copy(zCTString<char>("x")));
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "(*this).CanSetValue()");
    // Reached directly, the write checks and reads the value, then calls nothing.
    oExpect.Clear();
    rLabel._SetValue(&m_oTimer, Copy(zCTString<char>("x")), zIMetaField::mc_uInvalidIndex, 0);
    EXPECT_EQ(oExpect.Count(), 0u);
    EXPECT_EQ(Text(m_oTimer.m_sName), "renamed");
}

TEST_F(MemberMachinery, APropertyGetReplacesAnOwnedValueAndKeepsAReferredOne)
{
    const zIMetaField& rTracked = Field(c_uTrackedId);
    zCVariant vValue = Copy(zSTestTracked());
    rTracked.GetValue(&m_oTimer, vValue);
    EXPECT_EQ(zSTestTracked::ms_iLive, 1); // the old copy is gone, the new one held
    zSTestTracked oReferred;
    vValue.SetRef(oReferred);
    EXPECT_EQ(zSTestTracked::ms_iLive, 1);
    // The referred value is left alone; the variant then owns a new copy.
    rTracked.GetValue(&m_oTimer, vValue);
    EXPECT_EQ(zSTestTracked::ms_iLive, 2);
    EXPECT_NE(vValue.GetValuePtr(), static_cast<void*>(&oReferred));
    vValue.Clear();
    EXPECT_EQ(zSTestTracked::ms_iLive, 1);

    // A class value handed out by reference keeps its own class.
    zCVariant vShape;
    Field(c_uShapeId).GetValue(&m_oTimer, vShape);
    EXPECT_EQ(&vShape.GetType(), &zGetMetaType<zCTestTimerDisc>());
    EXPECT_EQ(vShape.GetValue<zCTestTimerDisc>().m_fRadius, 2.0f);
}

TEST(MetaPropertyConstruction, NullAccessorsAreReported)
{
    zCExpectAssertions oExpect;
    using zTGetter = float (zCTestTimer::*)() const;
    using zTSetter = void (zCTestTimer::*)(float);
    auto* pNoGetter = zCTMetaProperty<zCTestTimer, zTGetter, zTSetter>::Create(nullptr, &zCTestTimer::SetSpeed);
    auto* pNoSetter = zCTMetaProperty<zCTestTimer, zTGetter, zTSetter>::Create(&zCTestTimer::GetSpeed, nullptr);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "a_pfGetter != 0");
    EXPECT_EQ(oExpect[1].m_sExpanded, "a_pfSetter != 0");
    EXPECT_FALSE(pNoSetter->CanSetValue());
    delete pNoGetter;
    delete pNoSetter;
}

TEST_F(MemberMachinery, AnAttributeReadIsTheLiveMember)
{
    const zIMetaField& rRate = Field(c_uRateId);
    zCVariant vRate;
    rRate.GetValue(&m_oTimer, vRate);
    EXPECT_FALSE(vRate.IsCopy());
    m_oTimer.m_fRate = 8.0f;
    EXPECT_EQ(vRate.GetValue<float>(), 8.0f);
    vRate.Clear();
    EXPECT_EQ(m_oTimer.m_fRate, 8.0f);

    zCVariant vWhole;
    zCVariant vFirst;
    rRate.GetValue(&m_oTimer, vWhole, zIMetaField::mc_uInvalidIndex);
    rRate.GetValue(&m_oTimer, vFirst, 0);
    EXPECT_EQ(vWhole.GetValuePtr(), static_cast<void*>(&m_oTimer.m_fRate));
    EXPECT_EQ(vFirst.GetValuePtr(), vWhole.GetValuePtr());

    // A member of one value has no element 3: the member itself is addressed.
    zCExpectAssertions oExpect;
    zCVariant vThird;
    rRate.GetValue(&m_oTimer, vThird, 3);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].Operand("a_uFieldIndex"), "3");
    EXPECT_EQ(vThird.GetValuePtr(), static_cast<void*>(&m_oTimer.m_fRate));
}

TEST_F(MemberMachinery, AttributeConstraintsClampInTheOrderTheyWereAppended)
{
    const float aafRates[][2] = {
        {150.0f, 100.0f}, {-1.0f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {12.5f, 12.5f}};
    for (const auto& rafCase : aafRates)
    {
        Field(c_uRateId).SetValue(&m_oTimer, Copy(rafCase[0]));
        EXPECT_EQ(m_oTimer.m_fRate, rafCase[1]) << rafCase[0];
    }
    Field(c_uMaxThenMinId).SetValue(&m_oTimer, Copy(5));
    Field(c_uMinThenMaxId).SetValue(&m_oTimer, Copy(5));
    EXPECT_EQ(m_oTimer.m_iMaxThenMin, 20);
    EXPECT_EQ(m_oTimer.m_iMinThenMax, 10);
}

TEST(MetaConstraints, VectorBoundsReplaceTheWholeValueAndDescribeThemselves)
{
    zCTMinMetaConstraint<zCUInt2> oMin2(zCUInt2(1, 1));
    zCTMaxMetaConstraint<zCUInt2> oMax2(zCUInt2(8, 8));
    const zCUInt2 aau2Cases[][3] = {{zCUInt2(5, 1), zCUInt2(1, 1), zCUInt2(5, 1)},
                                    {zCUInt2(2, 2), zCUInt2(2, 2), zCUInt2(2, 2)},
                                    {zCUInt2(2, 9), zCUInt2(2, 9), zCUInt2(8, 8)}};
    for (const auto& rau2Case : aau2Cases)
    {
        zCVariant vValue = Copy(rau2Case[0]);
        oMin2.Constrain(vValue);
        EXPECT_EQ(vValue.GetValue<zCUInt2>(), rau2Case[1]);
        vValue.GrabValue<zCUInt2>() = rau2Case[0];
        oMax2.Constrain(vValue);
        EXPECT_EQ(vValue.GetValue<zCUInt2>(), rau2Case[2]);
    }
    zCTMinMetaConstraint<zCVec3> oMin3(zCVec3(0.0f, 0.0f, 0.0f));
    zCTMaxMetaConstraint<zCVec3> oMax3(zCVec3(1.0f, 1.0f, 1.0f));
    zCVariant vVec = Copy(zCVec3(2.0f, 0.0f, 2.0f));
    oMin3.Constrain(vVec);
    EXPECT_EQ(vVec.GetValue<zCVec3>(), zCVec3(0.0f, 0.0f, 0.0f));
    vVec.GrabValue<zCVec3>() = zCVec3(0.5f, 0.5f, 2.0f);
    oMax3.Constrain(vVec);
    EXPECT_EQ(vVec.GetValue<zCVec3>(), zCVec3(1.0f, 1.0f, 1.0f));

    zCTString<char> sText;
    zCTMaxMetaConstraint<unsigned int>(1000).AppendDescription(sText);
    EXPECT_EQ(Text(sText), "maximum 1000");
    sText.Clear();
    oMin2.AppendDescription(sText);
    EXPECT_EQ(Text(sText).rfind("minimum ", 0), 0u);
}

TEST(MetaAttributeObject, CreatedZeroedConstructedInPlaceAndDestroyedWithoutFree)
{
    zCTMetaAttribute<float>* pAttribute = zCTMetaAttribute<float>::Create();
    EXPECT_EQ(pAttribute->GetId(), 0u);
    EXPECT_EQ(pAttribute->GetOffset(), 0u);
    EXPECT_EQ(pAttribute->GetType(), nullptr);
    EXPECT_EQ(pAttribute->GetConstraints().GetLength(), 0u);
    EXPECT_TRUE(pAttribute->GetName().IsEmpty());
    pAttribute->Destroy(true);

    EXPECT_EQ(zCTMetaAttribute<float>::ConstructZeroed(nullptr), nullptr);
    alignas(zCTMetaAttribute<float>) unsigned char acStorage[sizeof(zCTMetaAttribute<float>)];
    std::memset(acStorage, 0xAB, sizeof(acStorage));
    zCTMetaAttribute<float>* pInPlace = zCTMetaAttribute<float>::ConstructZeroed(acStorage);
    EXPECT_EQ(static_cast<void*>(pInPlace), static_cast<void*>(acStorage));
    EXPECT_EQ(pInPlace->GetOffset(), 0u);
    pInPlace->SetOffset(16);
    // The storage is the caller's: destroying without the free flag leaves it.
    pInPlace->Destroy(false);
    zCTMetaAttribute<float>* pAgain = zCTMetaAttribute<float>::Construct(acStorage);
    EXPECT_EQ(pAgain->GetOffset(), 0u);
    pAgain->Destroy(false);
}
