#include "Kernel/zCTDynamicPlaceHolder.h"
#include "Kernel/zCTNodeHierarchy.h"
#include "Kernel/zCTRefCountPointer.h"
#include "Kernel/zCTStateObject.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class zCOwner : public zIRefCountOwner
{
public:
    void ObjectRefCountReachedZero(zCRefCountObject& a_rObject) override { m_vpReleased.push_back(&a_rObject); }
    std::vector<zCRefCountObject*> m_vpReleased;
};

class zCResource : public zCRefCountObject
{
public:
    explicit zCResource(zIRefCountOwner* a_pOwner) : zCRefCountObject(a_pOwner) {}
};

class zCTimer : public zCTHierarchyNode<zCTimer, 0>
{
};

struct zSColor16
{
    float m_afChannels[4];
};

class zCMachine
{
public:
    void Idle(zStateEvent::EType) {}
    zCTStateObject<zCMachine, void, 0> m_oState;
};
} // namespace

TEST(RefCount, PointersCountAndTellTheOwnerOnce)
{
    zCOwner oOwner;
    zCResource oResource(&oOwner);
    {
        const zCTRefCountPointer<zCResource> pFirst(&oResource);
        EXPECT_EQ(oResource.m_uRefCount, 1u);
        zCTRefCountPointer<zCResource> pSecond(pFirst);
        EXPECT_EQ(oResource.m_uRefCount, 2u);
        pSecond = nullptr;
        EXPECT_EQ(oResource.m_uRefCount, 1u);
        EXPECT_TRUE(oOwner.m_vpReleased.empty());
    }
    EXPECT_EQ(oResource.m_uRefCount, 0u);
    ASSERT_EQ(oOwner.m_vpReleased.size(), 1u);
    EXPECT_EQ(oOwner.m_vpReleased[0], &oResource);

    // Assigning the held object again never lets the count reach zero.
    zCTRefCountPointer<zCResource> pHeld(&oResource);
    pHeld = &oResource;
    pHeld = pHeld;
    EXPECT_EQ(oResource.m_uRefCount, 1u);
    EXPECT_EQ(oOwner.m_vpReleased.size(), 1u);
    pHeld.Reset();
    EXPECT_EQ(oOwner.m_vpReleased.size(), 2u);

    // Without an owner nothing further happens.
    zCResource oOrphan(nullptr);
    {
        const zCTRefCountPointer<zCResource> pOrphan(&oOrphan);
    }
    EXPECT_EQ(oOrphan.m_uRefCount, 0u);

    zCExpectAssertions oExpect;
    oOrphan.Release(pHeld);
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sWritten, "m_uRefCount > 0");
    EXPECT_EQ(oExpect[0].Operand("m_uRefCount"), "0");
    EXPECT_EQ(oOrphan.m_uRefCount, 0u);
}

TEST(PlaceHolder, InPlaceOrExternalStorage)
{
    zCTDynamicPlaceHolder<8, 8> oHolder;
    oHolder.GrabObject<float>() = 2.5f;
    EXPECT_EQ(static_cast<const void*>(&oHolder.GetObject<float>()),
              static_cast<const void*>(&oHolder.GrabObject<float>()));
    EXPECT_EQ(oHolder.GetObject<float>(), 2.5f);

    zCExpectAssertions oExpect;
    oHolder.GetObject<zSColor16>(); // then read from scratch memory, which is reported too
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sWritten, "rThis.GetAvailableSizeAlign().template Fits<t_Type>()");
    EXPECT_EQ(oExpect[0].m_sExpanded, "(*this).GetAvailableSizeAlign().template Fits<t_Type>()");

    alignas(4) unsigned char acExternal[16];
    oHolder.SetExternalBuffer(acExternal, 16, 4);
    EXPECT_EQ(oHolder.GetAvailableSizeAlign().m_stSize, 16u);
    EXPECT_EQ(static_cast<const void*>(&oHolder.GetObject<zSColor16>()), static_cast<const void*>(acExternal));
    oExpect.Clear();
    oHolder.GetObject<double>(); // alignment 8 is more than the buffer offers
    EXPECT_TRUE(oExpect.Has("rThis.GetAvailableSizeAlign().template Fits<t_Type>()"));
    oHolder.SetExternalBuffer(nullptr, 0, 0);
    EXPECT_EQ(oHolder.GetAvailableSizeAlign().m_stAlign, 8u);
}

TEST(Hierarchy, ChildrenKnowTheirParent)
{
    zCTimer oRoot;
    zCTimer oOther;
    zCTimer aoChildren[3];
    oRoot.AddChild(aoChildren[1]);
    oRoot.AddChild(aoChildren[0]);
    oRoot.AddChildLast(aoChildren[2]);
    EXPECT_EQ(aoChildren[0].GetParent(), &oRoot);
    EXPECT_EQ(oRoot.GetChildren().GetLength(), 3u);
    EXPECT_EQ(oRoot.GetChildren().GetFirstNode(), &aoChildren[0]);
    EXPECT_EQ(oRoot.GetChildren().GetLastNode(), &aoChildren[2]);

    zCExpectAssertions oExpect;
    oOther.AddChild(aoChildren[1]);
    oOther.RemoveChild(aoChildren[1]);
    ASSERT_EQ(oExpect.Count(), 2u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "rChild.m_ptParent == 0");
    EXPECT_EQ(oExpect[0].m_sWritten, "rChild.m_ptParent == NULL");
    EXPECT_EQ(oExpect[1].m_sWritten, "rChild.m_ptParent == this");
    EXPECT_EQ(aoChildren[1].GetParent(), &oRoot);

    oRoot.RemoveChild(aoChildren[1]);
    EXPECT_EQ(aoChildren[1].GetParent(), nullptr);
    oRoot.RemoveAllChildren();
    EXPECT_TRUE(oRoot.GetChildren().IsEmpty());
    EXPECT_EQ(aoChildren[2].GetParent(), nullptr);
}

TEST(StateObject, MustLeaveItsStateBeforeDying)
{
    {
        zCMachine oMachine;
        EXPECT_EQ(oMachine.m_oState.GetCurrentState(), nullptr);
        EXPECT_EQ(oMachine.m_oState.m_oStateChanged.m_uNextCall, zCt::uMax);
    }
    zCExpectAssertions oExpect;
    {
        zCMachine oMachine;
        oMachine.m_oState.m_pCurrentState = &zCMachine::Idle;
    }
    ASSERT_EQ(oExpect.Count(), 1u);
    EXPECT_EQ(oExpect[0].m_sExpanded, "m_pCurrentState == 0");
}
