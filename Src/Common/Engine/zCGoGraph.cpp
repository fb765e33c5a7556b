#include "Engine/zCGoGraph.h"

#include "Engine/zCGameObject.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zSTSerialize.h"

zCGoGraph::zCGoGraph()
{
    m_sName = zCTStrLiteral<char>("GoGraph");
}

zCGoGraphNodeObject* zCGoGraph::FindNode(const zCGameObject& a_rGo) const
{
    for (zUInt uIndex = 0; uIndex < GetNodes().GetLength(); ++uIndex)
    {
        zI2dGraphNode* pNode = GetNodes()[uIndex];
        // Only object nodes stand for objects.
        if (!pNode->GetMetaClass().IsKindOf(zGetMetaClass<zCGoGraphNodeObject>()))
            continue;
        zCGoGraphNodeObject* pObjectNode = static_cast<zCGoGraphNodeObject*>(pNode);
        zASSERT(pObjectNode->_GetGo() != 0);
        if (pObjectNode->_GetGo() == &a_rGo)
            return pObjectNode;
    }
    return nullptr;
}

void zCGoGraph::RemoveGo(const zCGameObject& a_rGo)
{
    if (zCGoGraphNodeObject* pNode = FindNode(a_rGo))
        RemoveNode(*pNode);
}

zCStatus zCGoGraphNodeObject::Serialize(zISerializer& a_rSerializer)
{
    if (zI2dGraphNode::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zI2dGraphNode", zCODE_REF);
    if (a_rSerializer.SerializeValue(m_pGo, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCGoGraphNodeObject::SetGo(zCGameObject& a_rGo)
{
    m_sName = a_rGo.GetMetaClass().GetName();
    m_pGo = &a_rGo;
    // Stacked down the graph by the node's place in it; a node outside a graph
    // stands first.
    zUInt uIndex = 0;
    if (const zC2dGraph* pGraph = GetOwnerGraph())
        pGraph->GetNodes().Find(this, &uIndex);
    SetPosition(zCVec2(100.0f, 20.0f + 20.0f * float(uIndex)));
}

zCGameObject& zCGoGraphNodeObject::GetGo() const
{
    zASSERT(m_pGo != 0);
    return *m_pGo;
}
