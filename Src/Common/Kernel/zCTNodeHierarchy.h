#pragma once

// Links objects into a parent/children tree: each node sits in its parent's
// children list (an intrusive zCTNodeList of the same id) and knows its parent,
// null for a root or a detached node.

#include "Kernel/zCTNodeList.h"

template <class t_Object, zUInt t_uId = 0>
class zCTHierarchyNode : public zCTNodeListNode<t_Object, t_uId>
{
public:
    using zCNode = zCTHierarchyNode;
    using zCChildren = zCTNodeList<t_Object, t_uId>;

    zCTHierarchyNode() = default;
    zCTHierarchyNode(const zCTHierarchyNode&) = delete;
    zCTHierarchyNode& operator=(const zCTHierarchyNode&) = delete;

    t_Object* GetParent() const { return m_ptParent; }
    const zCChildren& GetChildren() const { return m_lChildren; }

    // At the head of the children list; the child must have no parent.
    void AddChild(t_Object& a_rtChild) { _Adopt(a_rtChild, false); }
    // At the tail of the children list.
    void AddChildLast(t_Object& a_rtChild) { _Adopt(a_rtChild, true); }

    void RemoveChild(t_Object& a_rtChild)
    {
        zCNode& rChild = a_rtChild;
        if (rChild.m_ptParent != _This()) [[unlikely]]
        {
            zAssertion::_Fail("rChild.m_ptParent == this", "rChild.m_ptParent == this", zCODE_REF);
            return;
        }
        m_lChildren.Remove(a_rtChild);
        rChild.m_ptParent = nullptr;
    }

    void RemoveAllChildren()
    {
        while (m_lChildren.IsNotEmpty())
            RemoveChild(*m_lChildren.GetFirstNode());
    }

private:
    t_Object* _This() { return static_cast<t_Object*>(this); }

    void _Adopt(t_Object& a_rtChild, bool a_bLast)
    {
        zCNode& rChild = a_rtChild;
        zASSERT_IS_NULL(rChild.m_ptParent);
        if (rChild.m_ptParent != nullptr) [[unlikely]]
            return;
        rChild.m_ptParent = _This();
        if (a_bLast)
            m_lChildren.InsertLast(a_rtChild);
        else
            m_lChildren.InsertFirst(a_rtChild);
    }

    t_Object* m_ptParent = nullptr;
    zCChildren m_lChildren;
};
