// The reflection records of the game-object model's types: ids, names,
// super-classes, abstract flags, copying and their places in start-up.

#include "Engine/zCBoolGoDelegateGameTest.h"
#include "Engine/zCCombinerGameTest.h"
#include "Engine/zCFloatGoDelegateGameTest.h"
#include "Engine/zCGameProbe.h"
#include "Engine/zCGoPtrList.h"
#include "Engine/zCGoReader.h"
#include "Engine/zCInputTesterGameTest.h"
#include "Engine/zCIntGoDelegateGameTest.h"
#include "Engine/zIImmaterialGo.h"
#include "Engine/zITransformedGoCpt.h"
#include "Support/zTestMetaRecords.h"
#include "zEngineTestClasses.h"

namespace
{
const std::vector<zSTestMetaRecord>& _Records()
{
    static const std::vector<zSTestMetaRecord> s_vRecords = {
        zTestMetaRecord<zCGoComponent>(6, "zCGoComponent", 0x003AAD34, "zIGameAtom", false, false),
        zTestMetaRecord<zIGoPtr>(7, "zIGoPtr", 0x022E97D6, nullptr, true, false),
        zTestMetaRecord<zCGameObject>(15, "zCGameObject", 0x00001792, "zIGameObject", true, false),
        zTestMetaRecord<zIImmaterialGo>(20, "zIImmaterialGo", 0x0053BFEF, "zCGameObject", true, false),
        zTestMetaRecord<zCGoPtrList>(31, "zCGoPtrList", 0x110D8887, "zISerializable", false, true),
        zTestMetaRecord<zITransformedGoCpt>(55, "zITransformedGoCpt", 0x0B9EE7FC, "zCGoComponent", false, false),
        zTestMetaRecord<zCGoDelegateArgument>(60, "zCGoDelegateArgument", 0x00001FC1, nullptr, false, true),
        zTestMetaRecord<zCGoDelegate>(61, "zCGoDelegate", 0x0000208B, nullptr, false, false),
        zTestMetaRecord<zCGoReader>(63, "zCGoReader", 0x00002093, nullptr, false, false),
        zTestMetaRecord<zCInputTesterGameTest>(74, "zCInputTesterGameTest", 0x0000207D, "zIGameTest", false, true),
        zTestMetaRecord<zCBoolGoDelegateGameTest>(75, "zCBoolGoDelegateGameTest", 0x00002018, "zIGameTest", false,
                                                  false),
        zTestMetaRecord<zCFloatGoDelegateGameTest>(76, "zCFloatGoDelegateGameTest", 0x0000201A, "zIGameTest", false,
                                                   false),
        zTestMetaRecord<zCIntGoDelegateGameTest>(77, "zCIntGoDelegateGameTest", 0x00001B66, "zIGameTest", false, false),
        zTestMetaRecord<zCCombinerGameTest>(78, "zCCombinerGameTest", 0x00002019, "zIGameTest", false, true),
    };
    return s_vRecords;
}
} // namespace

TEST(EngineRecords, EveryRecordHasItsIdNameSuperClassKindAndCopyAndRegistersInItsPlace)
{
    zExpectMetaRecords(_Records());
    zExpectMetaGettersBuildNothingNew(_Records());
}

TEST(EngineRecords, TestsProbesAndReadersAnswerTheirOwnClass)
{
    EXPECT_TRUE(zGetMetaClass<zIGameTest>().IsAbstract());
    EXPECT_EQ(zGetMetaClass<zIGameTest>().GetId(), 0x0000202Eu);
    EXPECT_EQ(zGetMetaClass<zCGameProbe>().GetId(), 8219u);
    EXPECT_EQ(zTestClassName(*zGetMetaClass<zCGameProbe>().GetSuperClass()), "zISerializable");
    zCGoReader oReader;
    EXPECT_EQ(&oReader.GetMetaClass(), &zGetMetaClass<zCGoReader>());
    EXPECT_EQ(zToStd(zGetMetaClass<zCGoDelegate>().GetLabel()), "Method");
}
