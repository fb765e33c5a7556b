#pragma once

// A 2D node graph: it owns its nodes, in insertion order, and its connectors;
// removing a node removes the connectors that touch it. A graph is a node too,
// so that graphs nest.

#include "Render/zC2dGraphConnector.h"
#include "Render/zI2dGraphNode.h"

// A node that writes shader code.
class zI2dShaderGraphNode : public zI2dGraphNode
{
    zMETA_CLASS(zI2dShaderGraphNode, zI2dGraphNode, 103222704)
};

class zC2dGraph : public zI2dShaderGraphNode
{
    zMETA_CLASS(zC2dGraph, zI2dShaderGraphNode, 5800) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zC2dGraph() = default;
    ~zC2dGraph() override;

    // The node part, the node counter (from version 1.1), the nodes and the
    // connectors; every node then belongs to this graph.
    zCStatus Serialize(zISerializer& a_rSerializer) override;
    // A graph's own code is its nodes'; nothing here yet.
    void GenerateInner(zC2dGraphOutput& /*a_rOutput*/) const override {}

    // Takes the node, named when a name is given.
    void AddNode(zI2dGraphNode& a_rNode, const zCTStr<char>& a_sName);
    // Removes the connectors touching the node, then destroys it.
    void RemoveNode(zI2dGraphNode& a_rNode);
    zC2dGraphConnector& AddConnector(zI2dGraphPlug& a_rFrom, zI2dGraphPlug& a_rTo);
    zC2dGraphConnector* FindConnector(const zI2dGraphPlug& a_rFrom, const zI2dGraphPlug& a_rTo);
    // Destroys every node and connector.
    void DeleteAll();
    // Drops the nodes without destroying them; destroys the connectors.
    void ForgetAll();

    const zCTVector<zI2dGraphNode*>& GetNodes() const { return m_vpNodes; }
    const zCTVector<zC2dGraphConnector>& GetConnectors() const { return m_vConnectors; }
    zUInt32 GetNodeCounter() const { return m_uNodeCounter; }

private:
    zUInt32 m_uNodeCounter = 0;
    zCTVector<zI2dGraphNode*> m_vpNodes;
    zCTVector<zC2dGraphConnector> m_vConnectors;
};
