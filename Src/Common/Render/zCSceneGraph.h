#pragma once

// One 3D scene: the root node of its node tree, the vector of primary nodes whose
// subtrees hold dirty world matrices, a scheduler of its own and the render
// cache. It is a schedule step of its owner's scheduler (priority -20000): each
// run recomputes the dirty world matrices, runs its own scheduler between two
// such passes and maintains the partitionings.
//
// The owner creates both partitionings before the first object is attached and
// detaches its nodes before the graph goes.

#include "Kernel/zCScheduler.h"
#include "Kernel/zCTVector.h"
#include "Render/zC3dRootNode.h"
#include "Render/zCSceneGraphRenderCache.h"

class zCSceneGraph : public zIScheduleStep
{
    zMETA_CLASS(zCSceneGraph, zCNullClass, 336562311) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    static constexpr zInt c_iStepPriority = -20000;

    zCSceneGraph();
    zCSceneGraph(const zCSceneGraph&) = delete;
    zCSceneGraph& operator=(const zCSceneGraph&) = delete;
    ~zCSceneGraph() override;

    void StepRun(const zSTime& a_rTime) override;
    // The node-update pass: every queued primary node's dirty subtree.
    void _UpdateNodes();

    zC3dRootNode& GetRootNode() { return m_oRootNode; }
    const zC3dRootNode& GetRootNode() const { return m_oRootNode; }
    void AttachNode(zI3dGraphNode& a_rNode) { m_oRootNode.AttachChild(a_rNode); }
    void DetachNode(zI3dGraphNode& a_rNode) { m_oRootNode.DetachChild(a_rNode); }
    zCScheduler& GetScheduler() { return m_oScheduler; }
    zCSceneGraphRenderCache& GetRenderCache() { return m_oRenderCache; }
    bool IsUpdatingNodes() const { return m_bUpdatingNodes; }
    zCTVector<zI3dGraphNode*>& _GrabNodesToUpdate() { return m_vpNodesToUpdate; }

private:
    void _UpdatePrimaryNode(zI3dGraphNode& a_rNode);
    void _UpdateNode(zI3dGraphNode& a_rNode, bool a_bForced);

    zCScheduler m_oScheduler;
    zC3dRootNode m_oRootNode;
    zCTVector<zI3dGraphNode*> m_vpNodesToUpdate;
    bool m_bUpdatingNodes = false;
    zCSceneGraphRenderCache m_oRenderCache;
};
