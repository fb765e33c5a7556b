#pragma once

// A sorted vector of key/value pairs with unique keys, looked up by halving. Keys
// compare with < alone. Values are reached by key or, in key order, by index.

#include "Kernel/zCTSortedVector.h"

#include <new>

template <class t_Key, class t_Value>
struct zSTIndexVectorPair
{
    static bool IsLess(const zSTIndexVectorPair& a_rVal1, const zSTIndexVectorPair& a_rVal2)
    {
        return a_rVal1.m_tKey < a_rVal2.m_tKey;
    }

    t_Key m_tKey;
    t_Value m_tValue;
};

// The integer parameter is part of the type's name only.
template <class t_Key, class t_Value, class t_Allocator = zCBasicAllocator, zInt t_iN = 0>
class zCTIndexVector : public zCTSortedVector<zSTIndexVectorPair<t_Key, t_Value>, t_Allocator, 0, 0,
                                              &zSTIndexVectorPair<t_Key, t_Value>::IsLess>
{
public:
    using zSPair = zSTIndexVectorPair<t_Key, t_Value>;
    using _zCSortedVector = zCTSortedVector<zSPair, t_Allocator, 0, 0, &zSPair::IsLess>;
    using _zCSortedVector::m_vObjects;

    // The value stored under the key, or null.
    const t_Value* FindByKey(const t_Key& a_rKey) const
    {
        if (m_vObjects.IsEmpty())
            return nullptr;
        const zSPair oProbe{a_rKey, t_Value()};
        const zUInt uIndex = zSTDichotomicSearch<zSPair, &zSPair::IsLess>::FindEq(oProbe, m_vObjects.GetBuffer(),
                                                                                  m_vObjects.GetLength());
        return uIndex != zCt::uMax ? &m_vObjects[uIndex].m_tValue : nullptr;
    }
    t_Value* FindByKey(const t_Key& a_rKey)
    {
        return const_cast<t_Value*>(static_cast<const zCTIndexVector*>(this)->FindByKey(a_rKey));
    }

    // A new key with a default value. After a continued duplicate report the new
    // pair goes after the existing one.
    t_Value& Add(const t_Key& a_rKey)
    {
        _AssertNewKey(a_rKey, "FindByKey(a_rKey) == nullptr", "zSizeT(FindByKey(a_rKey))", zCODE_REF);
        return _InsertLocal(zSPair{a_rKey, t_Value()});
    }
    t_Value& AddCopy(const t_Key& a_rKey, const t_Value& a_rValue)
    {
        _AssertNewKey(a_rKey, "FindByKey(a_rKey) == nullptr", "zSizeT(FindByKey(a_rKey))", zCODE_REF);
        // The value may be one of ours: the pair is built before any slot opens.
        return _InsertLocal(zSPair{a_rKey, a_rValue});
    }
    t_Value& AddCopy(const zSPair& a_rtVal)
    {
        _AssertNewKey(a_rtVal.m_tKey, "FindByKey(a_rtVal.m_tKey) == nullptr", "zSizeT(FindByKey(a_rtVal.m_tKey))",
                      zCODE_REF);
        return m_vObjects.InsertCopy(m_vObjects.template FindSortedInsertIndexT<&zSPair::IsLess>(a_rtVal), a_rtVal)
            .m_tValue;
    }

    zSPair& operator[](zUInt a_uIndex) { return m_vObjects[a_uIndex]; }
    const zSPair& operator[](zUInt a_uIndex) const { return m_vObjects[a_uIndex]; }

private:
    void _AssertNewKey(const t_Key& a_rKey, const char* a_szExpression, const char* a_szOperand,
                       const zCCodeRef& a_rCodeRef) const
    {
        if (m_vObjects.IsEmpty())
            return;
        const t_Value* ptFound = FindByKey(a_rKey);
        if (ptFound == nullptr) [[likely]]
            return;
        const zSizeT stFound = zSizeT(ptFound);
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND(a_szOperand, stFound)};
        zAssertion::_FailWithOperands(a_szExpression, a_szExpression, a_rCodeRef, aOperands, 1);
    }

    // A pair outside the vector, copied into a slot opened at its place.
    t_Value& _InsertLocal(const zSPair& a_rPair)
    {
        zSPair* pSlot = m_vObjects._InsertAt(m_vObjects.template FindSortedInsertIndexT<&zSPair::IsLess>(a_rPair), 1);
        if (pSlot == nullptr) [[unlikely]]
            return _zGetNullRefT<t_Value>();
        return (::new (static_cast<void*>(pSlot)) zSPair(a_rPair))->m_tValue;
    }
};
