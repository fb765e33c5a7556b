#pragma once

// The engine's intrusive doubly linked list. Objects carry their own links
// (zCTNodeListNode of the same id); the list holds only the count and its ends,
// never allocates, and must be empty when destroyed.

#include "Kernel/zAssert.h"
#include "Kernel/zCTNodeListNode.h"

template <class t_Object, zUInt t_uId = 0>
class zCTNodeList
{
public:
    using zCNode = zCTNodeListNode<t_Object, t_uId>;
    using zTIterator = t_Object*;

    zCTNodeList() : m_uLength(0), m_ptFirst(_End()), m_ptLast(nullptr) {}
    ~zCTNodeList() { zAssertion::TestUIntEq(0, m_uLength, true, "0", "m_uLength", zCODE_REF); }
    zCTNodeList(const zCTNodeList&) = delete;
    zCTNodeList& operator=(const zCTNodeList&) = delete;

    bool IsEmpty() const { return m_uLength == 0; }
    bool IsNotEmpty() const { return m_uLength != 0; }
    zUInt GetLength() const { return m_uLength; }
    t_Object* Begin() const { return m_ptFirst; }
    static t_Object* End() { return _End(); }
    t_Object* GetFirstNode() const { return m_ptFirst; }
    // The tail, where a backward walk starts (null when empty).
    t_Object* GetLastNode() const { return m_ptLast; }

    static t_Object* Next(const t_Object* a_ptObject) { return _Node(*a_ptObject).m_ptNext; }
    static t_Object* Prev(const t_Object* a_ptObject) { return _Node(*a_ptObject).m_ptPrev; }

    void InsertFirst(t_Object& a_rtObject)
    {
        if (!_AssertFree(a_rtObject))
            return;
        zCNode& rNode = _Node(a_rtObject);
        rNode.m_pList = this;
        if (IsNotEmpty())
            _Node(*m_ptFirst).m_ptPrev = &a_rtObject;
        else
            m_ptLast = &a_rtObject;
        rNode.m_ptNext = m_ptFirst;
        rNode.m_ptPrev = nullptr;
        m_ptFirst = &a_rtObject;
        ++m_uLength;
    }

    void InsertLast(t_Object& a_rtObject)
    {
        if (!_AssertFree(a_rtObject))
            return;
        zCNode& rNode = _Node(a_rtObject);
        rNode.m_pList = this;
        if (IsNotEmpty())
        {
            _Node(*m_ptLast).m_ptNext = &a_rtObject;
            rNode.m_ptPrev = m_ptLast;
        }
        else
        {
            m_ptFirst = &a_rtObject;
        }
        rNode.m_ptNext = _End();
        m_ptLast = &a_rtObject;
        ++m_uLength;
    }

    // Inserts before a_ptWhere, an object of this list or End() for the tail.
    void _Insert(t_Object& a_rtObject, t_Object* a_ptWhere)
    {
        if (!_AssertFree(a_rtObject))
            return;
        zASSERT_NOT_NULL(a_ptWhere);
        if (a_ptWhere == nullptr)
            return;
        if (a_ptWhere == _End())
        {
            InsertLast(a_rtObject);
        }
        else if (a_ptWhere == m_ptFirst)
        {
            InsertFirst(a_rtObject);
        }
        else
        {
            zCNode& rNode = _Node(a_rtObject);
            zCNode& rWhere = _Node(*a_ptWhere);
            rNode.m_ptNext = a_ptWhere;
            rNode.m_ptPrev = rWhere.m_ptPrev;
            _Node(*rWhere.m_ptPrev).m_ptNext = &a_rtObject;
            rWhere.m_ptPrev = &a_rtObject;
            rNode.m_pList = this;
            ++m_uLength;
        }
    }

    // Inserts before the position, which then designates the new object.
    void InsertBefore(t_Object& a_rtObject, t_Object*& a_rptPosition)
    {
        _Insert(a_rtObject, a_rptPosition);
        a_rptPosition = &a_rtObject;
    }

    // t_Less(a, b) is true when a must come before b.
    template <bool (*t_Less)(const t_Object&, const t_Object&)>
    void InsertSortedT(t_Object& a_rtObject)
    {
        if (!_AssertFree(a_rtObject))
            return;
        zCNode& rNode = _Node(a_rtObject);
        rNode.m_pList = this;
        if (IsEmpty())
        {
            rNode.m_ptPrev = nullptr;
            rNode.m_ptNext = _End();
            m_ptFirst = m_ptLast = &a_rtObject;
        }
        else if (t_Less(a_rtObject, *m_ptFirst))
        {
            rNode.m_ptPrev = nullptr;
            rNode.m_ptNext = m_ptFirst;
            _Node(*m_ptFirst).m_ptPrev = &a_rtObject;
            m_ptFirst = &a_rtObject;
        }
        else
        {
            t_Object* ptAfter = m_ptFirst;
            while (_Node(*ptAfter).m_ptNext != _End() && t_Less(*_Node(*ptAfter).m_ptNext, a_rtObject))
                ptAfter = _Node(*ptAfter).m_ptNext;
            zCNode& rAfter = _Node(*ptAfter);
            rNode.m_ptPrev = ptAfter;
            rNode.m_ptNext = rAfter.m_ptNext;
            if (rAfter.m_ptNext == _End())
                m_ptLast = &a_rtObject;
            else
                _Node(*rAfter.m_ptNext).m_ptPrev = &a_rtObject;
            rAfter.m_ptNext = &a_rtObject;
        }
        ++m_uLength;
    }

    void Remove(t_Object& a_rtObject)
    {
        zASSERT(IsEmpty() == false);
        if (!_AssertMember(a_rtObject))
            return;
        zCNode& rNode = _Node(a_rtObject);
        t_Object* ptPrev = rNode.m_ptPrev;
        t_Object* ptNext = rNode.m_ptNext;
        if (ptPrev != nullptr)
        {
            _Node(*ptPrev).m_ptNext = ptNext;
        }
        else
        {
            zASSERT_EQ(m_ptFirst, &a_rtObject);
            m_ptFirst = ptNext;
        }
        if (ptNext == _End())
        {
            zASSERT_EQ(m_ptLast, &a_rtObject);
            m_ptLast = ptPrev;
        }
        else
        {
            _Node(*ptNext).m_ptPrev = ptPrev;
        }
        _Free(rNode);
        --m_uLength;
    }

    t_Object& RemoveFirst()
    {
        if (!_AssertEnds())
            return _zGetNullRefT<t_Object>();
        t_Object& rtObject = *m_ptFirst;
        zCNode& rNode = _Node(rtObject);
        if (m_uLength == 1)
        {
            m_ptFirst = _End();
            m_ptLast = nullptr;
        }
        else
        {
            m_ptFirst = rNode.m_ptNext;
            _Node(*m_ptFirst).m_ptPrev = nullptr;
        }
        --m_uLength;
        _Free(rNode);
        return rtObject;
    }

    t_Object& RemoveLast()
    {
        if (!_AssertEnds())
            return _zGetNullRefT<t_Object>();
        t_Object& rtObject = *m_ptLast;
        zCNode& rNode = _Node(rtObject);
        if (m_uLength == 1)
        {
            m_ptFirst = _End();
            m_ptLast = nullptr;
        }
        else
        {
            m_ptLast = rNode.m_ptPrev;
            _Node(*m_ptLast).m_ptNext = _End();
        }
        --m_uLength;
        _Free(rNode);
        return rtObject;
    }

    void MoveFirst(t_Object& a_rtObject)
    {
        zAssertion::TestUIntGt(m_uLength, 0, "m_uLength", "0", zCODE_REF);
        if (!_AssertMember(a_rtObject) || m_uLength < 2 || m_ptFirst == &a_rtObject)
            return;
        zCNode& rNode = _Node(a_rtObject);
        _Unlink(rNode, a_rtObject);
        rNode.m_ptPrev = nullptr;
        rNode.m_ptNext = m_ptFirst;
        _Node(*m_ptFirst).m_ptPrev = &a_rtObject;
        m_ptFirst = &a_rtObject;
    }

    void MoveLast(t_Object& a_rtObject)
    {
        zAssertion::TestUIntGt(m_uLength, 0, "m_uLength", "0", zCODE_REF);
        if (!_AssertMember(a_rtObject) || m_uLength < 2 || m_ptLast == &a_rtObject)
            return;
        zCNode& rNode = _Node(a_rtObject);
        _Unlink(rNode, a_rtObject);
        rNode.m_ptPrev = m_ptLast;
        rNode.m_ptNext = _End();
        _Node(*m_ptLast).m_ptNext = &a_rtObject;
        m_ptLast = &a_rtObject;
    }

    // Moves every object of the other list, in order, to the tail of this one.
    void AppendList(zCTNodeList& a_rList)
    {
        if (a_rList.IsEmpty())
            return;
        for (t_Object* ptObject = a_rList.m_ptFirst; ptObject != _End(); ptObject = _Node(*ptObject).m_ptNext)
            _Node(*ptObject).m_pList = this;
        if (IsEmpty())
        {
            m_ptFirst = a_rList.m_ptFirst;
            m_uLength = a_rList.m_uLength;
            _Node(*m_ptFirst).m_ptPrev = nullptr;
        }
        else
        {
            _Node(*m_ptLast).m_ptNext = a_rList.m_ptFirst;
            _Node(*a_rList.m_ptFirst).m_ptPrev = m_ptLast;
            m_uLength += a_rList.m_uLength;
        }
        m_ptLast = a_rList.m_ptLast;
        a_rList.m_ptFirst = _End();
        a_rList.m_ptLast = nullptr;
        a_rList.m_uLength = 0;
    }

    void Clear()
    {
        t_Object* ptObject = m_ptFirst;
        while (ptObject != _End())
        {
            zASSERT((ptObject->zCTNodeListNode<t_Object, t_uId>::GetList() == this));
            zCNode& rNode = _Node(*ptObject);
            ptObject = rNode.m_ptNext;
            _Free(rNode);
        }
        m_ptFirst = _End();
        m_ptLast = nullptr;
        m_uLength = 0;
    }

    t_Object& GetFirstObject() const
    {
        zAssertion::TestUIntEq(0, m_uLength, false, "0", "m_uLength", zCODE_REF);
        return m_uLength != 0 ? *m_ptFirst : _zGetNullRefT<t_Object>();
    }

    t_Object& GetLastObject() const
    {
        zAssertion::TestUIntEq(0, m_uLength, false, "0", "m_uLength", zCODE_REF);
        return m_uLength != 0 ? *m_ptLast : _zGetNullRefT<t_Object>();
    }

    t_Object& GetIndexedObject(zUInt a_uIndex) const
    {
        zAssertion::TestUIntGt(m_uLength, a_uIndex, "m_uLength", "a_uIndex", zCODE_REF);
        zUInt uIndex = 0;
        for (t_Object* ptObject = m_ptFirst; ptObject != _End(); ptObject = _Node(*ptObject).m_ptNext, ++uIndex)
        {
            if (uIndex == a_uIndex)
                return *ptObject;
        }
        return _zGetNullRefT<t_Object>();
    }

    bool Contains(const t_Object& a_rtObject) const
    {
        zASSERT(a_rtObject.zCNode::IsInList());
        return _Node(a_rtObject).m_pList == this;
    }

    zUInt m_uLength;
    t_Object* m_ptFirst;
    t_Object* m_ptLast;

private:
    static t_Object* _End() { return _zCBounds::End<t_Object>(); }
    static zCNode& _Node(t_Object& a_rtObject) { return static_cast<zCNode&>(a_rtObject); }
    static const zCNode& _Node(const t_Object& a_rtObject) { return static_cast<const zCNode&>(a_rtObject); }

    static void _Free(zCNode& a_rNode)
    {
        a_rNode.m_ptNext = nullptr;
        a_rNode.m_ptPrev = nullptr;
        a_rNode.m_pList = nullptr;
    }

    // After a continued assertion the operations leave the lists untouched rather
    // than corrupt them.
    static bool _AssertFree(const t_Object& a_rtObject)
    {
        zASSERT_IS_NULLPTR(a_rtObject.zCTNodeListNode<t_Object, t_uId>::_GetNext());
        zASSERT_IS_NULLPTR(a_rtObject.zCTNodeListNode<t_Object, t_uId>::_GetPrev());
        zASSERT((a_rtObject.zCTNodeListNode<t_Object, t_uId>::GetList() == 0));
        const zCNode& rNode = a_rtObject;
        return rNode.m_ptNext == nullptr && rNode.m_ptPrev == nullptr && rNode.m_pList == nullptr;
    }

    bool _AssertMember(const t_Object& a_rtObject) const
    {
        zASSERT((a_rtObject.zCTNodeListNode<t_Object, t_uId>::GetList() == this));
        return _Node(a_rtObject).m_pList == this;
    }

    bool _AssertEnds() const
    {
        zASSERT(IsEmpty() == false);
        t_Object* const ptBegin = nullptr;
        t_Object* const ptEnd = _End();
        zASSERT_OP_AS(m_ptFirst, !=, ptBegin, "m_ptFirst", "_zCBounds::ms_ptBegin");
        zASSERT_OP_AS(m_ptFirst, !=, ptEnd, "m_ptFirst", "_zCBounds::ms_ptEnd");
        zASSERT_OP_AS(m_ptLast, !=, ptBegin, "m_ptLast", "_zCBounds::ms_ptBegin");
        zASSERT_OP_AS(m_ptLast, !=, ptEnd, "m_ptLast", "_zCBounds::ms_ptEnd");
        return m_uLength != 0 && m_ptFirst != ptEnd && m_ptLast != nullptr;
    }

    // Unlinks an object that stays in this list (the length does not change).
    void _Unlink(zCNode& a_rNode, t_Object& a_rtObject)
    {
        if (m_ptLast == &a_rtObject)
        {
            m_ptLast = a_rNode.m_ptPrev;
            _Node(*m_ptLast).m_ptNext = _End();
        }
        else if (m_ptFirst == &a_rtObject)
        {
            m_ptFirst = a_rNode.m_ptNext;
            _Node(*m_ptFirst).m_ptPrev = nullptr;
        }
        else
        {
            _Node(*a_rNode.m_ptPrev).m_ptNext = a_rNode.m_ptNext;
            _Node(*a_rNode.m_ptNext).m_ptPrev = a_rNode.m_ptPrev;
        }
    }
};
