#include "Render/zCSceneGraph.h"

#include "Render/zI3dObject.h"

void zCSceneGraph::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Scene graph"));
}

zCSceneGraph::zCSceneGraph() : m_oRootNode(*this)
{
    m_oRootNode.m_eGraphLevel = zSGraphNodeLevel::RootNode;
    SetPriority(c_iStepPriority);
}

zCSceneGraph::~zCSceneGraph()
{
    m_oRenderCache.DestroyPartitionings();
    // Nodes left attached leave while the update vector still exists.
    while (m_oRootNode.GetChildren().IsNotEmpty())
    {
        zI3dGraphNode& rNode = m_oRootNode.GetChildren().GetFirstObject();
        m_oRootNode.DetachChild(rNode);
        delete &rNode;
    }
}

void zCSceneGraph::StepRun(const zSTime& a_rTime)
{
    _UpdateNodes();
    m_oScheduler.Run(a_rTime);
    _UpdateNodes();
    m_oRenderCache.Update();
}

void zCSceneGraph::_UpdateNodes()
{
    m_bUpdatingNodes = true;
    const zUInt uCount = m_vpNodesToUpdate.GetLength();
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        if (zI3dGraphNode* pNode = m_vpNodesToUpdate[uIndex])
            _UpdatePrimaryNode(*pNode);
    m_vpNodesToUpdate.Clear();
    for (zI3dObject* pObject = m_oRootNode.GetObjects().Begin(); pObject != m_oRootNode.GetObjects().End();
         pObject = m_oRootNode.GetObjects().Next(pObject))
        pObject->UpdateWorldBounds(false);
    m_bUpdatingNodes = false;
}

void zCSceneGraph::_UpdatePrimaryNode(zI3dGraphNode& a_rNode)
{
    zASSERT(a_rNode.GetGraphLevel() == zSGraphNodeLevel::PrimaryNode);
    zASSERT(a_rNode.GetIsInNodeVectorToUpdate());
    zASSERT(a_rNode.GetIndexInVectorToUpdate() != zCt::uMax);
    zASSERT(a_rNode.HasDirtyChild());
    _UpdateNode(a_rNode, false);
    zASSERT(a_rNode.HasDirtyChild() == false);
    a_rNode._TakenFromUpdateVector();
}

void zCSceneGraph::_UpdateNode(zI3dGraphNode& a_rNode, bool a_bForced)
{
    const bool bRecompute = a_bForced || a_rNode.IsWorldTransformDirty();
    if (bRecompute)
    {
        a_rNode.UpdateWorldTransform();
        for (zI3dObject* pObject = a_rNode.GetObjects().Begin(); pObject != a_rNode.GetObjects().End();
             pObject = a_rNode.GetObjects().Next(pObject))
            pObject->UpdateWorldBounds(true);
        a_rNode._ClearWorldTransformDirty();
    }
    for (zI3dGraphNode* pChild = a_rNode.GetChildren().Begin(); pChild != a_rNode.GetChildren().End();
         pChild = a_rNode.GetChildren().Next(pChild))
    {
        zASSERT(pChild->GetGraphLevel() == zSGraphNodeLevel::SecondaryNode);
        _UpdateNode(*pChild, bRecompute);
    }
}
