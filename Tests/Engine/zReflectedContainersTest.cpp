// The reflected containers of scenes and saves: one meta-class per container
// type, element access that refers to the container's slots, and the adapter that
// carries the access.

#include "Engine/zCGameLevelLinks.h"
#include "Engine/zCStateSave.h"
#include "Reflection/zCMetaClassLister.h"
#include "Reflection/zCTCollectionAccess.h"
#include "Reflection/zCVariant.h"
#include "Reflection/zICollectionAccess.h"
#include "Support/zTestAssert.h"
#include "zEngineTestClasses.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

namespace
{
using zCGoVector = zCTVector<zCGameObject*>;

const zICollectionAccess& AccessOf(const zIMetaClass& a_rClass)
{
    zIMetaAdapter* pAdapter =
        a_rClass.FindAdapter(&zGetMetaClass<zICollectionAccess>(), &a_rClass.GetDefaultAspect(), false);
    EXPECT_NE(pAdapter, nullptr);
    return *pAdapter->GetAccessAs<zICollectionAccess>();
}

template <class t_Container>
void ExpectOneMetaClass()
{
    const zIMetaClass& rFirst = zGetMetaClass<t_Container>();
    EXPECT_EQ(&rFirst, &zGetMetaClass<t_Container>());
    zCMetaTypeFullId oFullId;
    rFirst.AppendFullId(oFullId);
    EXPECT_EQ(zCMetaClassLister::GrabInstance().TryFindMetaClassByFullId(oFullId), &rFirst);
    EXPECT_EQ(&AccessOf(rFirst).GetObjectType(),
              &zGetMetaType<std::remove_reference_t<decltype(*std::declval<t_Container&>().GetBuffer())>>());
}
} // namespace

TEST(ReflectedContainers, EachContainerTypeHasOneMetaClassWithItsElementType)
{
    ExpectOneMetaClass<zCTVector<zCMonoStateSaveEntry*>>();
    ExpectOneMetaClass<zCTBuffer<zCMonoStateSaveEntry*>>();
    ExpectOneMetaClass<zCTVector<zCMultiStateSaveEntry*>>();
    ExpectOneMetaClass<zCTBuffer<zCMultiStateSaveEntry*>>();
    ExpectOneMetaClass<zCTVector<zCMonoStateSaveEntryItem*>>();
    ExpectOneMetaClass<zCTBuffer<zCMonoStateSaveEntryItem*>>();
    ExpectOneMetaClass<zCGoVector>();
    ExpectOneMetaClass<zCTBuffer<zCGameObject*>>();
    ExpectOneMetaClass<zCTVector<zCGameLevelLink>>();
    ExpectOneMetaClass<zCTBuffer<zCGameLevelLink>>();
    EXPECT_EQ(&AccessOf(zGetMetaClass<zCTVector<zCGameLevelLink>>()).GetObjectType(),
              &zGetMetaClass<zCGameLevelLink>());
}

TEST(ReflectedContainers, AVectorOfGameObjectPointersIsWrittenThroughItsElements)
{
    zCTestGo oFirst;
    zCTestGo oSecond;
    zCTestGo oOther;
    zCGoVector vpGos;
    vpGos.AddCopy(&oFirst);
    vpGos.AddCopy(&oSecond);
    zCVariant vCollection;
    vCollection.SetRef(vpGos);
    const zICollectionAccess& rAccess = AccessOf(zGetMetaClass<zCGoVector>());
    ASSERT_EQ(rAccess.GetLength(vCollection), 2u);
    for (zUInt32 uIndex = 0; uIndex < 2; ++uIndex)
    {
        zCVariant vElement;
        rAccess.GetObject(vCollection, uIndex, vElement);
        EXPECT_EQ(vElement.GetValuePtr(), &vpGos[uIndex]);
        EXPECT_EQ(&vElement.GetType(), &zGetMetaType<zCGameObject*>());
        EXPECT_FALSE(vElement.IsCopy());
        *static_cast<zCGameObject**>(vElement.GetValuePtr()) = &oOther;
        EXPECT_EQ(vpGos[uIndex], &oOther);
    }
}

TEST(ReflectedContainers, AVectorAccessRefusesABufferAndTheAdapterIsItsOwnAccess)
{
    using zCAccess = zCTVectorCollectionAccess<zCGoVector>;
    using zCAdapter = zCTMetaAdapterImpl<zICollectionAccess, zCAccess>;
    const zICollectionAccess& rAccess = AccessOf(zGetMetaClass<zCGoVector>());
    EXPECT_NE(dynamic_cast<const zCAccess*>(&rAccess), nullptr);
    zCGameObject* apGos[1] = {nullptr};
    zCTBuffer<zCGameObject*> oBuffer(apGos, 1);
    zCVariant vBuffer;
    vBuffer.SetRef(oBuffer);
    {
        zCExpectAssertions oAssertions;
        zCVariant vElement;
        rAccess.GetObject(vBuffer, 0, vElement);
        EXPECT_GT(oAssertions.Count(), 0u);
    }
    // Deleting through the access frees the whole adapter.
    zICollectionAccess* pAccess = new zCAdapter();
    EXPECT_EQ(static_cast<zIMetaAdapter*>(static_cast<zCAdapter*>(pAccess))->GetAccess(), pAccess);
    delete pAccess;
}
