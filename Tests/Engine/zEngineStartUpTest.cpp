// What start-up leaves in place before the first level loads: the game-object and
// scene classes in the class registry, the input definition list, and the
// engine's entries in the start-up order.

#include "Engine/zCBoolGoDelegateGameTest.h"
#include "Engine/zCCombinerGameTest.h"
#include "Engine/zCFloatGoDelegateGameTest.h"
#include "Engine/zCGameInputDefList.h"
#include "Engine/zCGoDelegate.h"
#include "Engine/zCGoReader.h"
#include "Engine/zCInputTesterGameTest.h"
#include "Engine/zCIntGoDelegateGameTest.h"
#include "Kernel/zGlobalFunctions.h"
#include "Reflection/zCMetaClassLister.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
struct zSStartUpClass
{
    const char* m_szName;
    zUInt32 m_uId;
};

// clang-format off
const zSStartUpClass c_aStartUpClasses[] = {
    {"zITransformedGoCpt", 194963452},
    {"zCGoDelegateArgument", zCGoDelegateArgument::c_uMetaClassId},
    {"zCGoDelegate", zCGoDelegate::c_uMetaClassId},
    {"zCGoReader", zCGoReader::c_uMetaClassId},
    {"zCGameProbe", 8219},
    {"zIGameTest", 8238},
    {"zCInputTesterGameTest", zCInputTesterGameTest::c_uMetaClassId},
    {"zCBoolGoDelegateGameTest", zCBoolGoDelegateGameTest::c_uMetaClassId},
    {"zCFloatGoDelegateGameTest", zCFloatGoDelegateGameTest::c_uMetaClassId},
    {"zCIntGoDelegateGameTest", zCIntGoDelegateGameTest::c_uMetaClassId},
    {"zCCombinerGameTest", zCCombinerGameTest::c_uMetaClassId},
    {"zCLogGameCall", 8032},
    {"zCConditionalGameCall", 8932},
    {"zCMultiStateCall", 112119105},
    {"zCSetMasterLevelGameCall", 1490},
    {"zCRandomGameCall", 8035},
    {"zCRandomGameCallEntry", 8036},
    {"zCBasicTeleportCall", 116064127},
    {"zCGoGraph", 5778},
    {"zCGoGraphNodeObject", 5779},
    {"zCGoStateBuffer", 112028913},
    {"zCStateApplyTarget", 112031141},
    {"zCStateApplyState", 112029823},
    {"zCMultiStateApplyGo", 112028825},
    {"zCGameLevelDatabase", 105552589},
    {"zCGameSave", 199100135},
    {"zCMonoStateSaveEntry", 112484232},
    {"zCMonoStateSaveEntryItem", 112486287},
    {"zCMultiStateSaveEntry", 112055925},
    {"zCStateSave", 112052840},
};
// clang-format on
} // namespace

TEST(EngineStartUp, EveryGameObjectAndSceneClassIsFoundByNameAndId)
{
    const zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
    for (const zSStartUpClass& rClass : c_aStartUpClasses)
    {
        const zIMetaClass* pByName = rLister.TryFindMetaClassByName(rClass.m_szName, true);
        ASSERT_NE(pByName, nullptr) << rClass.m_szName;
        EXPECT_EQ(rLister.TryFindMetaClass(rClass.m_uId), pByName) << rClass.m_szName;
        EXPECT_EQ(pByName->GetId(), rClass.m_uId) << rClass.m_szName;
    }
}

TEST(EngineStartUp, TheInputDefinitionListIsCreatedEmptyAndTheEntriesRunAtTheirPriorities)
{
    ASSERT_NE(zCGameInputDefList::GetSingle(), nullptr);
    EXPECT_TRUE(zCGameInputDefList::GetSingle()->GetInputDefs().IsEmpty());
    EXPECT_EQ(zCGameInputDefList::GetSingle()->FindInputDef(zCTStr<char>("Jump")), nullptr);
    std::vector<zUInt> vPriorities;
    zCGlobalFunction::zCGlobalList& rList = zCGlobalFunction::GetGlobalList();
    for (zCGlobalFunction* pEntry = rList.Begin(); pEntry != rList.End();
         pEntry = zCGlobalFunction::zCGlobalList::Next(pEntry))
    {
        vPriorities.push_back(pEntry->GetPriority());
        if (pEntry->HasFunction())
        {
            EXPECT_TRUE(pEntry->IsInitialized()) << pEntry->GetPriority();
        }
    }
    // Sorted from the highest priority down, the engine's places among them.
    for (size_t stIndex = 1; stIndex < vPriorities.size(); ++stIndex)
        EXPECT_GE(vPriorities[stIndex - 1], vPriorities[stIndex]);
    for (const zUInt uPriority : {3900u, 3899u, 3000u, 1750u, 1250u})
        EXPECT_NE(std::find(vPriorities.begin(), vPriorities.end(), uPriority), vPriorities.end()) << uPriority;
    EXPECT_GE(std::count(vPriorities.begin(), vPriorities.end(), 3900u), 2);
    // A second start-up of the list would find it there.
    zCExpectAssertions oAssertions;
    zCGameInputDefList* pList = zCGameInputDefList::GetSingle();
    zCGameInputDefList::_InitTerm(true);
    EXPECT_TRUE(oAssertions.Has("g_pCGameInputDefList == 0"));
    EXPECT_EQ(zCGameInputDefList::GetSingle(), pList);
}
