#pragma once

// The kernel containers the math code needs before the kernel offers them: the
// growable vector and the sorted index vector, with the part of their contracts
// the math types rely on. They live in zMathStandIn and are brought in by name
// (see zMathKernelHelpers.h), so that the kernel's twins replace them by deleting
// this file.

#include "Math/zMathKernelHelpers.h"

#include <utility>
#include <vector>

namespace zMathStandIn
{
// A growable array. An index must be below the length: a failed check reads and
// writes zeroed scratch memory instead of the array.
template <class t_Object>
class zCTVector
{
public:
    zUInt GetLength() const { return zUInt(m_vtElements.size()); }
    bool IsEmpty() const { return m_vtElements.empty(); }
    bool IsNotEmpty() const { return !m_vtElements.empty(); }
    t_Object* GetBuffer() { return m_vtElements.data(); }
    const t_Object* GetBuffer() const { return m_vtElements.data(); }
    t_Object* begin() { return m_vtElements.data(); }
    t_Object* end() { return m_vtElements.data() + m_vtElements.size(); }
    const t_Object* begin() const { return m_vtElements.data(); }
    const t_Object* end() const { return m_vtElements.data() + m_vtElements.size(); }

    t_Object& operator[](zUInt a_uIndex)
    {
        if (!_IsValidIndex(a_uIndex)) [[unlikely]]
            return _zGetNullRefT<t_Object>();
        return m_vtElements[a_uIndex];
    }
    const t_Object& operator[](zUInt a_uIndex) const
    {
        if (!_IsValidIndex(a_uIndex)) [[unlikely]]
            return _zGetNullRefT<t_Object>();
        return m_vtElements[a_uIndex];
    }
    t_Object& GetLast() { return (*this)[GetLength() - 1]; }
    const t_Object& GetLast() const { return (*this)[GetLength() - 1]; }

    t_Object& Add() { return m_vtElements.emplace_back(); }
    t_Object& AddCopy(const t_Object& a_rtValue) { return m_vtElements.emplace_back(a_rtValue); }
    // An index past the length appends.
    t_Object& InsertCopy(zUInt a_uIndex, const t_Object& a_rtValue)
    {
        const zUInt uIndex = a_uIndex < GetLength() ? a_uIndex : GetLength();
        return *m_vtElements.insert(m_vtElements.begin() + uIndex, a_rtValue);
    }
    void RemoveAt(zUInt a_uIndex)
    {
        if (_IsValidIndex(a_uIndex)) [[likely]]
            m_vtElements.erase(m_vtElements.begin() + a_uIndex);
    }
    // Removes the first equal element; false when there is none.
    bool Remove(const t_Object& a_rtValue)
    {
        zUInt uIndex;
        if (!Find(a_rtValue, &uIndex))
            return false;
        RemoveAt(uIndex);
        return true;
    }
    bool Find(const t_Object& a_rtValue, zUInt* a_puIndex = nullptr) const
    {
        for (zUInt uIndex = 0; uIndex < GetLength(); ++uIndex)
        {
            if (m_vtElements[uIndex] == a_rtValue)
            {
                if (a_puIndex != nullptr)
                    *a_puIndex = uIndex;
                return true;
            }
        }
        return false;
    }
    bool Contains(const t_Object& a_rtValue) const { return Find(a_rtValue); }

    // New elements are value-initialised.
    void Resize(zUInt a_uLength) { m_vtElements.resize(a_uLength); }
    void Reserve(zUInt a_uCount) { m_vtElements.reserve(a_uCount); }
    // Empties the vector and releases its storage.
    void Clear() { std::vector<t_Object>().swap(m_vtElements); }
    // Empties the vector and keeps its storage for the next fill.
    void SetEmptyKeepStorage() { m_vtElements.clear(); }
    zUInt GetCapacity() const { return zUInt(m_vtElements.capacity()); }

private:
    bool _IsValidIndex(zUInt a_uIndex) const
    {
        zASSERT_OP_AS(a_uIndex, <, GetLength(), "a_uIndex", "m_uLength");
        return a_uIndex < GetLength();
    }

    std::vector<t_Object> m_vtElements;
};

// A record of an index vector: the key first, then the value.
template <class t_Key, class t_Value>
struct zSTIndexVectorPair
{
    t_Key m_tKey;
    t_Value m_tValue;
};

// Records kept sorted by ascending key; keys compare with < alone.
template <class t_Key, class t_Value>
class zCTIndexVector
{
public:
    using zSPair = zSTIndexVectorPair<t_Key, t_Value>;

    zUInt GetLength() const { return m_vRecords.GetLength(); }
    const zSPair& operator[](zUInt a_uIndex) const { return m_vRecords[a_uIndex]; }
    zSPair& operator[](zUInt a_uIndex) { return m_vRecords[a_uIndex]; }
    const zSPair* GetBuffer() const { return m_vRecords.GetBuffer(); }

    const zSPair* FindByKey(const t_Key& a_rKey) const
    {
        const zUInt uIndex = _FindFirstNotLess(a_rKey);
        if (uIndex < GetLength() && !(a_rKey < m_vRecords[uIndex].m_tKey))
            return &m_vRecords[uIndex];
        return nullptr;
    }

    // Inserts the record at its sorted place; the key must be new.
    t_Value& AddCopy(const t_Key& a_rKey, const t_Value& a_rValue)
    {
        zASSERT(FindByKey(a_rKey) == nullptr);
        return m_vRecords.InsertCopy(_FindFirstNotLess(a_rKey), zSPair{a_rKey, a_rValue}).m_tValue;
    }
    void RemoveAt(zUInt a_uIndex) { m_vRecords.RemoveAt(a_uIndex); }
    void Reserve(zUInt a_uCount) { m_vRecords.Reserve(a_uCount); }
    void Clear() { m_vRecords.Clear(); }

private:
    // Halves the range: the first record whose key is not below the given one.
    zUInt _FindFirstNotLess(const t_Key& a_rKey) const
    {
        zUInt uLow = 0;
        zUInt uHigh = GetLength();
        while (uLow < uHigh)
        {
            const zUInt uMiddle = uLow + (uHigh - uLow) / 2;
            if (m_vRecords[uMiddle].m_tKey < a_rKey)
                uLow = uMiddle + 1;
            else
                uHigh = uMiddle;
        }
        return uLow;
    }

    zCTVector<zSPair> m_vRecords;
};
} // namespace zMathStandIn

using zMathStandIn::zCTIndexVector;
using zMathStandIn::zCTVector;
using zMathStandIn::zSTIndexVectorPair;
