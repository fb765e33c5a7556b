#pragma once

// A node of the 3D scene graph: at most one parent, child nodes and attached
// scene objects, each list newest first; a world matrix that the concrete kind
// computes from its parent's; its own visibility and the effective one. A tree
// may be built outside a graph and joins one when its top node is attached under
// a node of a graph (ultimately the graph's root node).
//
// The graph recomputes only what changed. Levels: the root node, its children
// (primary nodes) and every deeper node (secondary nodes, which remember their
// primary ancestor). A node whose world matrix is dirty is counted on its
// primary node, and a primary node with a count is queued in its graph's update
// vector until the graph's next pass (zCSceneGraph). A dirty root node is
// counted nowhere.
//
// Tree changes happen on the main thread only. A node owns its subtree and its
// objects: destroying it destroys them.

#include "Kernel/zCTNodeList.h"
#include "Math/zCMatrix4.h"
#include "Reflection/zMetaClassDeclaration.h"

class zCSceneGraph;
class zI3dObject;

struct zSGraphNodeLevel
{
    enum EType : zInt32
    {
        Unattached = -1,
        RootNode = 0,
        PrimaryNode = 1,
        SecondaryNode = 2
    };
};

class zI3dGraphNode : public zCTNodeListNode<zI3dGraphNode, 0>
{
    zMETA_CLASS(zI3dGraphNode, zCNullClass, 6055) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    // The class id of the root node.
    static constexpr zUInt32 c_u3dRootNodeClassId = 5881;

    zI3dGraphNode() = default;
    zI3dGraphNode(const zI3dGraphNode&) = delete;
    zI3dGraphNode& operator=(const zI3dGraphNode&) = delete;
    virtual ~zI3dGraphNode();

    virtual zUInt32 GetClassId() const { return c_uMetaClassId; }
    // The visibility invariant.
    virtual void SelfCheck() const;
    // From the parent's world matrix and the node's own data.
    virtual void UpdateWorldTransform() = 0;

    // A node without parent and graph, linked first.
    void AttachChild(zI3dGraphNode& a_rChild);
    void DetachChild(zI3dGraphNode& a_rChild);
    // False without a parent.
    bool DetachFromParent();
    // An object attached to no node, linked first.
    void AttachObject(zI3dObject& a_rObject);
    void DetachObject(zI3dObject& a_rObject);

    void SetVisible(bool a_bVal);
    bool IsVisible() const { return m_bVisible; }
    bool IsVisibleRec() const { return m_bVisibleRec; }

    const zCMatrix4& GetWorldMatrix() const { return m_m4World; }
    bool IsWorldTransformDirty() const { return m_bWorldTransformDirty; }

    zI3dGraphNode* GetParent() const { return m_pParent; }
    zCSceneGraph& GetSceneGraph() const { return *m_pSceneGraph; }
    bool IsInSceneGraph() const { return m_pSceneGraph != nullptr; }
    zSGraphNodeLevel::EType GetGraphLevel() const { return m_eGraphLevel; }
    zI3dGraphNode* GetPrimaryNode() const { return m_pPrimaryNode; }
    bool GetIsInNodeVectorToUpdate() const { return m_bIsInNodeVectorToUpdate; }
    zUInt32 GetIndexInVectorToUpdate() const { return m_uIndexInVectorToUpdate; }
    bool HasIndexInVectorToUpdate() const { return m_uIndexInVectorToUpdate != zCt::uMax; }
    bool HasDirtyChild() const { return m_uDirtyChildCount != 0; }
    zUInt32 GetDirtyChildCount() const { return m_uDirtyChildCount; }
    bool _IsSceneGraphUpdatingNodes() const;
    const zCTNodeList<zI3dGraphNode, 0>& GetChildren() const { return m_lChildren; }
    const zCTNodeList<zI3dObject, 0>& GetObjects() const { return m_lObjects; }

    // Dirty bookkeeping; the node kinds call the first when their local data changes.
    void _SetWorldTransformDirty();
    void _ClearWorldTransformDirty();
    // On a primary node: one more (fewer) dirty node in its subtree.
    void AddNewDirtyChild();
    void RemoveDirtyChild();
    void _AddPrimaryNodeToUpdateVector();
    void _RemovePrimaryNodeToUpdateVector();
    // For the graph's pass.
    void _TakenFromUpdateVector();

protected:
    // The root node of a graph.
    explicit zI3dGraphNode(zCSceneGraph& a_rSceneGraph);

    virtual void _AddedToGraph();
    virtual void _RemovingFromGraph();

    zCMatrix4 m_m4World;

private:
    friend class zCSceneGraph;

    static void _SetChildGraphLevel(const zI3dGraphNode& a_rParent, zI3dGraphNode& a_rChild);
    static void _SetUnattachedRec(zI3dGraphNode& a_rNode);
    void _AttachToGraphRec(zCSceneGraph& a_rSceneGraph);
    void _DetachFromGraph(zCSceneGraph& a_rSceneGraph);
    void _SetVisibleRec();
    void _SetInvisibleRec();

    zI3dGraphNode* m_pPrimaryNode = nullptr;
    zSGraphNodeLevel::EType m_eGraphLevel = zSGraphNodeLevel::Unattached;
    zUInt32 m_uIndexInVectorToUpdate = zCt::uMax;
    bool m_bIsInNodeVectorToUpdate = false;
    zUInt32 m_uDirtyChildCount = 0;
    zCSceneGraph* m_pSceneGraph = nullptr;
    zI3dGraphNode* m_pParent = nullptr;
    zCTNodeList<zI3dGraphNode, 0> m_lChildren;
    zCTNodeList<zI3dObject, 0> m_lObjects;
    bool m_bWorldTransformDirty = false;
    bool m_bVisible = true;
    bool m_bVisibleRec = false;
};
