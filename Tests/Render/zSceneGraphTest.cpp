// The scene-graph core and the 2D node graph: levels and dirty counts as nodes
// join a graph, the node-update pass, the partitioning slots, and node removal
// with the connectors that touch a node.

#include "Reflection/zMathMetaClasses.h"
#include "Render/zC2dGraph.h"
#include "Render/zCSceneGraph.h"
#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

namespace
{
class zCCountingNode : public zI3dGraphNode
{
public:
    void UpdateWorldTransform() override { ++m_uUpdates; }
    zUInt m_uUpdates = 0;
};

class zCTestPlug : public zI2dGraphPlug
{
public:
    const char* GetTypeName() const override { return "float"; }
};

class zCTestGraphNode : public zI2dGraphNode
{
public:
    void GenerateInner(zC2dGraphOutput&) const override {}
};
} // namespace

TEST(SceneGraph, NodesJoiningAGraphTakeLevelsAndAreUpdatedOnce)
{
    zCSceneGraph oGraph;
    oGraph.GetRenderCache().InitDefaultPartitioning();
    zCCountingNode* pPrimary = new zCCountingNode();
    zCCountingNode* pChild = new zCCountingNode();
    zCCountingNode* pGrandChild = new zCCountingNode();
    pChild->AttachChild(*pGrandChild);
    pPrimary->AttachChild(*pChild);
    EXPECT_EQ(pGrandChild->GetGraphLevel(), zSGraphNodeLevel::Unattached);
    EXPECT_FALSE(pGrandChild->IsWorldTransformDirty());

    oGraph.AttachNode(*pPrimary);
    EXPECT_EQ(pPrimary->GetGraphLevel(), zSGraphNodeLevel::PrimaryNode);
    EXPECT_EQ(pGrandChild->GetGraphLevel(), zSGraphNodeLevel::SecondaryNode);
    EXPECT_EQ(pGrandChild->GetPrimaryNode(), pPrimary);
    EXPECT_EQ(pPrimary->GetDirtyChildCount(), 3u);
    EXPECT_TRUE(pGrandChild->IsVisibleRec());

    oGraph.StepRun(zSTime(0.1f, 0.1f));
    EXPECT_EQ(pGrandChild->m_uUpdates, 1u);
    EXPECT_FALSE(pPrimary->HasDirtyChild());
    EXPECT_FALSE(pPrimary->GetIsInNodeVectorToUpdate());
    oGraph.StepRun(zSTime(0.1f, 0.2f));
    EXPECT_EQ(pGrandChild->m_uUpdates, 1u);

    pChild->SetVisible(false);
    EXPECT_FALSE(pGrandChild->IsVisibleRec());
    pChild->SetVisible(true);
    EXPECT_TRUE(pGrandChild->IsVisibleRec());
    zCExpectAssertions oExpect;
    oGraph.GetRootNode().SetVisible(false);
    EXPECT_TRUE(oExpect.Has("m_pParent != nullptr"));
    EXPECT_TRUE(oGraph.GetRootNode().IsVisible());
    // The graph destroys what is still attached.
}

TEST(SceneGraph, PartitioningSlotsAreMadeFromTheirClasses)
{
    zCSceneGraph oGraph;
    zCSceneGraphRenderCache& rCache = oGraph.GetRenderCache();
    rCache.InitPartitioning(zSSceneGraphPartitioning::Default, zGetMetaClass<zCNullPartitioner>(), 5.0f);
    rCache.InitPartitioning(zSSceneGraphPartitioning::Graphic, zGetMetaClass<zCBasicOctree>(), 5.0f);
    EXPECT_EQ(rCache.GetPartitioning(zSSceneGraphPartitioning::Graphic).GetClassId(), zCBasicOctree::c_uClassId);
    EXPECT_EQ(rCache.GetPartitioning(zSSceneGraphPartitioning::Graphic).GetMinCellSize(), 5.0f);
    EXPECT_EQ(rCache.GetPartitioning(zSSceneGraphPartitioning::Default).GetClassId(), zCNullPartitioner::c_uClassId);
    EXPECT_EQ(zCSceneGraphRenderCache::GetPartitioningType(5803), zSSceneGraphPartitioning::Graphic);
    EXPECT_EQ(zCSceneGraphRenderCache::GetPartitioningType(5884), zSSceneGraphPartitioning::Default);
    zCExpectAssertions oExpect;
    rCache.InitDefaultPartitioning();
    EXPECT_TRUE(oExpect.Has("m_apRenderableObjectsPartitionning[a_ePartitioning] == 0"));
}

TEST(NodeGraph, RemovingANodeRemovesTheConnectorsThatTouchIt)
{
    zC2dGraph oGraph;
    zCTestGraphNode* pFrom = new zCTestGraphNode();
    zCTestGraphNode* pMiddle = new zCTestGraphNode();
    zCTestGraphNode* pTo = new zCTestGraphNode();
    for (zCTestGraphNode* pNode : {pFrom, pMiddle, pTo})
        oGraph.AddNode(*pNode, zCTStrLiteral<char>("Node"));
    zI2dGraphPlug& rOut = pFrom->AddPlugOut(*new zCTestPlug(), zCTStrLiteral<char>("Out"));
    zI2dGraphPlug& rMiddleIn = pMiddle->AddPlugIn(*new zCTestPlug(), zCTStrLiteral<char>("In"));
    zI2dGraphPlug& rMiddleOut = pMiddle->AddPlugOut(*new zCTestPlug(), zCTStrLiteral<char>("Out"));
    zI2dGraphPlug& rIn = pTo->AddPlugIn(*new zCTestPlug(), zCTStrLiteral<char>("In"));
    oGraph.AddConnector(rOut, rMiddleIn);
    oGraph.AddConnector(rMiddleOut, rIn);
    oGraph.AddConnector(rOut, rIn);
    EXPECT_EQ(oGraph.GetNodeCounter(), 3u);
    oGraph.RemoveNode(*pMiddle);
    ASSERT_EQ(oGraph.GetConnectors().GetLength(), 1u);
    EXPECT_EQ(oGraph.GetConnectors()[0].m_pPlugTo, &rIn);
    EXPECT_EQ(oGraph.GetNodes().GetLength(), 2u);
    EXPECT_EQ(oGraph.GetNodeCounter(), 3u);
}
