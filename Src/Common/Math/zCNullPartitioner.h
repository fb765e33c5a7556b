#pragma once

// The partitioning without spatial structure: it hands out agents, keeps the
// inserted ones in a list and tests nothing. The agent interface and the store
// of agents stand in for the partitioning layer's own (the agent interface with
// its operations, the free list on a fixed-size pool) until that layer lands;
// the agent keeps their layout: interface pointer, list links, bounding box.

#include "Kernel/zCTNodeList.h"
#include "Math/zCBox3.h"
#include "Math/zIPartitioning.h"

class zIPartitioningAgent
{
public:
    virtual ~zIPartitioningAgent() = default;

    void* m_pUserData = nullptr;
};

class zCNullPartitionerAgent : public zIPartitioningAgent, public zCTNodeListNode<zCNullPartitionerAgent, 0>
{
public:
    // Minimum above maximum on every axis: not a valid bounding until the owner sets one.
    zCNullPartitionerAgent();

    void SetBounding(const zCBox3& a_rBox) { m_b3Bounding = a_rBox; }
    const zCBox3& GetBounding() const { return m_b3Bounding; }
    // Minimum <= maximum on every axis.
    bool _IsBoudingValid() const { return m_b3Bounding.m_v3Min <= m_b3Bounding.m_v3Max; }

private:
    zCBox3 m_b3Bounding;
};

class zCNullPartitioner : public zIPartitioning
{
public:
    static constexpr zUInt32 c_uClassId = 338763599;

    zCNullPartitioner() = default;
    // A copy is a new, empty partitioner: agents belong to their clients.
    zCNullPartitioner(const zCNullPartitioner&) : zIPartitioning() {}
    zCNullPartitioner& operator=(const zCNullPartitioner&) = delete;
    // Releases the agents still made.
    ~zCNullPartitioner() override;

    zUInt32 GetClassId() const override { return c_uClassId; }
    // A plain list has no form to keep.
    void UpdateTreeForm() override {}

    zIPartitioningAgent* CreateAgent();
    // Takes the agent out of the list first when it is still inserted.
    void DestroyAgent(zIPartitioningAgent& a_rAgent);
    // The agent must have a valid bounding and be in no list.
    void InsertAgent(zIPartitioningAgent& a_rAgent);
    void RemoveAgent(zIPartitioningAgent& a_rAgent);

    zUInt GetAgentsCount() const { return m_lAgents.GetLength(); }
    zUInt GetMadeAgentsCount() const { return m_lElements.GetLength(); }

    zUInt m_uTraversalCount = 0;

private:
    // One block of the store: its own links, then the agent.
    class zCElement : public zCTNodeListNode<zCElement, zCt::uMax>, public zCNullPartitionerAgent
    {
    };

    zCTNodeList<zCElement, zCt::uMax> m_lElements;
    zCTNodeList<zCNullPartitionerAgent, 0> m_lAgents;
};

// The subdivision depth of the basic octree; the tree itself belongs to the
// partitioning layer.
class zCBasicOctree : public zIPartitioning
{
public:
    static constexpr zUInt32 c_uClassId = 333469508;

    zCBasicOctree() = default;
    zCBasicOctree(const zCBasicOctree&) = delete;
    zCBasicOctree& operator=(const zCBasicOctree&) = delete;

    zUInt32 GetClassId() const override { return c_uClassId; }
    // Keeps the depth for the current bounding and cell size.
    void UpdateTreeForm() override { m_uDepth = ComputeDepth(); }
    void SetBounding(const zCBox3& a_rBox) override { m_b3Bounding = a_rBox; }
    void SetMinCellSize(float a_fSize) override { m_fMinCellSize = a_fSize; }
    float GetMinCellSize() const override { return m_fMinCellSize; }
    // Halves the smaller horizontal half extent until it reaches the minimum cell
    // size, at most 64 times; the Y extent plays no part.
    zUInt ComputeDepth() const;

    zCBox3 m_b3Bounding;
    float m_fMinCellSize = 1.0f;
    zUInt m_uDepth = 0;
};
