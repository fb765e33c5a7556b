#pragma once

// A doubly linked list whose elements (the list links with the object behind
// them) come from the shared fixed-size pools, so that keeping many small objects
// costs no heap allocation per object. The list owns its elements; it has no lock
// of its own and must be emptied by its owner before it is destroyed.

#include "Kernel/zCFreeAllocator.h"
#include "Kernel/zCTNodeList.h"

#include <cstddef>
#include <new>

template <class T>
class zCTFreeList
{
public:
    static constexpr zUInt c_uListId = 0xFFFFFFFFu;

    // The links, then the object; callers only see the object.
    class zCElement : public zCTNodeListNode<zCElement, c_uListId>
    {
    public:
        T m_tObject;
    };
    using zCElementList = zCTNodeList<zCElement, c_uListId>;

    // Pools hand out blocks at multiples of 8 bytes.
    static_assert(alignof(zCElement) <= 8, "free-list elements are placed at multiples of 8 bytes");
    static constexpr zUInt c_uElementSize = zUInt((sizeof(zCElement) + 7) & ~zSizeT(7));

    // Iteration from the first element along the next links.
    class zCIterator
    {
    public:
        explicit zCIterator(zCElement* a_pElement) : m_pElement(a_pElement) {}
        T& operator*() const { return m_pElement->m_tObject; }
        T* operator->() const { return &m_pElement->m_tObject; }
        zCIterator& operator++()
        {
            m_pElement = zCElementList::Next(m_pElement);
            return *this;
        }
        bool operator==(const zCIterator& a_rOther) const { return m_pElement == a_rOther.m_pElement; }
        bool operator!=(const zCIterator& a_rOther) const { return m_pElement != a_rOther.m_pElement; }
        bool IsEnd() const { return m_pElement == zCElementList::End(); }
        zCElement* GetElement() const { return m_pElement; }

    private:
        zCElement* m_pElement;
    };

    zCTFreeList() = default;
    // Over a pool of the owner's, which the owner has initialised and keeps beyond
    // the list's elements; the list requests it for its element size at the first
    // element. A list used by one thread only saves the shared pools' lock so.
    explicit zCTFreeList(zCFreeAllocator& a_rOwnPool) : m_pPool(&a_rOwnPool), m_bOwnPool(true) {}
    ~zCTFreeList() { zASSERT(m_lElements.IsEmpty()); }
    zCTFreeList(const zCTFreeList&) = delete;
    zCTFreeList& operator=(const zCTFreeList&) = delete;

    bool IsEmpty() const { return m_lElements.IsEmpty(); }
    bool IsNotEmpty() const { return m_lElements.IsNotEmpty(); }
    zUInt GetLength() const { return m_lElements.GetLength(); }
    zCIterator begin() const { return zCIterator(m_lElements.Begin()); }
    zCIterator end() const { return zCIterator(zCElementList::End()); }
    zCIterator Begin() const { return begin(); }
    zCIterator End() const { return end(); }

    // The first object (the caller checks that the list is not empty).
    T& GetFirst() const { return m_lElements.GetFirstObject().m_tObject; }
    T& GetLast() const { return m_lElements.GetLastObject().m_tObject; }

    T& AddFirst()
    {
        zCElement& rElement = _NewElement();
        m_lElements.InsertFirst(rElement);
        return rElement.m_tObject;
    }

    T& AddLast()
    {
        zCElement& rElement = _NewElement();
        m_lElements.InsertLast(rElement);
        return rElement.m_tObject;
    }

    // Links a new element before the element of the iterator (the tail at the end).
    T& _AddBefore(const zCIterator& a_rWhere)
    {
        zCElement& rElement = _NewElement();
        m_lElements._Insert(rElement, a_rWhere.GetElement());
        return rElement.m_tObject;
    }

    void RemoveFirst()
    {
        zASSERT(IsEmpty() == false);
        if (IsEmpty())
            return;
        _DeleteElement(m_lElements.RemoveFirst());
    }

    // Unlinks the first element and hands it over: the caller returns it with
    // _DeleteElement. Lets the object be used after it left the list.
    zCElement& _UnlinkFirst()
    {
        zASSERT(IsEmpty() == false);
        return m_lElements.RemoveFirst();
    }

    // Moves the iterator to the next element, then removes the one it was on.
    void Remove(zCIterator& a_rIterator)
    {
        zCElement* pElement = a_rIterator.GetElement();
        if (m_lElements.IsEmpty() || pElement == zCElementList::End()) [[unlikely]]
        {
            zASSERT(m_lElements.IsEmpty() == false);
            return;
        }
        ++a_rIterator;
        m_lElements.Remove(*pElement);
        _DeleteElement(*pElement);
    }

    void Clear()
    {
        while (m_lElements.GetLength() != 0)
            _DeleteElement(m_lElements.RemoveFirst());
    }

    // The element that holds an object of this list.
    static zCElement& GetElementOf(T& a_rtObject)
    {
        return *reinterpret_cast<zCElement*>(reinterpret_cast<char*>(&a_rtObject) - _GetObjectOffset());
    }

    zCFreeAllocator* _GetPool() const { return m_pPool; }

    // An unlinked element with a default-constructed object.
    zCElement& _NewElement()
    {
        // Looked up again when the pools were terminated and started anew since.
        if (m_pPool == nullptr || m_pPool->GetObjectSize() != m_uElementSize) [[unlikely]]
            if (!_FindPool())
                return _zGetNullRefT<zCElement>();
        void* pBlock = m_pPool->Allocate();
        if (pBlock == nullptr) [[unlikely]]
            return _zGetNullRefT<zCElement>();
        return *new (pBlock) zCElement();
    }

    void _DeleteElement(zCElement& a_rElement)
    {
        a_rElement.~zCElement();
        m_pPool->Deallocate(&a_rElement);
    }

private:
    // False, after the report, when the own pool serves another size.
    bool _FindPool()
    {
        if (!m_bOwnPool)
            m_pPool = &zCFreeAllocator::GetOrRequest(m_uElementSize);
        else if (!m_pPool->IsRequested())
            m_pPool->Request(m_uElementSize);
        zASSERT_OP_AS(m_pPool->GetObjectSize(), ==, m_uElementSize, "m_pPool->GetObjectSize()", "m_uElementSize");
        return m_pPool->GetObjectSize() == m_uElementSize;
    }

    static constexpr zSizeT _GetObjectOffset()
    {
        // The element is not standard-layout (links in a base), but its layout is
        // fixed: the object follows the links.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
        return offsetof(zCElement, m_tObject);
#pragma GCC diagnostic pop
    }

    zCElementList m_lElements;
    zCFreeAllocator* m_pPool = nullptr;
    zUInt m_uElementSize = c_uElementSize;
    bool m_bOwnPool = false;
};
