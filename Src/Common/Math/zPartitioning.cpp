// Partitioning agents, octree depth and triangle-mesh instance tests.

#include "Math/zCNullPartitioner.h"
#include "Math/zCTriangleMeshInstances.h"

#include <limits>

zCNullPartitionerAgent::zCNullPartitionerAgent()
{
    constexpr float c_fFloatMax = std::numeric_limits<float>::max();
    m_b3Bounding =
        zCBox3(zCVec3(c_fFloatMax, c_fFloatMax, c_fFloatMax), zCVec3(-c_fFloatMax, -c_fFloatMax, -c_fFloatMax));
}

zCNullPartitioner::~zCNullPartitioner()
{
    m_lAgents.Clear();
    while (m_lElements.IsNotEmpty())
        delete &m_lElements.RemoveFirst();
}

zIPartitioningAgent* zCNullPartitioner::CreateAgent()
{
    zASSERT(m_uTraversalCount == 0);
    zCElement* pElement = new zCElement;
    m_lElements.InsertFirst(*pElement);
    return pElement;
}

void zCNullPartitioner::DestroyAgent(zIPartitioningAgent& a_rAgent)
{
    zASSERT(m_uTraversalCount == 0);
    zCElement& rElement = static_cast<zCElement&>(static_cast<zCNullPartitionerAgent&>(a_rAgent));
    if (rElement.zCTNodeListNode<zCNullPartitionerAgent, 0>::IsInList())
        RemoveAgent(a_rAgent);
    m_lElements.Remove(rElement);
    delete &rElement;
}

void zCNullPartitioner::InsertAgent(zIPartitioningAgent& a_rAgent)
{
    zCNullPartitionerAgent& rAgent = static_cast<zCNullPartitionerAgent&>(a_rAgent);
    zASSERT(m_uTraversalCount == 0);
    zASSERT(rAgent._IsBoudingValid());
    zASSERT(rAgent.IsInList() == false);
    if (rAgent.IsInList())
        return;
    m_lAgents.InsertFirst(rAgent);
}

void zCNullPartitioner::RemoveAgent(zIPartitioningAgent& a_rAgent)
{
    m_lAgents.Remove(static_cast<zCNullPartitionerAgent&>(a_rAgent));
}

zUInt zCBasicOctree::ComputeDepth() const
{
    const zCVec3 v3Extent = m_b3Bounding.GetExtent();
    float fHalf = zMin(v3Extent.m_fX, v3Extent.m_fZ) / 2.0f;
    zUInt uDepth = 0;
    while (fHalf > m_fMinCellSize && uDepth < 64)
    {
        ++uDepth;
        fHalf /= 2.0f;
    }
    return uDepth;
}

bool zCTriangleMeshInstances::IsSingleIdentity() const
{
    if (m_vInstances.IsEmpty())
        return true;
    return m_vInstances.GetLength() == 1 && m_vInstances[0].m_m4Transform.IsIdentity();
}

int zSSkinInfluence::Compare(const void* a_pFirst, const void* a_pSecond)
{
    const float fFirst = static_cast<const zSSkinInfluence*>(a_pFirst)->m_fDistance;
    const float fSecond = static_cast<const zSSkinInfluence*>(a_pSecond)->m_fDistance;
    if (fFirst > fSecond)
        return 1;
    if (fFirst < fSecond)
        return -1;
    return 0;
}
