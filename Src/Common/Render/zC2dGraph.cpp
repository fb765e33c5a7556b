#include "Render/zC2dGraph.h"

#include "Serialization/zISerializer.h"
#include "Serialization/zSTSerialize.h"

void zC2dGraph::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetVersion(1, 1);
}

zC2dGraph::~zC2dGraph()
{
    DeleteAll();
}

zCStatus zC2dGraph::Serialize(zISerializer& a_rSerializer)
{
    if (zI2dShaderGraphNode::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zI2dShaderGraphNode", zCODE_REF);
    if (a_rSerializer.IsSaving() || a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor >= 1)
        if (a_rSerializer.Serialize(m_uNodeCounter, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (a_rSerializer.IsLoading())
        DeleteAll();
    const bool bLoaded = a_rSerializer.SerializeValue(m_vpNodes, "").IsSuccess() &&
                         a_rSerializer.SerializeValue(m_vConnectors, "").IsSuccess();
    const bool bUnique = _DropRepeated(m_vpNodes);
    if (!bLoaded)
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (!bUnique)
        return _zStartError(zCODE_REF, "Error loading graph : a node is named twice");
    for (zUInt uIndex = 0; uIndex < m_vpNodes.GetLength(); ++uIndex)
        if (m_vpNodes[uIndex] != nullptr)
            m_vpNodes[uIndex]->_SetOwnerGraph(this);
    return zSuccess;
}

void zC2dGraph::AddNode(zI2dGraphNode& a_rNode, const zCTStr<char>& a_sName)
{
    m_vpNodes.AddCopy(&a_rNode);
    ++m_uNodeCounter;
    a_rNode._SetOwnerGraph(this);
    if (a_sName.IsNotEmpty())
        a_rNode.m_sName = a_sName;
}

void zC2dGraph::RemoveNode(zI2dGraphNode& a_rNode)
{
    for (zUInt uIndex = 0; uIndex < m_vConnectors.GetLength();)
    {
        const zC2dGraphConnector& rConnector = m_vConnectors[uIndex];
        if ((rConnector.m_pPlugFrom != nullptr && a_rNode.HasPlug(*rConnector.m_pPlugFrom)) ||
            (rConnector.m_pPlugTo != nullptr && a_rNode.HasPlug(*rConnector.m_pPlugTo)))
            m_vConnectors.RemoveAt(uIndex);
        else
            ++uIndex;
    }
    if (m_vpNodes.Remove(&a_rNode))
        delete &a_rNode;
}

zC2dGraphConnector& zC2dGraph::AddConnector(zI2dGraphPlug& a_rFrom, zI2dGraphPlug& a_rTo)
{
    zASSERT(FindConnector(a_rFrom, a_rTo) == 0);
    return m_vConnectors.AddCopy(zC2dGraphConnector(&a_rFrom, &a_rTo));
}

zC2dGraphConnector* zC2dGraph::FindConnector(const zI2dGraphPlug& a_rFrom, const zI2dGraphPlug& a_rTo)
{
    for (zUInt uIndex = 0; uIndex < m_vConnectors.GetLength(); ++uIndex)
        if (m_vConnectors[uIndex].m_pPlugFrom == &a_rFrom && m_vConnectors[uIndex].m_pPlugTo == &a_rTo)
            return &m_vConnectors[uIndex];
    return nullptr;
}

void zC2dGraph::ForgetAll()
{
    m_vpNodes.Clear();
    m_vConnectors.Clear();
}

void zC2dGraph::DeleteAll()
{
    for (zUInt uIndex = 0; uIndex < m_vpNodes.GetLength(); ++uIndex)
        delete m_vpNodes[uIndex];
    m_vpNodes.Clear();
    m_vConnectors.Clear();
}
