#pragma once

// A small ordered associative container: a free list of key/value pairs kept in
// ascending key order, looked up by walking from the head. No hash, no index: a
// map of n pairs costs n pool objects and linear searches, which suits the few
// pairs it holds. Keys without an ordering (strings) are appended at the tail.
//
// The serializable form, zCTMapStorage, belongs with the serialization module
// and builds on this class: saving writes the pair count and each pair's "Key"
// and "Value"; loading clears the map and appends every pair read, in the file's
// order, with _AddLastUnordered.

#include "Kernel/zCTFreeList.h"

#include <concepts>

template <class K, class V>
class zCTPair
{
public:
    K m_tKey{};
    V m_tValue{};
};

template <class K, class V>
class zCTMap
{
public:
    using zCPair = zCTPair<K, V>;
    using zCPairList = zCTFreeList<zCPair>;
    using zCIterator = typename zCPairList::zCIterator;

    zCTMap() = default;
    zCTMap(const zCTMap& a_rOther)
    {
        for (const zCPair& rPair : a_rOther.m_lPairs)
        {
            zCPair& rCopy = m_lPairs.AddLast();
            rCopy.m_tKey = rPair.m_tKey;
            rCopy.m_tValue = rPair.m_tValue;
        }
    }
    zCTMap& operator=(const zCTMap&) = delete;
    virtual ~zCTMap() { m_lPairs.Clear(); }

    zUInt GetCount() const { return m_lPairs.GetLength(); }
    bool IsEmpty() const { return m_lPairs.IsEmpty(); }
    zCIterator begin() const { return m_lPairs.begin(); }
    zCIterator end() const { return m_lPairs.end(); }
    void Clear() { m_lPairs.Clear(); }

    // The value of the first pair with that key, or null.
    V* FindByKey(const K& a_rKey) const
    {
        for (zCPair& rPair : m_lPairs)
            if (rPair.m_tKey == a_rKey)
                return &rPair.m_tValue;
        return nullptr;
    }
    bool ContainsKey(const K& a_rKey) const { return FindByKey(a_rKey) != nullptr; }

    // A new pair of that key with a default value, at its ordered place. A present
    // key is a broken invariant, not a replacement.
    zCPair& _Add(const K& a_rKey)
    {
        zASSERT(ContainsKey(a_rKey) == false);
        // After a continued failure the present pair stands for the new one.
        for (zCPair& rPair : m_lPairs)
            if (rPair.m_tKey == a_rKey) [[unlikely]]
                return rPair;
        zCIterator oWhere = m_lPairs.begin();
        if constexpr (_IsOrdered())
            while (oWhere != m_lPairs.end() && !(a_rKey < oWhere->m_tKey))
                ++oWhere;
        else
            oWhere = m_lPairs.end();
        zCPair& rPair = m_lPairs._AddBefore(oWhere);
        rPair.m_tKey = a_rKey;
        return rPair;
    }

    V& Add(const K& a_rKey, const V& a_rValue)
    {
        zCPair& rPair = _Add(a_rKey);
        rPair.m_tValue = a_rValue;
        return rPair.m_tValue;
    }

    // Replaces the value of a present key, or adds the pair.
    V* Set(const K& a_rKey, const V& a_rValue)
    {
        V* pValue = FindByKey(a_rKey);
        if (pValue == nullptr)
            pValue = &_Add(a_rKey).m_tValue;
        *pValue = a_rValue;
        return pValue;
    }

    // Unlinks the pair of a present key and gives its element back; false when the
    // key is absent.
    bool Remove(const K& a_rKey)
    {
        for (zCIterator oIt = m_lPairs.begin(); oIt != m_lPairs.end(); ++oIt)
        {
            if (oIt->m_tKey == a_rKey)
            {
                m_lPairs.Remove(oIt);
                return true;
            }
        }
        return false;
    }

    // A default pair at the tail, outside the key order: for loaders that keep the
    // order they read.
    zCPair& _AddLastUnordered() { return m_lPairs.AddLast(); }

    const zCPairList& GetPairs() const { return m_lPairs; }

private:
    static constexpr bool _IsOrdered()
    {
        return requires(const K& a_rA, const K& a_rB)
        {
            {
                a_rA < a_rB
                } -> std::convertible_to<bool>;
        };
    }

    zCPairList m_lPairs;
};
