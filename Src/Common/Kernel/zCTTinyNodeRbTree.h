#pragma once

// An intrusive red-black tree whose node carries three links and two flag bytes.
// Every missing child points at the tree's sentinel, whose own links hold the
// root (m_pParent), the leftmost (m_pLeft) and the rightmost (m_pRight) node; an
// empty tree's sentinel points at itself three times. The tree links, unlinks and
// rebalances; it compares keys only in Find, so the caller says where a new node
// goes (_zCInsertionBase). It never allocates, and a node must leave its tree
// before it dies, as the tree must be empty before it dies.

#include "Kernel/zAssert.h"
#include "Kernel/zCTNodeListNode.h"

#pragma push_macro("rThis")
#undef rThis
#define rThis (*this)

class zCTinyNodeRbTreeNodeBase
{
public:
    // A node in no tree: links null, not nil, red.
    constexpr zCTinyNodeRbTreeNodeBase() = default;
    // A copy starts in no tree.
    constexpr zCTinyNodeRbTreeNodeBase(const zCTinyNodeRbTreeNodeBase&) {}
    zCTinyNodeRbTreeNodeBase& operator=(const zCTinyNodeRbTreeNodeBase&) { return *this; }
    ~zCTinyNodeRbTreeNodeBase();

    bool _IsNil() const { return m_bNil; }
    bool _IsBlack() const { return m_bBlack; }
    zCTinyNodeRbTreeNodeBase* _GetLeft() const { return m_pLeft; }
    zCTinyNodeRbTreeNodeBase* _GetRight() const { return m_pRight; }
    zCTinyNodeRbTreeNodeBase* _GetParent() const { return m_pParent; }

    // The extreme nodes of this node's subtree.
    const zCTinyNodeRbTreeNodeBase* _GetLeftMost() const;
    const zCTinyNodeRbTreeNodeBase* _GetRightMost() const;
    // The in-order neighbours; the sentinel past either end.
    const zCTinyNodeRbTreeNodeBase* _GetNext() const;
    const zCTinyNodeRbTreeNodeBase* _GetPrev() const;

    // Nodes in this subtree, the node included.
    zUInt _ComputeCount() const;

protected:
    struct _zSNil
    {
    };
    // The sentinel: nil, black, pointing at itself.
    constexpr explicit zCTinyNodeRbTreeNodeBase(_zSNil)
        : m_bNil(true), m_bBlack(true), m_pLeft(this), m_pRight(this), m_pParent(this)
    {
    }

private:
    friend class zCTinyNodeRbTreeBase;

    template <zCTinyNodeRbTreeNodeBase* zCTinyNodeRbTreeNodeBase::*t_pDown>
    const zCTinyNodeRbTreeNodeBase* _GetMost() const;
    template <zCTinyNodeRbTreeNodeBase* zCTinyNodeRbTreeNodeBase::*t_pAfter,
              zCTinyNodeRbTreeNodeBase* zCTinyNodeRbTreeNodeBase::*t_pBefore>
    const zCTinyNodeRbTreeNodeBase* _GetNeighbour() const;

    bool m_bNil = false;
    bool m_bBlack = false;
    zCTinyNodeRbTreeNodeBase* m_pLeft = nullptr;
    zCTinyNodeRbTreeNodeBase* m_pRight = nullptr;
    zCTinyNodeRbTreeNodeBase* m_pParent = nullptr;
};

class zCTinyNodeRbTreeBase
{
public:
    using zCNodeBase = zCTinyNodeRbTreeNodeBase;

    // Where a node goes: under the parent (the sentinel for an empty tree), as its
    // left child when m_bLeft, else as its right child.
    struct _zCInsertionBase
    {
        zCNodeBase* m_pParent;
        bool m_bLeft;
    };

    constexpr zCTinyNodeRbTreeBase() : m_oNilNode(zCNodeBase::_zSNil()) {}
    zCTinyNodeRbTreeBase(const zCTinyNodeRbTreeBase&) = delete;
    zCTinyNodeRbTreeBase& operator=(const zCTinyNodeRbTreeBase&) = delete;

    bool IsEmpty() const { return m_oNilNode.m_pParent == &m_oNilNode; }
    bool IsNotEmpty() const { return m_oNilNode.m_pParent != &m_oNilNode; }
    const zCNodeBase* _GetNil() const { return &m_oNilNode; }
    // The sentinel when empty.
    zCNodeBase* _GetRoot() const { return m_oNilNode.m_pParent; }
    zCNodeBase* _GetLeftMost() const { return m_oNilNode.m_pLeft; }
    zCNodeBase* _GetRightMost() const { return m_oNilNode.m_pRight; }

    // The in-order neighbours; past the ends the walk bounds of the node lists:
    // _zCBounds::End (all bits set) after the last, _zCBounds::Begin (null) before
    // the first.
    zCNodeBase* _GetNext(const zCNodeBase* a_pNode) const;
    zCNodeBase* _GetPrev(const zCNodeBase* a_pNode) const;

    void _Insert(zCNodeBase& a_rNode, const _zCInsertionBase& a_rWhere);
    // The node's links end null.
    void _Remove(zCNodeBase& a_rNode);

    void _RotateLeft(zCNodeBase& a_rWhere);
    void _RotateRight(zCNodeBase& a_rWhere);

protected:
    template <zCNodeBase* zCNodeBase::*t_pOut, zCNodeBase* zCNodeBase::*t_pIn>
    void _Rotate(zCNodeBase& a_rWhere);
    // Puts a_pNew where a_pOld hangs under a_pParent (as root when the parent is the sentinel).
    void _ReplaceChild(zCNodeBase* a_pParent, const zCNodeBase* a_pOld, zCNodeBase* a_pNew);
    void _InsertFixUp(zCNodeBase* a_pNode);
    void _RemoveFixUp(zCNodeBase* a_pNode, zCNodeBase* a_pParent);

    zCNodeBase m_oNilNode;
};

// The typed tree over nodes of type t_Node (derived from zCTinyNodeRbTreeNodeBase).
// t_uId and t_uN are part of the type's name only.
template <class t_Node, zUInt t_uId = 0, zUInt t_uN = 0>
class zCTTinyNodeRbTree : public zCTinyNodeRbTreeBase
{
public:
    using zCNode = t_Node;

    // Null when empty.
    t_Node* GetFirst() const { return IsNotEmpty() ? _Cast(m_oNilNode._GetLeft()) : nullptr; }
    t_Node* GetLast() const { return IsNotEmpty() ? _Cast(m_oNilNode._GetRight()) : nullptr; }
    t_Node* GetNext(const t_Node* a_ptNode) const { return _CastBound(zCTinyNodeRbTreeBase::_GetNext(a_ptNode)); }
    t_Node* GetPrev(const t_Node* a_ptNode) const { return _CastBound(zCTinyNodeRbTreeBase::_GetPrev(a_ptNode)); }

    // The tester's Compare(node) answers negative to go left, positive to go
    // right, zero for the node sought. Callers test emptiness first.
    template <class t_Tester>
    t_Node* Find(const t_Tester& a_rTester) const
    {
        zASSERT(rThis.IsNotEmpty());
        const zCNodeBase* pNode = _GetRoot();
        while (!pNode->_IsNil())
        {
            t_Node* pTryNode = _Cast(pNode);
            zASSERT(pTryNode != zInvalidPtr(zCNode));
            const int iCompare = a_rTester.Compare(*pTryNode);
            if (iCompare == 0)
                return pTryNode;
            pNode = iCompare < 0 ? pNode->_GetLeft() : pNode->_GetRight();
        }
        return nullptr;
    }

    static t_Node* _Cast(const zCNodeBase* a_pNode) { return static_cast<t_Node*>(const_cast<zCNodeBase*>(a_pNode)); }

private:
    // The walk bounds are kept as they are.
    static t_Node* _CastBound(zCNodeBase* a_pNode)
    {
        if (a_pNode == nullptr || a_pNode == _zCBounds::End<zCNodeBase>())
            return reinterpret_cast<t_Node*>(a_pNode);
        return _Cast(a_pNode);
    }
};

#pragma pop_macro("rThis")
