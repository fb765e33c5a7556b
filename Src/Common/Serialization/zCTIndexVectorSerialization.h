#pragma once

// Index vectors: their sorted vector of pairs; a pair is its key, then its value.
// Included by Serialization/zSTSerialize.h, which the element serializers need:
// include that one.

template <class K, class V>
struct zSTSerialize<zSTIndexVectorPair<K, V>>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zSTIndexVectorPair<K, V>& a_rVal, const char*)
    {
        if (zSTSerialize<K>::Serialize(a_rSerializer, a_rVal.m_tKey, "").IsFailure() ||
            zSTSerialize<V>::Serialize(a_rSerializer, a_rVal.m_tValue, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }
};

template <class K, class V, class t_Allocator, zInt t_iN>
struct zSTSerialize<zCTIndexVector<K, V, t_Allocator, t_iN>>
{
    static zCStatus Serialize(zISerializer& a_rSerializer, zCTIndexVector<K, V, t_Allocator, t_iN>& a_rVal, const char*)
    {
        using zCSorted = typename zCTIndexVector<K, V, t_Allocator, t_iN>::_zCSortedVector;
        if (zSTSerialize<zCSorted>::Serialize(a_rSerializer, static_cast<zCSorted&>(a_rVal), nullptr).IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }
};
