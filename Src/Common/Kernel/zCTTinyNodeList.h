#pragma once

// The smallest intrusive list: a node carries one link and nothing else (no
// previous link, no owner), the list only its first node. Classes that exist in
// great numbers embed the node as a base. A node's link is zInvalidPtr while it
// is in no list, null on the last node of a list. The list never allocates; an
// object must leave its lists before it dies, and a list must be empty then.

#include "Kernel/zAssert.h"

class zCTinyNodeBase
{
public:
    zCTinyNodeBase() = default;
    // A copy starts in no list.
    zCTinyNodeBase(const zCTinyNodeBase&) {}
    zCTinyNodeBase& operator=(const zCTinyNodeBase&) { return *this; }
    ~zCTinyNodeBase() { zASSERT(m_pNext == zInvalidPtr(zCTinyNodeBase)); }

    bool IsInList() const { return m_pNext != zInvalidPtr(zCTinyNodeBase); }

    zCTinyNodeBase* m_pNext = zInvalidPtr(zCTinyNodeBase);
};

// id lets one class sit in several tiny lists through several bases.
template <class t_Object, zUInt t_uId = 0>
class zCTTinyNode : public zCTinyNodeBase
{
public:
    // The next object, null after the last; the node must be in a list.
    t_Object* GetNext() const
    {
        zASSERT(m_pNext != zInvalidPtr(zCTinyNodeBase));
        if (m_pNext == zInvalidPtr(zCTinyNodeBase)) [[unlikely]]
            return nullptr;
        return _ToObject(m_pNext);
    }

    // The object embedding a node and back; null stays null.
    static t_Object* _ToObject(zCTinyNodeBase* a_pNode)
    {
        return static_cast<t_Object*>(static_cast<zCTTinyNode*>(a_pNode));
    }
    static zCTinyNodeBase* _ToNode(t_Object* a_ptObject) { return static_cast<zCTTinyNode*>(a_ptObject); }
};

class zCTinyNodeListBase
{
public:
    zCTinyNodeListBase() = default;
    zCTinyNodeListBase(const zCTinyNodeListBase&) = delete;
    zCTinyNodeListBase& operator=(const zCTinyNodeListBase&) = delete;
    ~zCTinyNodeListBase() { zASSERT(IsEmpty()); }

    bool IsEmpty() const { return m_pFirst == nullptr; }
    bool IsNotEmpty() const { return m_pFirst != nullptr; }

    void InsertFirst(zCTinyNodeBase& a_rNode);
    void InsertAfter(zCTinyNodeBase& a_rNode, zCTinyNodeBase& a_rWhere);
    // Null, after the report, when the list is empty.
    zCTinyNodeBase* RemoveFirst();
    zCTinyNodeBase* RemoveLast();
    // Linear in the node's position.
    void Remove(zCTinyNodeBase& a_rNode);
    // Reorders the nodes by address, ascending when true, descending when false.
    void SortMlc(bool a_bAscending);

    zCTinyNodeBase* m_pFirst = nullptr;
};

template <class t_Object, zUInt t_uId = 0>
class zCTTinyNodeList : public zCTinyNodeListBase
{
public:
    using zCNode = zCTTinyNode<t_Object, t_uId>;

    t_Object* GetFirst() const { return zCNode::_ToObject(m_pFirst); }

    void InsertFirst(t_Object& a_rtObject) { zCTinyNodeListBase::InsertFirst(*zCNode::_ToNode(&a_rtObject)); }
    void InsertAfter(t_Object& a_rtObject, t_Object& a_rtWhere)
    {
        zCTinyNodeListBase::InsertAfter(*zCNode::_ToNode(&a_rtObject), *zCNode::_ToNode(&a_rtWhere));
    }
    t_Object* RemoveFirst() { return zCNode::_ToObject(zCTinyNodeListBase::RemoveFirst()); }
    t_Object* RemoveLast() { return zCNode::_ToObject(zCTinyNodeListBase::RemoveLast()); }
    void Remove(t_Object& a_rtObject) { zCTinyNodeListBase::Remove(*zCNode::_ToNode(&a_rtObject)); }

    zUInt GetLength() const
    {
        zUInt uLength = 0;
        for (const zCTinyNodeBase* pNode = m_pFirst; pNode != nullptr; pNode = pNode->m_pNext)
            ++uLength;
        return uLength;
    }
};
