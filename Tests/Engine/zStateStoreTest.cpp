// State stores and state application: which objects a mono-state store takes,
// state buffers, the switch of a multi-state store and the apply objects that
// follow it.

#include "Engine/zCMonoStateStoreGo.h"
#include "Engine/zCMultiStateApplyGo.h"
#include "Engine/zCMultiStateStoreGo.h"
#include "Reflection/zCVariant.h"
#include "Reflection/zIMetaField.h"
#include "Serialization/zISerializer.h"
#include "Support/zTestAssert.h"
#include "zLevelTestSupport.h"

namespace
{
class zCTestLampState : public zIGoState
{
    zMETA_CLASS(zCTestLampState, zIGoState, 4931379) public : zInt32 m_iLight = 0;
    zCStatus Serialize(zISerializer& a_rSerializer) override
    {
        if (zIGoState::Serialize(a_rSerializer).IsFailure() || a_rSerializer.Serialize(m_iLight, "").IsFailure())
            return zFailure;
        return zSuccess;
    }
};

// A game object whose state is its light.
class zCTestLampGo : public zCGameObject
{
    zMETA_CLASS(zCTestLampGo, zCGameObject, 4931378) public : zCTestLampGo() = default;
    zCTestLampGo(const char* a_szName, bool a_bStateless = false) : m_bStateless(a_bStateless)
    {
        SetName(zCTStr<char>(a_szName));
    }
    const zIMetaClass& GetGoStateType() const override
    {
        return m_bStateless ? zGetMetaClass<void>() : zGetMetaClass<zCTestLampState>();
    }
    void SaveGoState(zIGoState& a_rState) const override
    {
        static_cast<zCTestLampState&>(a_rState).m_iLight = m_iLight;
    }
    void LoadGoState(const zIGoState& a_rState) override
    {
        m_iLight = static_cast<const zCTestLampState&>(a_rState).m_iLight;
    }

    zInt32 m_iLight = 0;
    bool m_bStateless = false;
};

class StateStores : public zCLevelRootTest
{
protected:
    zCGameScene& Scene() { return m_pScene->m_oScene; }
    zCGameLevel& Level(const std::string& a_sName)
    {
        return Scene().GetStreamer().FindStreamedLevel(Ref(Stream(a_sName)))->m_oLevel;
    }
    void LoadLevels()
    {
        WriteLevel("L", {"L", {}, {}, 0});
        WriteLevel("M", {"M", {}, {}, 0});
        Mount();
        for (const char* szName : {"L", "M"})
        {
            zCStreamedGameLevel* pLevel = nullptr;
            ASSERT_TRUE(Scene().GetStreamer().AddMasterLevel(Ref(Stream(szName)), pLevel, true).IsSuccess());
        }
    }
    template <class T>
    T& Add(const std::string& a_sLevel, T* a_pGo)
    {
        Level(a_sLevel).AddGameObject(*a_pGo);
        return *a_pGo;
    }
    void TearDown() override
    {
        Scene().GetStreamer().RemoveAllMasterLevels();
        zCLevelRootTest::TearDown();
    }
};

// Two states prepared from the lamp: light 0, then light 10.
void _PrepareTwoStates(zCMultiStateApplyGo& a_rApply, zCTestLampGo& a_rLamp)
{
    a_rApply.PrepareStates();
    ASSERT_EQ(a_rApply.m_vpStates.GetLength(), 2u);
    zCTVector<zCGameObject*> vpGos;
    a_rApply.GetTargetGos(vpGos);
    for (const zInt32 iLight : {0, 1})
    {
        a_rLamp.m_iLight = iLight * 10;
        a_rApply.m_vpStates[zUInt(iLight)]->Save(vpGos);
    }
    a_rLamp.m_iLight = -1;
}
} // namespace

TEST_F(StateStores, AMonoStoreTakesObjectsOfItsFilterLevelByLevelName)
{
    LoadLevels();
    zCMonoStateStoreGo& rStore = Add("L", new zCMonoStateStoreGo());
    EXPECT_EQ(Scene().GetMonoStateStoreGos().GetLength(), 1u);
    rStore.m_sLevelFilter = zCTStrLiteral<char>("L");
    zCTestLampGo& rDoorL = Add("L", new zCTestLampGo("Door"));
    zCTestLampGo& rDoorM = Add("M", new zCTestLampGo("Door"));
    EXPECT_FALSE(rDoorL.HasGoState());
    {
        zCEngineLogCapture oLog;
        EXPECT_FALSE(rStore.AddGo(rDoorM));
        EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "Cannot add go from level M to a store restricted to L"));
    }
    EXPECT_TRUE(rStore.AddGo(rDoorL));
    ASSERT_EQ(rStore.m_vpStoreEntries.GetLength(), 1u);
    EXPECT_EQ(zToStd(rStore.m_vpStoreEntries[0]->m_pTarget.GetTargetName()), "L:Door");
    EXPECT_TRUE(rStore.ContainsGo(rDoorL));
    EXPECT_FALSE(rStore.ContainsGo(rDoorM));
    EXPECT_TRUE(rDoorL.HasGoState());
    // Outside any level: past the filter, refused by the entry.
    zCTestLampGo oLoose("Loose");
    EXPECT_FALSE(rStore.AddGo(oLoose));
    rStore.RemoveGo(rDoorL);
    EXPECT_TRUE(rStore.m_vpStoreEntries.IsEmpty());
}

TEST_F(StateStores, ABufferHoldsOneStatePerObjectAndKeepsThemWhenPreparedAgain)
{
    zCTestLampGo oFirst("First");
    zCTestLampGo oStateless("Stateless", true);
    zCTestLampGo oThird("Third");
    zCGameObject* apGos[] = {&oFirst, &oStateless, &oThird};
    const zCTBuffer<zCGameObject*> vpGos(apGos, 3);
    zCGoStateBuffer oBuffer;
    oBuffer.Prepare(vpGos);
    ASSERT_EQ(oBuffer.m_vpGoStates.GetLength(), 3u);
    EXPECT_NE(oBuffer.m_vpGoStates[0], nullptr);
    EXPECT_EQ(oBuffer.m_vpGoStates[1], nullptr);
    zIGoState* pThird = oBuffer.m_vpGoStates[2];
    ASSERT_NE(pThird, nullptr);
    oBuffer.Prepare(vpGos);
    EXPECT_EQ(oBuffer.m_vpGoStates[2], pThird);
    oThird.m_iLight = 7;
    oBuffer.Save(vpGos);
    oThird.m_iLight = 0;
    oBuffer.Load(vpGos);
    EXPECT_EQ(oThird.m_iLight, 7);
}

TEST_F(StateStores, AMultiStoreNamesItsStatesAndDrivesItsApplyObjectsNewestFirst)
{
    LoadLevels();
    zCMultiStateStoreGo& rStore = Add("L", new zCMultiStateStoreGo());
    rStore.SetName(zCTStrLiteral<char>("Switch"));
    EXPECT_EQ(Scene().GetMultiStateStoreGos().GetLength(), 1u);
    EXPECT_EQ(zToStd(rStore.GetStateName(0)), "Off");
    EXPECT_EQ(zToStd(rStore.GetStateName(1)), "On");
    EXPECT_EQ(zToStd(rStore.GetStateName(7)), "On");

    zCTestLampGo& rLamp = Add("L", new zCTestLampGo("Lamp"));
    std::vector<zCMultiStateApplyGo*> vpApply;
    for (const char* szName : {"First", "Second"})
    {
        zCMultiStateApplyGo* pApply = new zCMultiStateApplyGo();
        pApply->SetName(zCTStr<char>(szName));
        pApply->m_pStore.SetTargetName(zCTStrLiteral<char>("level:Switch"));
        pApply->AddTarget(zCTStrLiteral<char>("level:Lamp"));
        pApply->AddTarget(zCTStrLiteral<char>("level:Gone"));
        Add("L", pApply);
        _PrepareTwoStates(*pApply, rLamp);
        vpApply.push_back(pApply);
    }
    // The last registered loads first: its snapshot is overwritten by the first's.
    vpApply[0]->m_vpStates[1]->m_oState.Clear();
    vpApply[0]->PrepareStates();
    zCTVector<zCGameObject*> vpGos;
    vpApply[0]->GetTargetGos(vpGos);
    rLamp.m_iLight = 99;
    vpApply[0]->m_vpStates[1]->Save(vpGos);
    rStore.SetCurrentState(1, false);
    Scene().GameStart();
    EXPECT_EQ(vpApply[0]->GetRegisteredStore(), &rStore);
    EXPECT_EQ(&rStore.GetApplyGos().GetFirstObject(), vpApply[1]);
    EXPECT_EQ(rLamp.m_iLight, 10);
    rStore.LoadStateByIndex(1);
    EXPECT_EQ(rLamp.m_iLight, 99);
    {
        zCEngineLogCapture oLog;
        rLamp.m_iLight = 5;
        rStore.SetCurrentState(3, true);
        EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "Applying state #3, First only has 2 states. Skipping."));
        EXPECT_EQ(rLamp.m_iLight, 5);
    }
    // After unregistering, nothing of it is applied.
    Scene().GameStop();
    Level("L").RemoveGameObject(*vpApply[0]);
    Level("L").RemoveGameObject(*vpApply[1]);
    EXPECT_TRUE(rStore.GetApplyGos().IsEmpty());
    rStore.LoadStateByIndex(0);
    EXPECT_EQ(rLamp.m_iLight, 5);
    delete vpApply[0];
    delete vpApply[1];
}

TEST_F(StateStores, AStoreDestroyedUnderItsApplyObjectsClearsTheirRegistration)
{
    LoadLevels();
    zCMultiStateStoreGo* pStore = &Add("L", new zCMultiStateStoreGo());
    pStore->SetName(zCTStrLiteral<char>("Switch"));
    zCMultiStateApplyGo& rApply = Add("L", new zCMultiStateApplyGo());
    rApply.m_pStore.SetTargetName(zCTStrLiteral<char>("level:Switch"));
    zCMultiStateApplyGo& rUnnamed = Add("L", new zCMultiStateApplyGo());
    rUnnamed.m_pStore.SetTargetName(zCTStrLiteral<char>("level:"));
    Scene().GameStart();
    EXPECT_EQ(rApply.GetRegisteredStore(), pStore);
    EXPECT_EQ(rUnnamed.GetRegisteredStore(), nullptr);
    Scene().GameStop();
    Level("L").RemoveGameObject(*pStore);
    delete pStore;
    EXPECT_EQ(rApply.GetRegisteredStore(), nullptr);
    // Its own unregistration no longer reaches the store that went.
    Level("L").RemoveGameObject(rApply);
    delete &rApply;
}

TEST_F(StateStores, AnApplyObjectStartedPastItsStatesSkipsOnceAndANullSlotKeepsItsTarget)
{
    LoadLevels();
    zCMultiStateStoreGo& rStore = Add("L", new zCMultiStateStoreGo());
    rStore.SetName(zCTStrLiteral<char>("Switch"));
    zCTestLampGo& rLamp = Add("L", new zCTestLampGo("Lamp"));
    zCTestLampGo& rKept = Add("L", new zCTestLampGo("Kept"));
    zCMultiStateApplyGo& rApply = Add("L", new zCMultiStateApplyGo());
    rApply.SetName(zCTStrLiteral<char>("Apply"));
    rApply.m_pStore.SetTargetName(zCTStrLiteral<char>("level:Switch"));
    rApply.AddTarget(zCTStrLiteral<char>("level:Lamp"));
    rApply.AddTarget(zCTStrLiteral<char>("level:Kept"));
    _PrepareTwoStates(rApply, rLamp);
    rStore.SetCurrentState(2, false);
    {
        zCEngineLogCapture oLog;
        Scene().GameStart();
        EXPECT_TRUE(oLog.Has(zSLogLevel::Error, "Applying state #2, Apply only has 2 states. Skipping."));
        EXPECT_EQ(oLog.Count(zSLogLevel::Error), 1u);
    }
    EXPECT_EQ(rLamp.m_iLight, -1);
    // State 1 holds no state for the second target: it keeps its own.
    delete rApply.m_vpStates[1]->m_oState.m_vpGoStates[1];
    rApply.m_vpStates[1]->m_oState.m_vpGoStates[1] = nullptr;
    rKept.m_iLight = 42;
    rStore.SetCurrentState(1, true);
    EXPECT_EQ(rLamp.m_iLight, 10);
    EXPECT_EQ(rKept.m_iLight, 42);
    Scene().GameStop();
}

TEST_F(StateStores, BuffersAndObjectListsOfOtherLengthsAreReadAsFarAsBothGo)
{
    zCTestLampGo oFirst("First");
    zCTestLampGo oSecond("Second");
    zCGameObject* apGos[] = {&oFirst, &oSecond};
    const zCTBuffer<zCGameObject*> vpOne(apGos, 1);
    const zCTBuffer<zCGameObject*> vpTwo(apGos, 2);
    zCGoStateBuffer oBuffer;
    oBuffer.Prepare(vpOne);
    oFirst.m_iLight = 3;
    oBuffer.Save(vpOne);
    oFirst.m_iLight = 0;
    oSecond.m_iLight = 9;
    oBuffer.Load(vpTwo); // one slot for two objects
    EXPECT_EQ(oFirst.m_iLight, 3);
    EXPECT_EQ(oSecond.m_iLight, 9);
    {
        zCExpectAssertions oExpect;
        oBuffer.Save(vpTwo);
        EXPECT_TRUE(oExpect.Has("m_vpGoStates.GetLength() == uGoCount"));
    }
    oBuffer.Prepare(vpTwo);
    oBuffer.Load(vpOne); // two slots for one object
    EXPECT_EQ(oSecond.m_iLight, 9);

    // A copy owns clones.
    const zCGoStateBuffer oCopy(oBuffer);
    ASSERT_EQ(oCopy.m_vpGoStates.GetLength(), 2u);
    EXPECT_NE(oCopy.m_vpGoStates[0], oBuffer.m_vpGoStates[0]);
    EXPECT_EQ(static_cast<const zCTestLampState*>(oCopy.m_vpGoStates[0])->m_iLight, 3);
}

TEST_F(StateStores, TheTargetPropertyHandsOutABoundCopyOfThePointer)
{
    zCStateApplyTarget oTarget;
    oTarget.m_pGo.SetTargetName(zCTStrLiteral<char>("level:Lamp"));
    const zIMetaMember* pMember = zCStateApplyTarget::MetaClass().FindMember(112031190, false);
    ASSERT_NE(pMember, nullptr);
    const zIMetaField& rField = *static_cast<const zIMetaField*>(pMember);
    zCVariant oValue;
    rField.GetValue(&oTarget, oValue);
    const zIGoPtr& rCopy = oValue.GetValue<zCTGoPtr<zCGameObject>>();
    EXPECT_EQ(zToStd(rCopy.GetTargetName()), "level:Lamp");
    EXPECT_EQ(rCopy.GetOwner(), oTarget.m_pGo.GetOwner());
    EXPECT_FALSE(rCopy.IsResolved());
    oValue.GrabValue<zCTGoPtr<zCGameObject>>().SetTargetName(zCTStrLiteral<char>("level:Door"));
    rField.SetValue(&oTarget, oValue);
    EXPECT_EQ(zToStd(oTarget.m_pGo.GetTargetName()), "level:Door");
}
