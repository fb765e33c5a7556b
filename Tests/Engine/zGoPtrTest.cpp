// Game-object pointers: names with and without contexts, the lookup's tie-breaks
// and messages, scene changes, the owner's notifications, typed pointers and
// their meta-classes, pointer lists and the stored form.

#include "../Serialization/zSerializationTestRoundTrip.h"
#include "Engine/zGameCheckGoPtr.h"
#include "Reflection/zIBufferMetaClass.h"
#include "Reflection/zIMetaAdapter.h"
#include "Support/zTestAssert.h"
#include "zEngineTestClasses.h"

#include <gtest/gtest.h>

namespace
{
// An owner over a fixed candidate list that picks the namesake it is told to.
class zCTestPickOwner : public zIGoPtrOwner
{
public:
    zCTBuffer<zCGameObject*> GetContextGos(const zCTStr<char>&) const override
    {
        return zCTBuffer<zCGameObject*>(const_cast<zCGameObject**>(m_vpCandidates.data()),
                                        zUInt(m_vpCandidates.size()));
    }
    zCGameObject* FindGoInContext(const zCTStr<char>&, const zCTStr<char>&) const override { return m_pPick; }
    void ListContexts(zIGoPtrOwnerContextLister&) const override {}
    void GoPtrResolved(zSGoPtrResolvingChangeReason::EType a_eReason, const zIGoPtr&) override
    {
        m_vReasons.push_back(a_eReason);
    }

    std::vector<zCGameObject*> m_vpCandidates;
    zCGameObject* m_pPick = nullptr;
    std::vector<zSGoPtrResolvingChangeReason::EType> m_vReasons;
};

// Two levels in one scene: the owner's level holds Owner and Door; the other
// holds Door too, and Lamp.
class zCPtrFixture : public zCTestSceneFixture
{
public:
    zCPtrFixture()
    {
        m_pOwner = new zCTestGo("Owner");
        m_pDoor = new zCTestDoorGo("Door");
        m_pOtherDoor = new zCTestDoorGo("Door");
        m_pLamp = new zCTestGo("Lamp");
        m_oLevel.AddGameObject(*m_pOwner);
        m_oLevel.AddGameObject(*m_pDoor);
        m_oOther.AddGameObject(*m_pOtherDoor);
        m_oOther.AddGameObject(*m_pLamp);
        m_oScene.AddLevel(m_oOther, true);
        m_oScene.AddLevel(m_oLevel, true);
        m_oPtr.Initialize(*m_pOwner, zSGoPtrContext::_Count);
        zEngineTestEvents().clear();
    }
    ~zCPtrFixture()
    {
        m_oPtr.Unresolve();
        m_oScene.RemoveLevel(m_oOther);
    }

    zCGameLevel m_oOther;
    zCTestGo* m_pOwner;
    zCTestDoorGo* m_pDoor;
    zCTestDoorGo* m_pOtherDoor;
    zCTestGo* m_pLamp;
    zCTGoPtr<zCTestDoorGo> m_oPtr;
};

zCEngineLogCapture::zSLine _OnlyError(const zCEngineLogCapture& a_rLog)
{
    EXPECT_EQ(a_rLog.Count(zSLogLevel::Error), 1u);
    for (const zCEngineLogCapture::zSLine& rLine : a_rLog.m_vLines)
        if (rLine.m_eLevel == zSLogLevel::Error)
            return rLine;
    return {};
}
} // namespace

TEST(GoPtr, NamesResolveInTheirContexts)
{
    zCPtrFixture oFixture;
    zCTGoPtr<zCTestDoorGo>& rPtr = oFixture.m_oPtr;
    struct zSCase
    {
        const char* m_szName;
        zCGameObject* m_pExpected;
        bool m_bEmpty;
    };
    const zSCase aCases[] = {
        {"level:Door", oFixture.m_pDoor, false},
        {"level:", nullptr, true},
        {"", nullptr, true},
        {"sib:Door", nullptr, false},
        {"level:Lamp", nullptr, false},
    };
    for (const zSCase& rCase : aCases)
    {
        rPtr.SetTargetName(zCTStr<char>(rCase.m_szName));
        EXPECT_EQ(rPtr.IsEmpty(), rCase.m_bEmpty) << rCase.m_szName;
        EXPECT_EQ(rPtr.Resolve(), rCase.m_pExpected) << rCase.m_szName;
        EXPECT_TRUE(rPtr.HasTriedToResolve()) << rCase.m_szName;
    }
    // Without a context the whole scene is searched: the first Door registered
    // there is the other level's, and the owner picks the first.
    rPtr.SetTargetName(zCTStrLiteral<char>("Door"));
    {
        zCEngineLogCapture oLog;
        EXPECT_EQ(rPtr.Resolve(), oFixture.m_pOtherDoor);
        EXPECT_EQ(oLog.Count(zSLogLevel::Error), 1u);
    }
    EXPECT_EQ(zToStd(rPtr.GetGoNameOnly()), "Door");
    zCTString<char> sContext;
    rPtr.GetContextName(sContext);
    EXPECT_EQ(zToStd(sContext), "level");
    rPtr.SetTargetName(zCTStrLiteral<char>("level:Door"));
    EXPECT_TRUE(rPtr.IsContextEqualTo(zCTStrLiteral<char>("level")));
    EXPECT_FALSE(rPtr.IsContextEqualTo(zCTStrLiteral<char>("lev")));
    rPtr.SetTargetName(zCTStrLiteral<char>("level"));
    EXPECT_FALSE(rPtr.IsContextEqualTo(zCTStrLiteral<char>("level")));
}

TEST(GoPtr, TheOwnerHearsEveryChangeWithItsReason)
{
    zCPtrFixture oFixture;
    zCTGoPtr<zCTestDoorGo>& rPtr = oFixture.m_oPtr;
    rPtr.SetTargetName(zCTStrLiteral<char>("level:Door"));
    rPtr.Resolve();
    // A second resolution looks nothing up.
    rPtr.Resolve();
    // Assignment takes the name only and re-resolves an active pointer.
    zCTGoPtrImpl<zCGameObject> oSource;
    oSource.SetTargetName(zCTStrLiteral<char>("level:Owner"));
    rPtr = oSource;
    EXPECT_EQ(rPtr.GetResolved(), nullptr);
    rPtr = oSource;
    rPtr.SetTargetName(zCTStrLiteral<char>("level:Door"));
    rPtr.Resolve();
    rPtr.SetTargetName(zCTStrLiteral<char>("level:Owner"));
    EXPECT_TRUE(rPtr.HasTriedToResolve());
    rPtr.SetTargetName(zCTStrLiteral<char>("level:Door"));
    rPtr.Resolve();
    rPtr.Unresolve();
    EXPECT_FALSE(rPtr.HasTriedToResolve());
    EXPECT_EQ(zEngineTestEvents(),
              (std::vector<std::string>{"Owner.resolved(Requested,Door)", "Owner.unresolving(Assignment,Door)",
                                        "Owner.resolved(Requested,Door)", "Owner.unresolving(Requested,Door)",
                                        "Owner.resolved(Requested,Door)", "Owner.unresolving(Requested,Door)"}));
}

TEST(GoPtr, NamesakesAreSettledAndMismatchesReported)
{
    zCTestGo oOwnerGo("Owner");
    zCTestDoorGo oDoor1("Door");
    zCTestDoorGo oDoor2("Door");
    zCTestWindowGo oWindow("Door");
    zCTestPickOwner oOwner;
    zCTGoPtr<zCTestDoorGo> oPtr(oOwner, zSGoPtrContext::Level);
    oPtr.SetTargetName(zCTStrLiteral<char>("level:Door"));

    // A Door of another class alone: the mismatch line, no object.
    oOwner.m_vpCandidates = {&oWindow};
    {
        zCEngineLogCapture oLog;
        EXPECT_EQ(oPtr.Resolve(), nullptr);
        EXPECT_EQ(_OnlyError(oLog).m_sText, "GO Pointer mismatch : searched GO 'Door' of type 'zCTestDoorGo', found "
                                            "GO 'Door' of type 'zCTestWindowGo'.");
    }
    // Another class before the right one: silent.
    oOwner.m_vpCandidates = {&oWindow, &oDoor1};
    {
        zCEngineLogCapture oLog;
        EXPECT_EQ(oPtr.Resolve(), &oDoor1);
        EXPECT_EQ(oLog.Count(zSLogLevel::Error), 0u);
        oPtr.Unresolve();
    }
    // Two Doors, the owner picks the first: "using first one".
    oOwner.m_vpCandidates = {&oDoor1, &oDoor2};
    oOwner.m_pPick = &oDoor1;
    {
        zCEngineLogCapture oLog;
        EXPECT_EQ(oPtr.Resolve(), &oDoor1);
        EXPECT_EQ(_OnlyError(oLog).m_sText, "GO Pointer mismatch ':Door' / ':Door', using first one.");
        oPtr.Unresolve();
    }
    // The owner picks the last: " times in context '".
    oOwner.m_pPick = &oDoor2;
    {
        zCEngineLogCapture oLog;
        EXPECT_EQ(oPtr.Resolve(), &oDoor2);
        EXPECT_EQ(_OnlyError(oLog).m_sText,
                  "GO Pointer found 'Door' 2 times in context 'level'. Use 'level' or explicit names.");
        oPtr.Unresolve();
    }
    // The owner picks a namesake of another class: the first of the right one.
    oOwner.m_vpCandidates = {&oWindow, &oDoor1, &oDoor2};
    oOwner.m_pPick = &oWindow;
    {
        zCEngineLogCapture oLog;
        zCExpectAssertions oExpect;
        EXPECT_EQ(oPtr.Resolve(), &oDoor1);
        EXPECT_EQ(oExpect.Count(), 0u);
        EXPECT_EQ(_OnlyError(oLog).m_sText, "GO Pointer mismatch ':Door' / ':Door', using first one.");
        oPtr.Unresolve();
    }
    // The owner picks none: no object.
    oOwner.m_pPick = nullptr;
    {
        zCEngineLogCapture oLog;
        EXPECT_EQ(oPtr.Resolve(), nullptr);
    }
    EXPECT_EQ(oOwner.m_vReasons.size(), 4u);
}

TEST(GoPtr, SceneChangesReResolveAllButLevelNames)
{
    zCPtrFixture oFixture;
    zCTGoPtr<zCTestDoorGo>& rPtr = oFixture.m_oPtr;
    rPtr.SetTargetName(zCTStrLiteral<char>("level:Door"));
    rPtr.Resolve();
    EXPECT_FALSE(rPtr.SceneChanged());

    zCTGoPtr<zCGameObject> oLamp;
    oLamp.Initialize(*oFixture.m_pOwner, zSGoPtrContext::Scene);
    EXPECT_EQ(zToStd(oLamp.GetTargetName()), "scene:");
    oLamp.SetTargetName(zCTStrLiteral<char>("scene:Lamp"));
    EXPECT_EQ(oLamp.Resolve(), oFixture.m_pLamp);
    EXPECT_FALSE(oLamp.SceneChanged());
    oFixture.m_oScene.RemoveLevel(oFixture.m_oOther);
    zEngineTestEvents().clear();
    EXPECT_TRUE(oLamp.SceneChanged());
    EXPECT_EQ(oLamp.GetResolved(), nullptr);
    EXPECT_EQ(zEngineTestEvents(), (std::vector<std::string>{"Owner.unresolving(SceneChange,Lamp)"}));
    oFixture.m_oScene.AddLevel(oFixture.m_oOther, true);
    EXPECT_TRUE(oLamp.SceneChanged());
    EXPECT_EQ(oLamp.GetResolved(), oFixture.m_pLamp);
    oLamp.Unresolve();
}

TEST(GoPtr, TheStoredFormIsAVersionAndTheName)
{
    zCTestGo oSaved("Saved");
    oSaved.m_pTarget.SetTargetName(zCTStrLiteral<char>("level:Door"));
    const std::string sText = _zExpectSavedTextParts(oSaved, {"level:Door"});
    zCTestGo oLoaded;
    ASSERT_TRUE(zISerializable::PasteInstanceFromString(zCTStr<char>(sText.c_str()), oLoaded).IsSuccess());
    EXPECT_EQ(zToStd(oLoaded.m_pTarget.GetTargetName()), "level:Door");
    EXPECT_FALSE(oLoaded.m_pTarget.HasTriedToResolve());

    // Version 1 wrote "-- None --" for no target.
    std::string sOld = sText;
    const size_t uAt = sOld.find("level:Door");
    sOld.replace(uAt, 10, "-- None --");
    const size_t uVersion = sOld.rfind("2", uAt);
    sOld[uVersion] = '1';
    ASSERT_TRUE(zISerializable::PasteInstanceFromString(zCTStr<char>(sOld.c_str()), oLoaded).IsSuccess());
    EXPECT_TRUE(oLoaded.m_pTarget.GetTargetName().IsEmpty());
}

TEST(GoPtr, TypedPointersHaveOneMetaClassPerTargetClass)
{
    const zIMetaClass& rMetaClass = zGetMetaClass<zCTGoPtr<zCGameObject>>();
    EXPECT_EQ(zToStd(rMetaClass.GetName()), "zCTGoPtr<zCGameObject>");
    EXPECT_EQ(zToStd(rMetaClass.GetLabel()), "Pointer to Game object");
    EXPECT_TRUE(rMetaClass.IsKindOf(zIGoPtr::MetaClass()));
    EXPECT_EQ(&zGetMetaClass<zCTGoPtr<zCGameObject>>(), &rMetaClass);

    // Values are bound pointers; a copy keeps owner and name, unresolved.
    zCTestGo oOwner("Owner");
    zCTGoPtr<zCGameObject>* pValue = static_cast<zCTGoPtr<zCGameObject>*>(rMetaClass.CreateObject());
    ASSERT_NE(pValue, nullptr);
    EXPECT_NE(pValue->GetCopyConstructFunction(), nullptr);
    EXPECT_FALSE(pValue->HasOwner());
    zCTGoPtr<zCGameObject> oPlain;
    EXPECT_EQ(oPlain.GetCopyConstructFunction(), nullptr);
    oPlain.Initialize(oOwner, zSGoPtrContext::Level);
    oPlain.SetTargetName(zCTStrLiteral<char>("level:Owner"));
    zIGoPtr* pCopy = static_cast<zIGoPtr*>(rMetaClass.CreateObjectCopy(&oPlain));
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetOwner(), &oOwner);
    EXPECT_EQ(zToStd(pCopy->GetTargetName()), "level:Owner");
    EXPECT_FALSE(pCopy->HasTriedToResolve());
    rMetaClass.DeleteObject(pCopy);
    rMetaClass.DeleteObject(pValue);

    // Binding twice is refused.
    zCExpectAssertions oExpect;
    oPlain.Initialize(oOwner, zSGoPtrContext::Level);
    EXPECT_TRUE(oExpect.Has("HasOwner() == false"));
}

TEST(GoPtr, ListsResolveTogetherAndKeepTheirNames)
{
    zCPtrFixture oFixture;
    zCGoPtrList oList;
    oList.Add(zCTStrLiteral<char>("level:Door"));
    oList.Add(zCTStrLiteral<char>("level:Nobody"));
    // Initialised after elements were added: they keep their names.
    oList.Initialize(oFixture.m_pOwner, zGetMetaClass<zCTestDoorGo>());
    EXPECT_EQ(zToStd(oList[0].GetTargetName()), "level:Door");
    EXPECT_EQ(&oList[1].GetTargetType(), &zGetMetaClass<zCTestDoorGo>());
    oList.ResolveAllGo();
    EXPECT_EQ(oList.GetRawGo(0), oFixture.m_pDoor);
    EXPECT_EQ(oList.GetRawGo(1), nullptr);
    // An element added to a resolved list resolves at once.
    oList.Add(zCTStrLiteral<char>("level:Door"));
    EXPECT_EQ(oList.GetRawGo(2), oFixture.m_pDoor);
    oList.SwapTargetNames(0, 1);
    EXPECT_EQ(oList.GetRawGo(0), nullptr);
    EXPECT_EQ(zToStd(oList[1].GetTargetName()), "level:Door");
    EXPECT_TRUE(oList[1].HasTriedToResolve());
    oList.SceneChange();
    EXPECT_EQ(oList.GetRawGo(1), nullptr);
    oList.UnresolveAllGo();
    {
        zCExpectAssertions oExpect;
        oList.GetRawGo(0);
        EXPECT_TRUE(oExpect.Has("m_bResolved"));
    }

    zCGameReport oReport;
    oList[0].SetTargetName(zCTStrLiteral<char>("scene:"));
    oList.GameCheck(zSGameCheck::PostStart, oReport, zCTStrLiteral<char>("Targets"), oFixture.m_pOwner);
    EXPECT_TRUE(oReport.GetEntries().IsEmpty());
    oList.GameCheck(zSGameCheck::PreStart, oReport, zCTStrLiteral<char>("Targets"), oFixture.m_pOwner);
    ASSERT_EQ(oReport.GetEntries().GetLength(), 1u);
    EXPECT_EQ(zToStd(oReport.GetEntries()[0]->m_sMessage), "Targets: Pointer (zCTestDoorGo): 'scene:' is empty");
    EXPECT_EQ(oReport.GetEntries()[0]->m_pAtom, oFixture.m_pOwner);
    EXPECT_EQ(oReport.GetCounts()[zSGameReportLevel::Info], 0u);
}

TEST(GoPtr, BoundPointersStartFromTheirContextAndCopyUnresolved)
{
    zCPtrFixture oFixture;
    zCTGoPtr<zCGameObject> oDeclared;
    EXPECT_FALSE(oDeclared.HasOwner());
    EXPECT_EQ(oDeclared.GetCopyConstructFunction(), nullptr);
    const char* const aszInitial[] = {"scene:", "level:", "sib:", ""};
    for (zInt32 iContext = 0; iContext <= zSGoPtrContext::_Count; ++iContext)
    {
        zCTGoPtrImpl<zCGameObject> oPtr(*oFixture.m_pOwner, zGoPtrTyper<zCGameObject>(),
                                        zSGoPtrContext::EType(iContext));
        EXPECT_EQ(zToStd(oPtr.GetTargetName()), aszInitial[iContext]) << iContext;
        EXPECT_EQ(oPtr.GetOwner(), oFixture.m_pOwner);
        EXPECT_FALSE(oPtr.HasTriedToResolve());
    }

    zCTGoPtrImpl<zCGameObject> oResolved(*oFixture.m_pOwner, zGoPtrTyper<zCGameObject>(), zSGoPtrContext::Level);
    oResolved.SetTargetName(zCTStrLiteral<char>("level:Door"));
    ASSERT_EQ(oResolved.Resolve(), oFixture.m_pDoor);
    zCTGoPtrImpl<zCGameObject> oCopy(oResolved);
    EXPECT_FALSE(oCopy.IsResolved());
    EXPECT_FALSE(oCopy.HasTriedToResolve());
    EXPECT_EQ(zToStd(oCopy.GetTargetName()), "level:Door");
    EXPECT_EQ(oCopy.GetOwner(), oFixture.m_pOwner);
    EXPECT_EQ(&oCopy.GetTargetType(), &zGetMetaClass<zCGameObject>());
    oResolved.Unresolve();

    zCExpectAssertions oExpect;
    zCTGoPtrImpl<zCGameObject> oBadTag(*oFixture.m_pOwner, static_cast<zCGameObject*>(nullptr), zSGoPtrContext::Scene);
    EXPECT_TRUE(oExpect.Has("a_pTyperPtr == reinterpret_cast<t_Type2*>(~((zSizeT)0))"));
}

TEST(GoPtr, TypedPointersOfAGameObjectOrAnOwnerStartWithTheDefaultName)
{
    zCTestGo oOwnerGo("Owner");
    zCTestPickOwner oOwner;
    zCTGoPtrImpl<zCTestDoorGo> oOfGo(static_cast<zCGameObject*>(&oOwnerGo));
    zCTGoPtrImpl<zCTestDoorGo> oOfNoGo(static_cast<zCGameObject*>(nullptr));
    zCTGoPtrImpl<zCTestDoorGo> oOfOwner(static_cast<zIGoPtrOwner*>(&oOwner));
    EXPECT_EQ(oOfGo.GetOwner(), static_cast<zIGoPtrOwner*>(&oOwnerGo));
    EXPECT_FALSE(oOfNoGo.HasOwner());
    EXPECT_EQ(oOfOwner.GetOwner(), &oOwner);
    for (const zCTGoPtrImpl<zCTestDoorGo>* pPtr : {&oOfGo, &oOfNoGo, &oOfOwner})
    {
        EXPECT_EQ(zToStd(pPtr->GetTargetName()), zToStd(zIGoPtr::GetInitialTargetName(zSGoPtrContext::_Count)));
        EXPECT_EQ(&pPtr->GetTargetType(), &zGetMetaClass<zCTestDoorGo>());
        EXPECT_FALSE(pPtr->IsResolved());
        EXPECT_NE(pPtr->GetCopyConstructFunction(), nullptr);
    }

    // In place: the same pointers; null storage builds nothing.
    alignas(zCTGoPtrImpl<zCTestDoorGo>) unsigned char acStorage[sizeof(zCTGoPtrImpl<zCTestDoorGo>)];
    EXPECT_EQ(zConstructGoPtrImpl<zCTestDoorGo>(nullptr, static_cast<zCGameObject*>(&oOwnerGo)), nullptr);
    zCTGoPtrImpl<zCTestDoorGo>* pPlaced =
        zConstructGoPtrImpl<zCTestDoorGo>(acStorage, static_cast<zCGameObject*>(&oOwnerGo));
    ASSERT_EQ(static_cast<void*>(pPlaced), static_cast<void*>(acStorage));
    EXPECT_EQ(pPlaced->GetOwner(), static_cast<zIGoPtrOwner*>(&oOwnerGo));
    pPlaced->~zCTGoPtrImpl();
    pPlaced = zConstructGoPtrImpl<zCTestDoorGo>(acStorage, static_cast<zIGoPtrOwner*>(&oOwner));
    EXPECT_EQ(pPlaced->GetOwner(), &oOwner);
    pPlaced->~zCTGoPtrImpl();
}

TEST(GoPtr, ACopyOfAResolvedTypedPointerIsUnresolvedAndDestructionUnresolves)
{
    // Hears the unresolutions too.
    struct zCUnresolvingOwner : zCTestPickOwner
    {
        void GoPtrUnresolving(zSGoPtrResolvingChangeReason::EType a_eReason, const zIGoPtr&) override
        {
            m_vUnresolving.push_back(a_eReason);
        }
        std::vector<zSGoPtrResolvingChangeReason::EType> m_vUnresolving;
    };
    zCTestDoorGo oDoor("Door");
    zCUnresolvingOwner oOwner;
    oOwner.m_vpCandidates = {&oDoor};
    oOwner.m_pPick = &oDoor;
    alignas(zCTGoPtrImpl<zCTestDoorGo>) unsigned char acStorage[sizeof(zCTGoPtrImpl<zCTestDoorGo>)];
    {
        zCTGoPtrImpl<zCTestDoorGo> oPtr(static_cast<zIGoPtrOwner*>(&oOwner));
        oPtr.SetTargetName(zCTStrLiteral<char>("level:Door"));
        ASSERT_EQ(oPtr.Resolve(), &oDoor);
        ASSERT_EQ(oOwner.m_vReasons.size(), 1u);

        // Through the copy function reflection uses.
        oPtr.GetCopyConstructFunction()(acStorage, oPtr);
        zCTGoPtrImpl<zCTestDoorGo>& rCopy = *reinterpret_cast<zCTGoPtrImpl<zCTestDoorGo>*>(acStorage);
        EXPECT_FALSE(rCopy.IsResolved());
        EXPECT_FALSE(rCopy.HasTriedToResolve());
        EXPECT_EQ(zToStd(rCopy.GetTargetName()), "level:Door");
        EXPECT_EQ(rCopy.GetOwner(), &oOwner);
        EXPECT_EQ(&rCopy.GetTargetType(), &zGetMetaClass<zCTestDoorGo>());
        rCopy.~zCTGoPtrImpl();
        // Destroying an unresolved copy tells the owner nothing.
        EXPECT_TRUE(oOwner.m_vUnresolving.empty());
    }
    // The resolved pointer was unresolved as it went, and the owner heard it.
    ASSERT_EQ(oOwner.m_vUnresolving.size(), 1u);
    EXPECT_EQ(oOwner.m_vUnresolving[0], zSGoPtrResolvingChangeReason::Requested);
}

TEST(GoPtr, TheMetaClassOfPointersToGameObjects)
{
    const zIMetaClass& rMetaClass = zGetMetaClass<zCTGoPtr<zCGameObject>>();
    zCMetaTypeFullId oFullId;
    rMetaClass.AppendFullId(oFullId);
    ASSERT_EQ(oFullId.GetLength(), 2u);
    EXPECT_EQ(oFullId.GetValue(0), 17615506u);
    EXPECT_EQ(oFullId.GetValue(1), 6034u);
    zCMetaTypeFullId oGoId;
    zCGameObject::MetaClass().AppendFullId(oGoId);
    ASSERT_EQ(oGoId.GetLength(), 1u);
    EXPECT_EQ(oGoId.GetValue(0), 6034u);
    EXPECT_TRUE(zCGameObject::MetaClass().IsAbstract());
    EXPECT_EQ(rMetaClass.GetSizeAlign().m_stSize, sizeof(zCTGoPtrImpl<zCGameObject>));
    EXPECT_EQ(rMetaClass.GetSizeAlign().m_stAlign, 8u);
    EXPECT_EQ(rMetaClass.GetSuperClass(), &zIGoPtr::MetaClass());
}

TEST(GoPtr, VectorsOfTypedPointersAreFoundByTheirWholeFullIdAndCopyUnresolved)
{
    using zTDoorPtrs = zCTVector<zCTGoPtr<zCTestDoorGo>>;
    const zIMetaClass& rVector = zGetMetaClass<zTDoorPtrs>();
    const zIMetaClass& rBuffer = zGetMetaClass<zCTBuffer<zCTGoPtr<zCTestDoorGo>>>();
    zCMetaTypeFullId oFullId;
    rVector.AppendFullId(oFullId);
    ASSERT_EQ(oFullId.GetLength(), 4u);
    const zUInt32 auParts[] = {17615500u, 8456u, 17615506u, zCTestDoorGo::c_uMetaClassId};
    for (zUInt uPart = 0; uPart < 4; ++uPart)
        EXPECT_EQ(oFullId.GetValue(uPart), auParts[uPart]) << uPart;
    const zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
    EXPECT_EQ(rLister.TryFindMetaClassByFullId(oFullId), &rVector);
    zCMetaTypeFullId oThreeParts;
    for (zUInt uPart = 0; uPart < 3; ++uPart)
        oThreeParts.Append(auParts[uPart], false);
    EXPECT_EQ(rLister.TryFindMetaClassByFullId(oThreeParts), nullptr);
    zCMetaTypeFullId oFlagged;
    for (zUInt uPart = 0; uPart < 4; ++uPart)
        oFlagged.Append(auParts[uPart], uPart == 3);
    EXPECT_EQ(rLister.TryFindMetaClassByFullId(oFlagged), nullptr);

    // Vector, then the buffer of the same element, then the collection base.
    EXPECT_EQ(rVector.GetSuperClass(), &rBuffer);
    ASSERT_NE(rBuffer.GetSuperClass(), nullptr);
    EXPECT_EQ(rBuffer.GetSuperClass()->GetId(), 17615494u);
    EXPECT_EQ(zToStd(rBuffer.GetSuperClass()->GetLabel()), "Collection");
    EXPECT_TRUE(rVector.IsKindOf(*rBuffer.GetSuperClass()));
    for (const zIMetaClass* pClass : {&rVector, &rBuffer})
    {
        const zIMetaAdapter* pAdapter = pClass->GetAdapters().Begin();
        ASSERT_NE(pAdapter, nullptr);
        EXPECT_EQ(zToStd(pAdapter->GetName()), "<unnamed meta adapter>");
        EXPECT_LT(zInt32(pAdapter->GetId()), 0);
    }

    // A copy through the class: every pointer keeps owner and name, unresolved.
    zCTestDoorGo oDoor("Door");
    zCTestPickOwner oOwner;
    oOwner.m_vpCandidates = {&oDoor};
    oOwner.m_pPick = &oDoor;
    zTDoorPtrs vSource;
    vSource.Add().Initialize(static_cast<zIGoPtrOwner&>(oOwner), zSGoPtrContext::Level);
    vSource[0].SetTargetName(zCTStrLiteral<char>("level:Door"));
    vSource.Add();
    ASSERT_EQ(vSource[0].Resolve(), &oDoor);
    zTDoorPtrs* pCopy = static_cast<zTDoorPtrs*>(rVector.CreateObjectCopy(&vSource));
    ASSERT_NE(pCopy, nullptr);
    ASSERT_EQ(pCopy->GetLength(), 2u);
    EXPECT_FALSE((*pCopy)[0].IsResolved());
    EXPECT_EQ((*pCopy)[0].GetOwner(), &oOwner);
    EXPECT_EQ(zToStd((*pCopy)[0].GetTargetName()), "level:Door");
    EXPECT_EQ((*pCopy)[0].Resolve(), &oDoor);
    EXPECT_FALSE((*pCopy)[1].HasOwner());
    rVector.DeleteObject(pCopy);
    vSource[0].Unresolve();
}

TEST(GoPtr, ListsCopyByAddingAndLoadIntoTheirHolder)
{
    zCPtrFixture oFixture;
    zCTGoPtrList<zCTestDoorGo> oList;
    oList.Initialize(oFixture.m_pOwner);
    oList.Add(zCTStrLiteral<char>("level:Door"));
    oList.Add(zCTStrLiteral<char>("level:Nobody"));
    oList.ResolveAllGo();
    zCGoPtrList oCopy(oList);
    ASSERT_EQ(oCopy.GetCount(), 2u);
    EXPECT_EQ(oCopy[0].GetOwner(), oFixture.m_pOwner);
    EXPECT_EQ(oCopy.GetRawGo(0), oFixture.m_pDoor);
    EXPECT_EQ(oCopy.GetRawGo(1), nullptr);
    oCopy.UnresolveAllGo();
    oList.UnresolveAllGo();

    // Loaded into a holder: the holder's owner and the list's type, whatever the file says.
    zCTestGo oSaved("Saved");
    oSaved.m_oTargets.Add(zCTStrLiteral<char>("level:Door"));
    zCTString<char> sText;
    ASSERT_TRUE(zISerializable::CopyInstanceToString(oSaved, sText).IsSuccess());
    ASSERT_TRUE(zISerializable::PasteInstanceFromString(sText, *oFixture.m_pOwner).IsSuccess());
    zCGoPtrList& rLoaded = oFixture.m_pOwner->m_oTargets;
    ASSERT_EQ(rLoaded.GetCount(), 1u);
    EXPECT_EQ(rLoaded[0].GetOwner(), static_cast<zIGoPtrOwner*>(oFixture.m_pOwner));
    EXPECT_EQ(&rLoaded[0].GetTargetType(), &zGetMetaClass<zCGameObject>());
    EXPECT_EQ(rLoaded[0].Resolve(), oFixture.m_pDoor);
    rLoaded[0].Unresolve();
}

TEST(GoPtr, ChecksReportEmptyMissingAndSceneContextPointers)
{
    zCPtrFixture oFixture;
    zCTGoPtr<zCGameObject> oPtr;
    oPtr.Initialize(*oFixture.m_pOwner, zSGoPtrContext::Scene);
    zCGameReport oReport;
    const zCTStrLiteral<char> sTitle("Teleport Call object ptr");
    zCGameReportEntry* pEntry = zGameCheckGoPtrSet(oReport, oPtr, sTitle, zCODE_REF, oFixture.m_pOwner);
    ASSERT_NE(pEntry, nullptr);
    EXPECT_EQ(zToStd(pEntry->m_sMessage), "Teleport Call object ptr: Pointer (Game object): 'scene:' is empty");
    EXPECT_EQ(pEntry->m_pAtom, oFixture.m_pOwner);
    EXPECT_EQ(zGameCheckGoPtrFound(oReport, oPtr, sTitle, zCODE_REF, nullptr), nullptr);

    oPtr.SetTargetName(zCTStrLiteral<char>("level:Missing"));
    pEntry = zGameCheckGoPtrFound(oReport, oPtr, sTitle, zCODE_REF, nullptr);
    ASSERT_NE(pEntry, nullptr);
    EXPECT_EQ(zToStd(pEntry->m_sMessage), "Teleport Call object ptr: Pointer (Game object): 'level:Missing' not found");

    oPtr.SetTargetName(zCTStrLiteral<char>("scene:Door"));
    pEntry = zGameCheckGoPtrFound(oReport, oPtr, sTitle, zCODE_REF, nullptr);
    ASSERT_NE(pEntry, nullptr);
    EXPECT_EQ(pEntry->m_eLevel, zSGameReportLevel::Info);
    EXPECT_EQ(zToStd(pEntry->m_sMessage),
              "Teleport Call object ptr: Pointer (Game object): 'scene:Door' is using scene instead of level");
    for (zSGameCheck::EType eCheck : {zSGameCheck::PostStart, zSGameCheck::SaveGame})
        EXPECT_EQ(zGameCheckGoPtrNotInScene(oPtr, eCheck, oReport, nullptr, zCODE_REF), nullptr);
    pEntry = zGameCheckGoPtrNotInScene(oPtr, zSGameCheck::PreStart, oReport, nullptr, zCODE_REF);
    ASSERT_NE(pEntry, nullptr);
    EXPECT_EQ(zToStd(pEntry->m_sMessage), ": Pointer (Game object): scene:Door is defined in the Scene context");
}

TEST(GoPtr, LargeLevelsResolveRenamedMovedAndNewObjects)
{
    zCTestSceneFixture oFixture;
    std::vector<zCTestGo*> vpGos;
    for (int iIndex = 0; iIndex < 100; ++iIndex)
    {
        vpGos.push_back(new zCTestGo(("Go" + std::to_string(iIndex)).c_str()));
        oFixture.m_oLevel.AddGameObject(*vpGos.back());
    }
    oFixture.m_oScene.AddLevel(oFixture.m_oLevel, true);
    zCTGoPtr<zCGameObject> oPtr;
    oPtr.Initialize(*vpGos[0], zSGoPtrContext::Level);
    auto _Find = [&oPtr](const char* a_szName)
    {
        oPtr.SetTargetName(zCTStr<char>(a_szName));
        zCGameObject* pFound = oPtr.TestResolve();
        return pFound;
    };
    EXPECT_EQ(_Find("level:Go42"), vpGos[42]);
    vpGos[42]->SetName(zCTStrLiteral<char>("Renamed"));
    EXPECT_EQ(_Find("level:Go42"), nullptr);
    EXPECT_EQ(_Find("level:Renamed"), vpGos[42]);

    // One object leaves and another comes: the same count, another object.
    oFixture.m_oLevel.RemoveGameObject(*vpGos[7]);
    zCTestGo* pNew = new zCTestGo("Newcomer");
    oFixture.m_oLevel.AddGameObject(*pNew);
    EXPECT_EQ(_Find("level:Newcomer"), pNew);
    EXPECT_EQ(_Find("level:Go7"), nullptr);
    delete vpGos[7];
}
