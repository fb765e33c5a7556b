#pragma once

// A scene object attached to a node of the 3D scene graph: a mesh, an effect, a
// light shape. It takes its place from its node and is told when it is attached
// and detached and when it enters and leaves a graph.

#include "Kernel/zCTNodeList.h"
#include "Reflection/zMetaClassDeclaration.h"

class zCSceneGraph;
class zI3dGraphNode;

class zI3dObject : public zCTNodeListNode<zI3dObject, 0>
{
    zMETA_CLASS(zI3dObject, zCNullClass, 5884) public : zI3dObject() = default;
    zI3dObject(const zI3dObject&) = delete;
    zI3dObject& operator=(const zI3dObject&) = delete;
    // Detached first by its node.
    virtual ~zI3dObject();

    virtual zUInt32 GetClassId() const { return c_uMetaClassId; }
    virtual void AttachedToNode(zI3dGraphNode& a_rNode) { m_pNode = &a_rNode; }
    virtual void DetachedFromNode() { m_pNode = nullptr; }
    virtual void AttachedToGraph(zCSceneGraph& /*a_rSceneGraph*/) {}
    virtual void DetachingFromGraph() {}
    // After its node's world matrix changed (a_bForce) or when bounds are pending.
    virtual void UpdateWorldBounds(bool /*a_bForce*/) {}

    zI3dGraphNode* GetNode() const { return m_pNode; }

private:
    zI3dGraphNode* m_pNode = nullptr;
};
