#include "Render/zI3dGraphNode.h"

#include "Kernel/zThread.h"
#include "Render/zCSceneGraph.h"
#include "Render/zI3dObject.h"

void zI3dGraphNode::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("3d Graph Node"));
}

zI3dGraphNode::zI3dGraphNode(zCSceneGraph& a_rSceneGraph) : m_pSceneGraph(&a_rSceneGraph), m_bVisibleRec(true)
{
}

zI3dGraphNode::~zI3dGraphNode()
{
    zASSERT(GetIsInNodeVectorToUpdate() == false);
    while (m_lChildren.IsNotEmpty())
    {
        zI3dGraphNode& rChild = m_lChildren.GetFirstObject();
        DetachChild(rChild);
        delete &rChild;
    }
    while (m_lObjects.IsNotEmpty())
    {
        zI3dObject& rObject = m_lObjects.GetFirstObject();
        DetachObject(rObject);
        delete &rObject;
    }
    if (m_pParent != nullptr)
        m_pParent->DetachChild(*this);
}

void zI3dGraphNode::SelfCheck() const
{
    zASSERT((m_bVisibleRec) == ((m_pSceneGraph != 0) && m_bVisible &&
                                ((GetClassId() == c_u3dRootNodeClassId) || (*(m_pParent)).m_bVisibleRec)));
}

bool zI3dGraphNode::_IsSceneGraphUpdatingNodes() const
{
    return m_pSceneGraph != nullptr && m_pSceneGraph->IsUpdatingNodes();
}

void zI3dGraphNode::_SetChildGraphLevel(const zI3dGraphNode& a_rParent, zI3dGraphNode& a_rChild)
{
    switch (a_rParent.m_eGraphLevel)
    {
    case zSGraphNodeLevel::Unattached:
        a_rChild.m_eGraphLevel = zSGraphNodeLevel::Unattached;
        a_rChild.m_pPrimaryNode = nullptr;
        break;
    case zSGraphNodeLevel::RootNode:
        a_rChild.m_eGraphLevel = zSGraphNodeLevel::PrimaryNode;
        a_rChild.m_pPrimaryNode = nullptr;
        break;
    case zSGraphNodeLevel::PrimaryNode:
        a_rChild.m_eGraphLevel = zSGraphNodeLevel::SecondaryNode;
        a_rChild.m_pPrimaryNode = const_cast<zI3dGraphNode*>(&a_rParent);
        break;
    case zSGraphNodeLevel::SecondaryNode:
        a_rChild.m_eGraphLevel = zSGraphNodeLevel::SecondaryNode;
        a_rChild.m_pPrimaryNode = a_rParent.m_pPrimaryNode;
        break;
    }
    for (zI3dGraphNode* pChild = a_rChild.m_lChildren.Begin(); pChild != a_rChild.m_lChildren.End();
         pChild = a_rChild.m_lChildren.Next(pChild))
        _SetChildGraphLevel(a_rChild, *pChild);
}

void zI3dGraphNode::_SetUnattachedRec(zI3dGraphNode& a_rNode)
{
    a_rNode.m_eGraphLevel = zSGraphNodeLevel::Unattached;
    a_rNode.m_pPrimaryNode = nullptr;
    for (zI3dGraphNode* pChild = a_rNode.m_lChildren.Begin(); pChild != a_rNode.m_lChildren.End();
         pChild = a_rNode.m_lChildren.Next(pChild))
        _SetUnattachedRec(*pChild);
}

void zI3dGraphNode::AttachChild(zI3dGraphNode& a_rChild)
{
    zASSERT(zThread::IsMain());
    zASSERT(a_rChild.m_pParent == nullptr);
    zASSERT(a_rChild.m_pSceneGraph == 0);
    zASSERT(a_rChild.m_bVisibleRec == false);
    if (a_rChild.m_pParent != nullptr || a_rChild.m_pSceneGraph != nullptr) [[unlikely]]
        return;
    SelfCheck();
    a_rChild.SelfCheck();
    m_lChildren.InsertFirst(a_rChild);
    a_rChild.m_pParent = this;
    _SetChildGraphLevel(*this, a_rChild);
    if (m_pSceneGraph != nullptr)
        a_rChild._AttachToGraphRec(*m_pSceneGraph);
    zASSERT_OP_AS(a_rChild.m_bVisibleRec, ==, (m_bVisibleRec && a_rChild.m_bVisible), "a_rChild.m_bVisibleRec",
                  "m_bVisibleRec && a_rChild.m_bVisible");
    SelfCheck();
    a_rChild.SelfCheck();
}

void zI3dGraphNode::_AttachToGraphRec(zCSceneGraph& a_rSceneGraph)
{
    zASSERT(m_pSceneGraph == nullptr);
    zASSERT(m_bVisibleRec == false);
    m_pSceneGraph = &a_rSceneGraph;
    m_bVisibleRec = m_bVisible && m_pParent != nullptr && m_pParent->m_bVisibleRec;
    _AddedToGraph();
    for (zI3dObject* pObject = m_lObjects.Begin(); pObject != m_lObjects.End(); pObject = m_lObjects.Next(pObject))
        pObject->AttachedToGraph(a_rSceneGraph);
    for (zI3dGraphNode* pChild = m_lChildren.Begin(); pChild != m_lChildren.End(); pChild = m_lChildren.Next(pChild))
        pChild->_AttachToGraphRec(a_rSceneGraph);
}

void zI3dGraphNode::DetachChild(zI3dGraphNode& a_rChild)
{
    zASSERT(zThread::IsMain());
    zASSERT_OP_AS(a_rChild.m_pParent, ==, this, "a_rChild.m_pParent", "this");
    if (a_rChild.m_pParent != this) [[unlikely]]
        return;
    if (m_pSceneGraph != nullptr)
        a_rChild._DetachFromGraph(*m_pSceneGraph);
    _SetUnattachedRec(a_rChild);
    m_lChildren.Remove(a_rChild);
    a_rChild.m_pParent = nullptr;
}

bool zI3dGraphNode::DetachFromParent()
{
    if (m_pParent == nullptr)
        return false;
    m_pParent->DetachChild(*this);
    return true;
}

void zI3dGraphNode::_DetachFromGraph(zCSceneGraph& a_rSceneGraph)
{
    zASSERT_OP_AS(m_pSceneGraph, ==, &a_rSceneGraph, "m_pSceneGraph", "&a_rSceneGraph");
    for (zI3dGraphNode* pChild = m_lChildren.Begin(); pChild != m_lChildren.End(); pChild = m_lChildren.Next(pChild))
        pChild->_DetachFromGraph(a_rSceneGraph);
    for (zI3dObject* pObject = m_lObjects.Begin(); pObject != m_lObjects.End(); pObject = m_lObjects.Next(pObject))
        pObject->DetachingFromGraph();
    _RemovingFromGraph();
    m_bVisibleRec = false;
    m_pSceneGraph = nullptr;
    zASSERT(GetIsInNodeVectorToUpdate() == false);
}

void zI3dGraphNode::_AddedToGraph()
{
    zASSERT(GetIsInNodeVectorToUpdate() == false);
    zASSERT(GetIndexInVectorToUpdate() == zCt::uMax);
    _SetWorldTransformDirty();
}

void zI3dGraphNode::_RemovingFromGraph()
{
    zASSERT(GetGraphLevel() != zSGraphNodeLevel::Unattached);
    _ClearWorldTransformDirty();
    if (m_bIsInNodeVectorToUpdate)
        _RemovePrimaryNodeToUpdateVector();
    _SetUnattachedRec(*this);
}

void zI3dGraphNode::AttachObject(zI3dObject& a_rObject)
{
    zASSERT(zThread::IsMain());
    zASSERT_OP_AS(a_rObject.GetNode(), ==, (zI3dGraphNode*)0, "a_rObj.GetNode()", "0");
    if (a_rObject.GetNode() != nullptr) [[unlikely]]
        return;
    m_lObjects.InsertFirst(a_rObject);
    a_rObject.AttachedToNode(*this);
    if (m_pSceneGraph != nullptr)
        a_rObject.AttachedToGraph(*m_pSceneGraph);
}

void zI3dGraphNode::DetachObject(zI3dObject& a_rObject)
{
    zASSERT(zThread::IsMain());
    zASSERT_OP_AS(a_rObject.GetNode(), ==, this, "a_rObj.GetNode()", "this");
    if (a_rObject.GetNode() != this) [[unlikely]]
        return;
    if (m_pSceneGraph != nullptr)
        a_rObject.DetachingFromGraph();
    a_rObject.DetachedFromNode();
    m_lObjects.Remove(a_rObject);
}

void zI3dGraphNode::SetVisible(bool a_bVal)
{
    SelfCheck();
    if (a_bVal == m_bVisible)
        return;
    m_bVisible = a_bVal;
    if (a_bVal)
    {
        zASSERT(m_bVisibleRec == false);
        if (m_pParent != nullptr && m_pParent->m_bVisibleRec)
            _SetVisibleRec();
    }
    else if (m_bVisibleRec)
    {
        zASSERT(m_pParent != nullptr);
        if (m_pParent == nullptr) [[unlikely]]
        {
            m_bVisible = true;
            return;
        }
        zASSERT(m_pParent->m_bVisibleRec == true);
        _SetInvisibleRec();
    }
    SelfCheck();
}

void zI3dGraphNode::_SetVisibleRec()
{
    zASSERT(m_bVisibleRec == false);
    m_bVisibleRec = true;
    for (zI3dGraphNode* pChild = m_lChildren.Begin(); pChild != m_lChildren.End(); pChild = m_lChildren.Next(pChild))
    {
        zASSERT(pChild->m_bVisibleRec == false);
        if (pChild->m_bVisible)
            pChild->_SetVisibleRec();
    }
}

void zI3dGraphNode::_SetInvisibleRec()
{
    zASSERT(m_bVisibleRec == true);
    m_bVisibleRec = false;
    for (zI3dGraphNode* pChild = m_lChildren.Begin(); pChild != m_lChildren.End(); pChild = m_lChildren.Next(pChild))
    {
        zASSERT(pChild->m_bVisibleRec == pChild->m_bVisible);
        if (pChild->m_bVisible)
            pChild->_SetInvisibleRec();
    }
}

void zI3dGraphNode::_SetWorldTransformDirty()
{
    if (m_bWorldTransformDirty || m_pSceneGraph == nullptr)
        return;
    m_bWorldTransformDirty = true;
    if (m_eGraphLevel == zSGraphNodeLevel::SecondaryNode)
        m_pPrimaryNode->AddNewDirtyChild();
    else if (m_eGraphLevel == zSGraphNodeLevel::PrimaryNode)
        AddNewDirtyChild();
}

void zI3dGraphNode::_ClearWorldTransformDirty()
{
    zASSERT(IsInSceneGraph());
    if (!m_bWorldTransformDirty)
        return;
    m_bWorldTransformDirty = false;
    if (m_eGraphLevel == zSGraphNodeLevel::SecondaryNode)
        m_pPrimaryNode->RemoveDirtyChild();
    else if (m_eGraphLevel == zSGraphNodeLevel::PrimaryNode)
        RemoveDirtyChild();
}

void zI3dGraphNode::AddNewDirtyChild()
{
    zASSERT(m_eGraphLevel == zSGraphNodeLevel::PrimaryNode);
    zASSERT(IsInSceneGraph() == true);
    if (m_eGraphLevel != zSGraphNodeLevel::PrimaryNode || m_pSceneGraph == nullptr) [[unlikely]]
        return;
    if (m_uDirtyChildCount == 0 && !_IsSceneGraphUpdatingNodes())
        _AddPrimaryNodeToUpdateVector();
    ++m_uDirtyChildCount;
    zASSERT(GetIsInNodeVectorToUpdate());
}

void zI3dGraphNode::RemoveDirtyChild()
{
    zASSERT(m_eGraphLevel == zSGraphNodeLevel::PrimaryNode);
    zASSERT(IsInSceneGraph() == true);
    zASSERT(GetIsInNodeVectorToUpdate());
    zASSERT(m_uDirtyChildCount > 0);
    if (m_uDirtyChildCount == 0) [[unlikely]]
        return;
    --m_uDirtyChildCount;
    if (m_uDirtyChildCount == 0 && !_IsSceneGraphUpdatingNodes() && m_bIsInNodeVectorToUpdate)
        _RemovePrimaryNodeToUpdateVector();
}

void zI3dGraphNode::_AddPrimaryNodeToUpdateVector()
{
    zASSERT(m_eGraphLevel == zSGraphNodeLevel::PrimaryNode);
    zASSERT(GetIsInNodeVectorToUpdate() == false);
    zASSERT(_IsSceneGraphUpdatingNodes() == false);
    zASSERT(HasIndexInVectorToUpdate() == false);
    zCTVector<zI3dGraphNode*>& rvpNodes = m_pSceneGraph->_GrabNodesToUpdate();
    m_bIsInNodeVectorToUpdate = true;
    m_uIndexInVectorToUpdate = rvpNodes.GetLength();
    rvpNodes.AddCopy(this);
}

void zI3dGraphNode::_RemovePrimaryNodeToUpdateVector()
{
    zASSERT(m_eGraphLevel == zSGraphNodeLevel::PrimaryNode);
    zASSERT(GetIsInNodeVectorToUpdate());
    zASSERT(_IsSceneGraphUpdatingNodes() == false);
    zASSERT(HasIndexInVectorToUpdate());
    zCTVector<zI3dGraphNode*>& rvpNodes = m_pSceneGraph->_GrabNodesToUpdate();
    if (m_uIndexInVectorToUpdate < rvpNodes.GetLength())
        rvpNodes[m_uIndexInVectorToUpdate] = nullptr;
    _TakenFromUpdateVector();
}

void zI3dGraphNode::_TakenFromUpdateVector()
{
    m_bIsInNodeVectorToUpdate = false;
    m_uIndexInVectorToUpdate = zCt::uMax;
}
