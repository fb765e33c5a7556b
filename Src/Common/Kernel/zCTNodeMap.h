#pragma once

// An intrusive ordered map over the tiny red-black tree: each node carries its
// key after the tree links, and the map finds, links and unlinks nodes by key
// with unique keys. The owner allocates and frees the nodes (t_Object derives from
// zCTNodeMapNodeBase<t_Key, t_Object, t_uId>); the map must be empty when it dies.

#include "Kernel/zCTTinyNodeRbTree.h"

template <class t_Key, class t_Object, zUInt t_uId = 0>
class zCTNodeMapNodeBase : public zCTinyNodeRbTreeNodeBase
{
public:
    constexpr zCTNodeMapNodeBase() = default;
    explicit zCTNodeMapNodeBase(const t_Key& a_rKey) : m_tKey(a_rKey) {}

    const t_Key& GetKey() const { return m_tKey; }
    t_Object& GetObject() { return static_cast<t_Object&>(*this); }

    t_Key m_tKey{};
};

// t_uN is part of the type's name only.
template <class t_Key, class t_Object, zUInt t_uId = 0, zUInt t_uN = 0>
class zCTNodeMapBase
{
public:
    using zCNode = zCTNodeMapNodeBase<t_Key, t_Object, t_uId>;
    using zCTree = zCTTinyNodeRbTree<zCNode, t_uId, t_uN>;

    // Compares a key with the nodes' keys: -1 to go left, 1 to go right, 0 when found.
    struct zSKeyTester
    {
        int Compare(const zCNode& a_rNode) const
        {
            return m_rKey < a_rNode.m_tKey ? -1 : (a_rNode.m_tKey < m_rKey ? 1 : 0);
        }
        const t_Key& m_rKey;
    };

    constexpr zCTNodeMapBase() = default;

    bool IsEmpty() const { return m_oTree.IsEmpty(); }
    bool IsNotEmpty() const { return m_oTree.IsNotEmpty(); }

    // Null when no node has the key (an empty map is not searched).
    t_Object* Find(const t_Key& a_rKey) const
    {
        if (m_oTree.IsEmpty())
            return nullptr;
        zCNode* pNode = m_oTree.Find(zSKeyTester{a_rKey});
        return pNode != nullptr ? &pNode->GetObject() : nullptr;
    }

    // Links the node under its key; false, and nothing linked, when the key is taken.
    bool Insert(t_Object& a_rtObject)
    {
        zCNode& rNode = a_rtObject;
        typename zCTree::_zCInsertionBase oWhere{const_cast<zCTinyNodeRbTreeNodeBase*>(m_oTree._GetNil()), true};
        zCTinyNodeRbTreeNodeBase* pTry = m_oTree._GetRoot();
        while (!pTry->_IsNil())
        {
            const int iCompare = zSKeyTester{rNode.m_tKey}.Compare(*zCTree::_Cast(pTry));
            if (iCompare == 0)
                return false;
            oWhere = {pTry, iCompare < 0};
            pTry = iCompare < 0 ? pTry->_GetLeft() : pTry->_GetRight();
        }
        m_oTree._Insert(rNode, oWhere);
        return true;
    }

    void Remove(t_Object& a_rtObject) { m_oTree._Remove(static_cast<zCNode&>(a_rtObject)); }

    zCTree m_oTree;
};
