#pragma once

#include "Kernel/zTypes.h"

// The two markers that end every walk: a backward walk stops at ms_ptBegin (null),
// a forward walk at ms_ptEnd (all bits set).
struct _zCBounds
{
    template <class T>
    static T* Begin()
    {
        return nullptr;
    }
    template <class T>
    static T* End()
    {
        return reinterpret_cast<T*>(~zPtrInt(0));
    }
};

template <class t_Object, zUInt t_uId>
class zCTNodeList;

// The links an object carries to sit in one zCTNodeList of the same id. A class
// derives from one node base per list kind it can belong to.
template <class t_Object, zUInt t_uId = 0>
class zCTNodeListNode
{
public:
    zCTNodeListNode() = default;
    // A node is never copied with its links: a copy starts in no list.
    zCTNodeListNode(const zCTNodeListNode&) {}
    zCTNodeListNode& operator=(const zCTNodeListNode&) { return *this; }

    t_Object* _GetNext() const { return m_ptNext; }
    t_Object* _GetPrev() const { return m_ptPrev; }
    zCTNodeList<t_Object, t_uId>* GetList() const { return m_pList; }
    bool IsInList() const { return m_ptNext != nullptr; }

private:
    friend class zCTNodeList<t_Object, t_uId>;

    t_Object* m_ptNext = nullptr;
    t_Object* m_ptPrev = nullptr;
    zCTNodeList<t_Object, t_uId>* m_pList = nullptr;
};
