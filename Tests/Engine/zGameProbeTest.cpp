// Data calling game code: reflected methods of game objects, delegates and
// readers, game tests and probes, and a level whose objects use them, loaded from
// its text form into a scene.

#include "Engine/zCBoolGoDelegateGameTest.h"
#include "Engine/zCCombinerGameTest.h"
#include "Engine/zCFloatGoDelegateGameTest.h"
#include "Engine/zCGameProbe.h"
#include "Engine/zCGoReader.h"
#include "Engine/zCInputTesterGameTest.h"
#include "Engine/zCIntGoDelegateGameTest.h"
#include "Engine/zGameCheckGoPtr.h"
#include "Input/zCInputModule.h"
#include "Kernel/zErrorStatus.h"
#include "Reflection/zIMetaMethod.h"
#include "Reflection/zMathMetaClasses.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"
#include "Support/zTestAssert.h"
#include "Support/zTestLogCapture.h"
#include "zEngineTestClasses.h"

#include <gtest/gtest.h>

#include <cmath>

// An object with a probe, a reader and methods for them to call.
class zCTestProbeGo : public zCTestGo
{
    zMETA_CLASS(zCTestProbeGo, zCTestGo, 4931040) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCTestProbeGo() : m_oProbe(this) { m_oReader.InitializeT<zCGameObject>(*this, zGetMetaType<float>()); }
    explicit zCTestProbeGo(const char* a_szName) : zCTestProbeGo() { SetName(zCTStr<char>(a_szName)); }
    ~zCTestProbeGo() override { m_oReader.Uninitialize(); }

    zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        if (zCTestGo::Serialize(a_rSerializer).IsFailure())
            return _zAddParentClassErrorLine(a_rSerializer, "zCTestGo", zCODE_REF);
        if (a_rSerializer.Serialize(m_oProbe, "").IsFailure() || m_oReader.Serialize(a_rSerializer, "").IsFailure() ||
            a_rSerializer.Serialize(m_bOpen, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }
    void OnGameRegister() override
    {
        zCTestGo::OnGameRegister();
        m_oProbe.OnGameRegister();
        m_oReader.Resolve();
    }
    void OnGameUnregister() override
    {
        m_oReader.Unresolve();
        m_oProbe.OnGameUnregister();
        zCTestGo::OnGameUnregister();
    }
    void GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport) const override
    {
        zGameCheckGoPtrNotInScene(m_pTarget, a_eCheck, a_rReport, this, zCODE_REF);
        zGameCheckGoPtrSet(a_rReport, m_pTarget, zCTStrLiteral<char>("Target"), zCODE_REF, this);
        m_oTargets.GameCheck(a_eCheck, a_rReport, zCTStrLiteral<char>("Targets"), this);
        m_oProbe.GameCheck(a_eCheck, a_rReport, this);
    }

    bool Sc_IsOpen() const { return m_bOpen; }
    zInt32 Sc_GetCount() const { return m_iCount; }
    float Sc_GetRatio() const { return m_fRatio; }
    void Sc_Open(bool a_bVal) { m_bOpen = a_bVal; }

    zCGameProbe m_oProbe;
    zCGoReader m_oReader;
    bool m_bOpen = false;
    zInt32 m_iCount = 0;
    float m_fRatio = 0.0f;
};

void zCTestProbeGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_METHOD(4931110, Sc_IsOpen);
    zMETA_METHOD(4931111, Sc_GetCount);
    zMETA_METHOD(4931112, Sc_GetRatio);
    zMETA_METHOD(4931113, Sc_Open, "a_bVal");
    zMETA_ATTRIBUTE(4931120, m_pTarget);
}

namespace
{
constexpr zUInt32 c_uIsOpen = 4931110;
constexpr zUInt32 c_uGetCount = 4931111;
constexpr zUInt32 c_uGetRatio = 4931112;
constexpr zUInt32 c_uGetProximity = 22442413;
constexpr zUInt32 c_uGetDistanceTo = 22442414;
constexpr zUInt32 c_uGetPos = 42559152;

// A level with Door (the probed object), Owner (holding the tests) and Lamp.
class zCProbeFixture : public zCTestSceneFixture
{
public:
    zCProbeFixture()
    {
        m_pDoor = new zCTestProbeGo("Door");
        m_pOwner = new zCTestProbeGo("Owner");
        m_oLevel.AddGameObject(*m_pDoor);
        m_oLevel.AddGameObject(*m_pOwner);
        m_oLevel.AddGameObject(*new zCTestGo("Lamp"));
    }
    void Register() { m_oScene.AddLevel(m_oLevel, true); }

    zCTestProbeGo* m_pDoor;
    zCTestProbeGo* m_pOwner;
};

template <class T>
T* _NewDelegateTest(const char* a_szTarget, zUInt32 a_uMethod)
{
    T* pTest = new T;
    pTest->m_oDelegate.GrabGoPtr().SetTargetName(zCTStr<char>(a_szTarget));
    pTest->m_oDelegate.SetMethodId(a_uMethod);
    return pTest;
}

zCCombinerGameTest* _NewCombiner(bool a_bAnd, bool a_bNegate)
{
    zCCombinerGameTest* pTest = new zCCombinerGameTest;
    pTest->m_bAnd = a_bAnd;
    pTest->SetNegate(a_bNegate);
    return pTest;
}

std::string _DebugName(const zISerializable& a_rObject)
{
    zCTString<char> sText;
    a_rObject.GetDebugName(sText);
    return zToStd(sText);
}

std::vector<std::string> _Messages(const zCGameReport& a_rReport)
{
    std::vector<std::string> vMessages;
    for (const zCGameReportEntry* pEntry : _zItems(a_rReport.GetEntries()))
        vMessages.push_back(zToStd(pEntry->m_sMessage));
    return vMessages;
}
} // namespace

TEST(GameObjectMethods, InvokeTakesTheFirstVariantsAndChecksCountAndTypes)
{
    zCTestGo oGo("Go");
    oGo.m_v3Position = zCVec3(1.0f, 2.0f, 3.0f);
    const zIMetaClass& rClass = oGo.GetMetaClass();
    const zIMetaMethod* pProximity = rClass.FindMethod(c_uGetProximity);
    ASSERT_NE(pProximity, nullptr);
    EXPECT_FALSE(pProximity->IsConst());
    EXPECT_EQ(zToStd(pProximity->GetShortName()), "GetProximity");
    ASSERT_EQ(pProximity->GetArgsCount(), 2u);
    EXPECT_EQ(zToStd(pProximity->GetArgs()[0]->GetLabel()), "Can be a zCGameObject or a zCVec3");
    EXPECT_EQ(zToStd(pProximity->GetArgs()[1]->GetUnitConvert().GetSymbol()), "m");
    EXPECT_EQ(zToStd(rClass.FindMethod(43612956)->GetArgs()[0]->GetLabel()), "Movement direction, not a position");

    zCVec3 v3Target(1.0f, 2.0f, 5.0f);
    zCTVector<zCVariant> vArgs;
    vArgs.Add().SetCopy(zCTypedPtr(&v3Target, &zGetMetaClass<zCVec3>()));
    vArgs.Add().SetCopy(2.5f);
    vArgs.Add().SetCopy(7); // beyond the arguments: ignored
    zCVariant oResult;
    pProximity->Invoke(&oGo, vArgs, &oResult);
    EXPECT_TRUE(oResult.GetValue<bool>());
    vArgs[1].SetCopy(1.5f);
    pProximity->Invoke(&oGo, vArgs, &oResult);
    EXPECT_FALSE(oResult.GetValue<bool>());

    // Too few variants: the count assertion, and no call.
    zCTVector<zCVariant> vOne;
    vOne.Add().SetCopy(zCTypedPtr(&v3Target, &zGetMetaClass<zCVec3>()));
    oResult.SetCopy(42);
    {
        zCExpectAssertions oExpect;
        pProximity->Invoke(&oGo, vOne, &oResult);
        EXPECT_TRUE(oExpect.Has("a_rvArguments.GetLength() >= m_oMethod.GetArgsCount()"));
    }
    EXPECT_EQ(oResult.GetValue<zInt32>(), 42);

    // A variant of another type never reaches the member function: stored
    // delegates are outside data, refused with an error line.
    vArgs[1].SetCopy(zInt32(3));
    {
        zCTestLogCapture oLog;
        zCExpectAssertions oExpect;
        pProximity->Invoke(&oGo, vArgs, &oResult);
        EXPECT_EQ(oExpect.Count(), 0u);
        EXPECT_EQ(oLog.Count("Argument 2 of Sc_GetProximity"), 1u);
    }
    EXPECT_EQ(oResult.GetValue<zInt32>(), 42);
}

TEST(GameObjectMethods, ResultsVoidReferenceAndUnusableTargets)
{
    zCTestProbeGo oGo("Go");
    const zIMetaClass& rClass = oGo.GetMetaClass();
    zCTVector<zCVariant> vArgs;
    vArgs.Add().SetCopy(true);
    zCVariant oResult;
    oResult.SetCopy(zInt32(5));
    rClass.FindMethod(4931113)->Invoke(&oGo, vArgs, &oResult);
    EXPECT_TRUE(oGo.m_bOpen);
    EXPECT_EQ(oResult.GetValue<zInt32>(), 5);

    // GetPos returns a reference: the result is a copy of the vector, which
    // later moves do not change.
    const zIMetaMethod* pGetPos = rClass.FindMethod(c_uGetPos);
    ASSERT_NE(pGetPos, nullptr);
    EXPECT_TRUE(pGetPos->IsConst());
    oGo.m_v3Position = zCVec3(7.0f, 8.0f, 9.0f);
    pGetPos->Invoke(&oGo, zCTVector<zCVariant>(), &oResult);
    oGo.m_v3Position = zCVec3(4.0f, 5.0f, 6.0f);
    EXPECT_TRUE(oResult.IsCopy());
    EXPECT_EQ(oResult.GetValue<zCVec3>(), zCVec3(7.0f, 8.0f, 9.0f));
    EXPECT_NE(oResult.GetValuePtr(), &oGo.m_v3Position);

    // An empty target or one of another class measures nothing.
    const zIMetaMethod* pDistance = rClass.FindMethod(c_uGetDistanceTo);
    zCTVector<zCVariant> vTarget;
    vTarget.Add().SetCopy(zCTypedPtr());
    pDistance->Invoke(&oGo, vTarget, &oResult);
    EXPECT_EQ(oResult.GetValue<float>(), -1.0f);
    float fOther = 1.0f;
    vTarget[0].SetCopy(zCTypedPtr(&fOther, &zGetMetaClass<float>()));
    pDistance->Invoke(&oGo, vTarget, &oResult);
    EXPECT_EQ(oResult.GetValue<float>(), -1.0f);
    zCVec3 v3Point(4.0f, 5.0f, 9.0f);
    vTarget[0].SetCopy(zCTypedPtr(&v3Point, &zGetMetaClass<zCVec3>()));
    pDistance->Invoke(&oGo, vTarget, &oResult);
    EXPECT_FLOAT_EQ(oResult.GetValue<float>(), 3.0f);
}

TEST(GoPtr, AReflectedPointerTakesOnlyTheNameOfAnother)
{
    zCTestProbeGo oGo("Go");
    oGo.m_pTarget.SetTargetName(zCTStrLiteral<char>("level:Old"));
    const zIMetaAttribute* pAttribute = oGo.GetMetaClass().FindAttribute(4931120, false);
    ASSERT_NE(pAttribute, nullptr);
    EXPECT_EQ(pAttribute->GetType(), &zGetMetaClass<zCTGoPtr<zCGameObject>>());
    zCTGoPtrImpl<zCGameObject> oSource;
    oSource.SetTargetName(zCTStrLiteral<char>("scene:New"));
    zCVariant oValue;
    oValue.SetRef(oSource);
    oValue.SetType(zGetMetaClass<zCTGoPtr<zCGameObject>>());
    pAttribute->SetValue(&oGo, oValue);
    EXPECT_EQ(zToStd(oGo.m_pTarget.GetTargetName()), "scene:New");
    EXPECT_EQ(oGo.m_pTarget.GetOwner(), static_cast<zIGoPtrOwner*>(&oGo));

    // A variant of another type is refused by the variant.
    zCVariant oOther;
    oOther.SetCopy(1.0f);
    zCExpectAssertions oExpect;
    pAttribute->SetValue(&oGo, oOther);
    EXPECT_GE(oExpect.Count(), 1u);
    EXPECT_EQ(zToStd(oGo.m_pTarget.GetTargetName()), "scene:New");
}

TEST(GoDelegate, InitializationKeepsOnlyRealNames)
{
    zCTestGo oOwner("Owner");
    struct zSCase
    {
        const char* m_szName;
        const char* m_szAfter;
    };
    for (const zSCase& rCase : {zSCase{"door", "door"}, zSCase{"x:", ""}, zSCase{"level:Door", "level:Door"}})
    {
        zCGoDelegate oDelegate;
        oDelegate.GrabGoPtr().SetTargetName(zCTStr<char>(rCase.m_szName));
        oDelegate.InitializeT<zCGameObject>(oOwner);
        EXPECT_EQ(zToStd(oDelegate.GetGoPtr().GetTargetName()), rCase.m_szAfter) << rCase.m_szName;
        EXPECT_EQ(oDelegate.GetGoPtr().GetOwner(), &oDelegate);
        {
            zCExpectAssertions oExpect;
            oDelegate.InitializeT<zCGameObject>(oOwner);
            EXPECT_TRUE(oExpect.Has("m_pOwner == 0"));
        }
        oDelegate.Uninitialize();
    }
    zCExpectAssertions oExpect;
    {
        zCGoDelegate oLeftBound;
        oLeftBound.InitializeT<zCGameObject>(oOwner);
    }
    EXPECT_TRUE(oExpect.Has("IsInitialized() == false"));
}

TEST(GoDelegate, ReasonsDescriptionsAndInvocation)
{
    zCProbeFixture oFixture;
    oFixture.Register();
    zCGoDelegate oDelegate;
    oDelegate.GrabGoPtr().SetTargetName(zCTStrLiteral<char>("level:Door"));
    oDelegate.SetSubObjectId(2);
    oDelegate.InitializeT<zCGameObject>(*oFixture.m_pOwner);
    zCTString<char> sText;
    oDelegate.AppendDescription(sText);
    EXPECT_EQ(zToStd(sText), "Door.Sub Object (2).");

    // The reasons in their order.
    zCGoDelegate oEmpty;
    oEmpty.InitializeT<zCGameObject>(*oFixture.m_pOwner);
    EXPECT_STREQ(oEmpty.GetCannotInvokeReason(), "GO pointer is empty");
    oEmpty.Uninitialize();
    EXPECT_STREQ(oDelegate.GetCannotInvokeReason(), "GO pointer is not resolved");
    oDelegate.Resolve();
    EXPECT_STREQ(oDelegate.GetCannotInvokeReason(), "Method is empty");
    oDelegate.SetMethodId(c_uIsOpen);
    EXPECT_STREQ(oDelegate.GetCannotInvokeReason(), "Method not found"); // no sub-object 2
    oDelegate.SetSubObjectId(zCGoDelegate::eDelegateNoSubOjectId);
    EXPECT_TRUE(oDelegate.CanInvoke());
    oFixture.m_pDoor->m_bOpen = true;
    zCVariant oResult;
    EXPECT_TRUE(oDelegate.TryInvoke(&oResult));
    EXPECT_TRUE(oResult.GetValue<bool>());
    sText.Clear();
    oDelegate.AppendText(sText);
    EXPECT_EQ(zToStd(sText), "level:Door.Is open");
    oDelegate.SetMethodId(12345);
    EXPECT_STREQ(oDelegate.GetCannotInvokeReason(), "Method not found");
    {
        zCExpectAssertions oExpect;
        oDelegate.Invoke(zCTVector<zCVariant>(), &oResult);
        EXPECT_TRUE(oExpect.Has("CanInvoke()"));
    }

    // Arguments follow the method's declared ones; only the editor's kinds are set.
    oDelegate.SetMethodId(4931113);
    oDelegate.SetupArguments();
    ASSERT_EQ(oDelegate.GetArguments().GetLength(), 1u);
    EXPECT_TRUE(oDelegate.GetArguments()[0].IsBool());
    oDelegate.GrabArgument(0).Ui_SetBool(false);
    {
        zCExpectAssertions oExpect;
        oDelegate.GrabArgument(0).Ui_SetFloat(1.0f);
        EXPECT_TRUE(oExpect.Has("IsFloat()"));
    }
    zCTVector<zCVariant> vArgs;
    vArgs.Add() = oDelegate.GetArguments()[0].GetValue();
    oDelegate.Invoke(vArgs, nullptr);
    EXPECT_FALSE(oFixture.m_pDoor->m_bOpen);

    zCGameReport oReport;
    oDelegate.SetMethodId(0);
    oDelegate.GameCheck(zSGameCheck::PreStart, oReport, nullptr, zCTStrLiteral<char>("Call"));
    EXPECT_EQ(_Messages(oReport), std::vector<std::string>{"Call Door. method not set"});
    oDelegate.Unresolve();
    oDelegate.Uninitialize();
}

TEST(GoReader, ReadsFieldsAndMethodsAndKeepsBaseMembers)
{
    zCProbeFixture oFixture;
    oFixture.Register();
    zCGoReader& rReader = oFixture.m_pOwner->m_oReader;
    EXPECT_EQ(&rReader.GetMetaClass(), &zGetMetaClass<zCGoReader>());
    rReader.GrabGoPtr().SetTargetName(zCTStrLiteral<char>("scene:Door"));
    rReader.SetMemberId(4931101); // the field m_fValue
    rReader.Resolve();
    oFixture.m_pDoor->m_fValue = 2.5f;
    zCVariant oValue;
    ASSERT_TRUE(rReader.TryRead(oValue));
    EXPECT_EQ(oValue.GetValue<float>(), 2.5f);
    rReader.Unresolve();
    EXPECT_FALSE(rReader.TryRead(oValue));

    rReader.SetMemberId(c_uGetRatio);
    rReader.Resolve();
    oFixture.m_pDoor->m_fRatio = 0.25f;
    ASSERT_TRUE(rReader.TryRead(oValue));
    EXPECT_EQ(oValue.GetValue<float>(), 0.25f);
    zCTString<char> sText;
    rReader.AppendDescription(sText);
    EXPECT_EQ(zToStd(sText), "scene:Door.GetRatio");

    // Another target by assignment: a member of a derived class is dropped, one
    // of zCGameObject kept.
    zCTGoPtrImpl<zCGameObject> oLamp;
    oLamp.SetTargetName(zCTStrLiteral<char>("scene:Lamp"));
    rReader.GrabGoPtr() = oLamp;
    EXPECT_EQ(rReader.GetMember(), nullptr);
    rReader.Unresolve();
    rReader.SetMemberId(c_uGetPos);
    rReader.Resolve();
    ASSERT_NE(rReader.GetMember(), nullptr);
    rReader.GrabGoPtr() = oFixture.m_pDoor->m_pTarget;
    oLamp.SetTargetName(zCTStrLiteral<char>("scene:Door"));
    rReader.GrabGoPtr() = oLamp;
    EXPECT_NE(rReader.GetMember(), nullptr);
    rReader.Unresolve();
}

TEST(GameTests, CombinersRangesAndProbes)
{
    zCProbeFixture oFixture;
    oFixture.Register();
    zCGameProbe oProbe(oFixture.m_pOwner);
    zCGameProbe& rProbe = oProbe;
    EXPECT_TRUE(rProbe.Ask());
    EXPECT_EQ(_DebugName(rProbe), "None");

    struct zSCase
    {
        bool m_bAnd;
        bool m_bNegate;
        bool m_bAnswer;
    };
    for (const zSCase& rCase : {zSCase{true, false, true}, zSCase{false, false, false}, zSCase{true, true, false}})
    {
        zCGameProbe oCombined(oFixture.m_pOwner);
        oCombined.SetRootTest(_NewCombiner(rCase.m_bAnd, rCase.m_bNegate));
        EXPECT_EQ(oCombined.Ask(), rCase.m_bAnswer) << rCase.m_bAnd << rCase.m_bNegate;
    }

    // An int range of 0..1, both bounds used.
    zCIntGoDelegateGameTest* pInt = _NewDelegateTest<zCIntGoDelegateGameTest>("level:Door", c_uGetCount);
    rProbe.SetRootTest(pInt);
    rProbe.OnGameRegister();
    for (const auto& rCase : std::vector<std::pair<zInt32, bool>>{{0, true}, {1, true}, {2, false}, {-1, false}})
    {
        oFixture.m_pDoor->m_iCount = rCase.first;
        EXPECT_EQ(rProbe.Ask(), rCase.second) << rCase.first;
    }
    pInt->SetNegate(true);
    pInt->m_bUseMax = false;
    EXPECT_EQ(_DebugName(rProbe), "Door.Get count lower than 0");
    rProbe.OnGameUnregister();

    // A combiner adds a test while registered: it resolves at once.
    zCCombinerGameTest* pAnd = _NewCombiner(true, false);
    rProbe.SetRootTest(pAnd);
    rProbe.OnGameRegister();
    zCFloatGoDelegateGameTest* pFloat = _NewDelegateTest<zCFloatGoDelegateGameTest>("level:Door", c_uGetRatio);
    EXPECT_TRUE(pAnd->AddTest(pFloat));
    oFixture.m_pDoor->m_fRatio = NAN;
    EXPECT_FALSE(rProbe.Ask());
    oFixture.m_pDoor->m_fRatio = 0.5f;
    EXPECT_TRUE(rProbe.Ask());
    zCBoolGoDelegateGameTest* pBool = _NewDelegateTest<zCBoolGoDelegateGameTest>("level:Door", c_uIsOpen);
    pBool->SetNegate(true);
    pAnd->AddTest(pBool);
    oFixture.m_pDoor->m_bOpen = false;
    EXPECT_TRUE(rProbe.Ask());
    EXPECT_EQ(_DebugName(rProbe), "Door.Get ratio AND NOT(Door.Is open)");

    // A test that cannot be evaluated fails the probe, with the reason logged.
    pBool->m_oDelegate.SetMethodId(0);
    zCEngineLogCapture oLog;
    EXPECT_FALSE(rProbe.Ask());
    EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "Could not invoke delegate 'level:Door.<None>' Method is empty"));
    EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "Game probe call failed"));
    rProbe.OnGameUnregister();
    {
        zCExpectAssertions oExpect;
        rProbe.OnGameUnregister();
        EXPECT_TRUE(oExpect.Has("m_bGameRegistered"));
    }

    // A copy holds its own clone of the tree.
    zCGameProbe oCopy(rProbe);
    ASSERT_NE(oCopy.GetRootTest(), nullptr);
    EXPECT_NE(oCopy.GetRootTest(), rProbe.GetRootTest());
    ASSERT_EQ(&oCopy.GetRootTest()->GetMetaClass(), &zGetMetaClass<zCCombinerGameTest>());
    EXPECT_EQ(static_cast<zCCombinerGameTest*>(oCopy.GetRootTest())->GetTests().GetLength(), 2u);
}

TEST(GameTests, InputTesterSeesOnlyItsFrame)
{
    zCTestSceneFixture oFixture;
    zCInputTesterGameTest oTest;
    EXPECT_EQ(_DebugName(oTest), "SpcJust stroke");
    oTest.m_eKey2 = zSInputKey::EType(22);
    EXPECT_EQ(_DebugName(oTest), "(Spc OR V)Just stroke");
    oTest.m_eKey2 = zSInputKey::EType(0);

    bool bResult = true;
    oFixture.Step(0.1f);
    EXPECT_TRUE(oTest.Test(bResult));
    EXPECT_FALSE(bResult);
    oFixture.SetKey(zSInputKey::Space, true);
    oFixture.Step(0.1f);
    EXPECT_TRUE(oTest.Test(bResult));
    EXPECT_TRUE(bResult);
    zCInputModule::GetKeyState(zSInputKey::Space).SetEatenThisFrame();
    EXPECT_TRUE(oTest.Test(bResult));
    EXPECT_FALSE(bResult);
    oFixture.Step(0.1f);
    EXPECT_TRUE(oTest.Test(bResult));
    EXPECT_FALSE(bResult);
    oTest.m_eKind = zSInputKeyEventKind::Pressed;
    EXPECT_TRUE(oTest.Test(bResult));
    EXPECT_TRUE(bResult);
    oFixture.SetKey(zSInputKey::Space, false);
    oFixture.Step(0.1f);
}

TEST(GameTests, ALevelFromItsTextAsksAndChecksItsPointers)
{
    zCString sText;
    {
        zCGameLevel oSource;
        zCTestProbeGo* pDoor = new zCTestProbeGo("Door");
        pDoor->m_bOpen = true;
        pDoor->m_fValue = 0.75f;
        zCTestProbeGo* pOwner = new zCTestProbeGo("Owner");
        pOwner->m_pTarget.SetTargetName(zCTStrLiteral<char>("scene:Door"));
        pOwner->m_oTargets.Add(zCTStrLiteral<char>("scene:"));
        pOwner->m_oTargets.Add(zCTStrLiteral<char>("level:Window"));
        pOwner->m_oProbe.SetRootTest(_NewDelegateTest<zCBoolGoDelegateGameTest>("level:Door", c_uIsOpen));
        pOwner->m_oReader.GrabGoPtr().SetTargetName(zCTStrLiteral<char>("scene:Door"));
        pOwner->m_oReader.SetMemberId(4931101);
        oSource.AddGameObject(*pDoor);
        oSource.AddGameObject(*pOwner);
        ASSERT_TRUE(zISerializable::CopyInstanceToString(oSource, sText).IsSuccess());
    }
    zCTestSceneFixture oFixture;
    ASSERT_TRUE(zISerializable::PasteInstanceFromString(sText, oFixture.m_oLevel).IsSuccess());
    oFixture.m_oScene.AddLevel(oFixture.m_oLevel, true);
    oFixture.m_oScene.GameStart();
    zCTestProbeGo* pOwner = nullptr;
    zCTestProbeGo* pDoor = nullptr;
    for (zCGameObject* pGo : _zItems(oFixture.m_oLevel.GetGameObjects()))
        (pGo->GetName() == zCTStrLiteral<char>("Owner") ? pOwner : pDoor) = static_cast<zCTestProbeGo*>(pGo);
    ASSERT_NE(pOwner, nullptr);
    ASSERT_NE(pDoor, nullptr);
    EXPECT_TRUE(pOwner->m_oProbe.Ask());
    pDoor->m_bOpen = false;
    EXPECT_FALSE(pOwner->m_oProbe.Ask());
    zCVariant oValue;
    ASSERT_TRUE(pOwner->m_oReader.TryRead(oValue));
    EXPECT_EQ(oValue.GetValue<float>(), 0.75f);

    zCGameReport oReport;
    pOwner->GameCheck(zSGameCheck::PreStart, oReport);
    EXPECT_EQ(_Messages(oReport),
              (std::vector<std::string>{": Pointer (Game object): scene:Door is defined in the Scene context",
                                        "Target: Pointer (Game object): 'scene:Door' is using scene instead of level",
                                        "Targets: Pointer (Game object): 'scene:' is empty",
                                        "Targets: Pointer (Game object): 'level:Window' not found"}));
    oFixture.m_oScene.GameStop();
}

TEST(GameTests, ATreeHoldingOneTestTwiceDoesNotLoad)
{
    zCGameProbe oSaved;
    zCCombinerGameTest* pRoot = _NewCombiner(true, false);
    pRoot->AddTest(new zCInputTesterGameTest);
    pRoot->AddTest(new zCInputTesterGameTest);
    oSaved.SetRootTest(pRoot);
    zCTString<char> sSaved;
    ASSERT_TRUE(zISerializable::CopyInstanceToString(oSaved, sSaved).IsSuccess());
    const std::string sText = sSaved.GetBuffer();
    {
        zCGameProbe oLoaded;
        ASSERT_TRUE(zISerializable::PasteInstanceFromString(sSaved, oLoaded).IsSuccess());
        ASSERT_NE(oLoaded.GetRootTest(), nullptr);
    }

    // The root's index and its two children's, as the text names them.
    const size_t uFirst = sText.find("Vector[0]=&");
    const size_t uSecond = sText.find("Vector[1]=&");
    const size_t uRoot = sText.find("\n=&");
    ASSERT_NE(uFirst, std::string::npos) << sText;
    ASSERT_NE(uSecond, std::string::npos) << sText;
    ASSERT_NE(uRoot, std::string::npos) << sText;
    const std::string sFirst = sText.substr(uFirst + 11, sText.find('\n', uFirst) - uFirst - 11);
    const std::string sRoot = sText.substr(uRoot + 3, sText.find('\n', uRoot + 1) - uRoot - 3);
    const size_t uSecondEnd = sText.find('\n', uSecond);
    for (const std::string& sTaken : {sFirst, sRoot})
    {
        const std::string sBad = sText.substr(0, uSecond + 11) + sTaken + sText.substr(uSecondEnd);
        zCGameProbe oLoaded;
        const zCStatus oStatus = zISerializable::PasteInstanceFromString(zCTStr<char>(sBad.c_str()), oLoaded);
        EXPECT_TRUE(oStatus.IsFailure()) << sBad;
        zCTString<char> sError;
        zErrorStatus::AppendErrorText(sError);
        _zSilentError();
        EXPECT_NE(zToStd(sError).find("Game test held twice in the test tree"), std::string::npos) << zToStd(sError);
    }
}

TEST(GameTests, AMethodOfAnotherResultTypeIsNotReadAsTheTestsType)
{
    zCProbeFixture oFixture;
    oFixture.Register();
    zCGameProbe oProbe(oFixture.m_pOwner);
    // An int test on the bool method: the one-byte result must not be read as an int.
    oProbe.SetRootTest(_NewDelegateTest<zCIntGoDelegateGameTest>("level:Door", c_uIsOpen));
    oProbe.OnGameRegister();
    zCEngineLogCapture oLog;
    {
        zCExpectAssertions oExpect;
        EXPECT_FALSE(oProbe.Ask());
        EXPECT_TRUE(oExpect.Has("m_pType->IsKindOf(rRequestedType)"));
    }
    EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "Game probe call failed"));
    oProbe.OnGameUnregister();
}

TEST(GameTests, AVersionZeroProbeDropsItsOldDelegateAndHasNoTest)
{
    const char* const szText = "//ZPROJECT zCTextSaver\n//V1.15\n//FLAGS=0\n*Classes=2\n"
                               "*Class0=zCGameProbe[8219](1.0)<[1941868]\n*Class1=zISerializable[1941868](1.0)\n"
                               "*Objects=0\nObject=C0\n{\nu|=3\nu|=77\ni|=-1\ni|=2\ns|=level:Door\nb|=0\n}\n";
    zCGameProbe oLoaded;
    ASSERT_TRUE(zISerializable::PasteInstanceFromString(zCTStr<char>(szText), oLoaded).IsSuccess());
    EXPECT_EQ(oLoaded.GetRootTest(), nullptr);
    EXPECT_TRUE(oLoaded.Ask());
}

TEST(GoDelegate, AnUnresolvedDelegateOfAMissingTargetDescribesItsSubObjectByNumber)
{
    zCProbeFixture oFixture;
    oFixture.Register();
    zCGoDelegate oDelegate;
    oDelegate.GrabGoPtr().SetTargetName(zCTStrLiteral<char>("level:Door"));
    oDelegate.SetSubObjectId(2);
    oDelegate.InitializeT<zCGameObject>(*oFixture.m_pOwner);
    oFixture.m_pDoor->SetName(zCTStrLiteral<char>("Gone"));
    zCTString<char> sText;
    oDelegate.AppendDescription(sText);
    EXPECT_EQ(zToStd(sText), "<not found>Door.Sub Object (2).");
    oDelegate.Uninitialize();
}

TEST(GameTests, IntBoundsAreInclusiveAndNaNFailsEveryEnabledBound)
{
    zCProbeFixture oFixture;
    oFixture.Register();
    zCGameProbe oProbe(oFixture.m_pOwner);
    zCIntGoDelegateGameTest* pInt = _NewDelegateTest<zCIntGoDelegateGameTest>("level:Door", c_uGetCount);
    pInt->m_tMin = 3;
    pInt->m_tMax = 3;
    oProbe.SetRootTest(pInt);
    oProbe.OnGameRegister();
    for (const auto& rCase : std::vector<std::pair<zInt32, bool>>{{2, false}, {3, true}, {4, false}})
    {
        oFixture.m_pDoor->m_iCount = rCase.first;
        EXPECT_EQ(oProbe.Ask(), rCase.second) << rCase.first;
    }
    oProbe.OnGameUnregister();

    zCFloatGoDelegateGameTest* pFloat = _NewDelegateTest<zCFloatGoDelegateGameTest>("level:Door", c_uGetRatio);
    oProbe.SetRootTest(pFloat);
    oProbe.OnGameRegister();
    oFixture.m_pDoor->m_fRatio = NAN;
    struct zSCase
    {
        bool m_bUseMin;
        bool m_bUseMax;
        bool m_bAnswer;
    };
    for (const zSCase& rCase : {zSCase{true, false, false}, zSCase{false, true, false}, zSCase{false, false, true}})
    {
        pFloat->m_bUseMin = rCase.m_bUseMin;
        pFloat->m_bUseMax = rCase.m_bUseMax;
        EXPECT_EQ(oProbe.Ask(), rCase.m_bAnswer) << rCase.m_bUseMin << rCase.m_bUseMax;
    }
    oProbe.OnGameUnregister();
}

TEST(GameTests, InputTesterWithoutAFirstKeyTestsTheSecondAndAKeyBeyondTheTableIsFalse)
{
    zCTestSceneFixture oFixture;
    zCInputTesterGameTest oTest;
    oTest.m_eKind = zSInputKeyEventKind::Pressed;
    oTest.m_eKey1 = zSInputKey::EType(0);
    oTest.m_eKey2 = zSInputKey::Space;
    oFixture.SetKey(zSInputKey::Space, true);
    oFixture.Step(0.1f);
    bool bResult = false;
    EXPECT_TRUE(oTest.Test(bResult));
    EXPECT_TRUE(bResult);
    oTest.m_eKey2 = zSInputKey::EType(0);
    EXPECT_TRUE(oTest.Test(bResult));
    EXPECT_FALSE(bResult);
    oTest.m_eKey1 = zSInputKey::EType(zUInt32(zSInputKey::_Count) + 5);
    EXPECT_TRUE(oTest.Test(bResult));
    EXPECT_FALSE(bResult);
    oFixture.SetKey(zSInputKey::Space, false);
    oFixture.Step(0.1f);
}
