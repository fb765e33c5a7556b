#pragma once

// A tree node: a parent and an intrusive list of children. t_Object derives from
// it; the node is also the object's link among its siblings. Owners take the
// children out before a node goes.

#include "Kernel/zCTNodeList.h"

template <class t_Object, zUInt t_uId = 0>
class zCTHierarchyNode : public zCTNodeListNode<t_Object, t_uId>
{
public:
    using zCChildList = zCTNodeList<t_Object, t_uId>;

    zCTHierarchyNode() = default;
    zCTHierarchyNode(const zCTHierarchyNode&) = delete;
    zCTHierarchyNode& operator=(const zCTHierarchyNode&) = delete;

    void AddChildLast(t_Object& a_rtChild)
    {
        m_lChildren.InsertLast(a_rtChild);
        if (a_rtChild.zCTNodeListNode<t_Object, t_uId>::GetList() == &m_lChildren)
            a_rtChild.zCTHierarchyNode::m_ptParent = _Object();
    }

    void RemoveChild(t_Object& a_rtChild)
    {
        m_lChildren.Remove(a_rtChild);
        if (a_rtChild.zCTNodeListNode<t_Object, t_uId>::GetList() == nullptr)
            a_rtChild.zCTHierarchyNode::m_ptParent = nullptr;
    }

    t_Object* GetParent() const { return m_ptParent; }
    bool HasParent() const { return m_ptParent != nullptr; }
    const zCChildList& GetChildren() const { return m_lChildren; }
    zCChildList& GetChildren() { return m_lChildren; }

private:
    t_Object* _Object() { return static_cast<t_Object*>(this); }

    t_Object* m_ptParent = nullptr;
    zCChildList m_lChildren;
};
