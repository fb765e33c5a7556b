#pragma once

// Sorted vectors: their underlying vector, in the stored order.
// Included by Serialization/zSTSerialize.h, which the element serializers need:
// include that one.

template <class T, class t_Allocator, zInt t_iN1, zInt t_iN2, zTIsLessFunc<T> t_pfIsLess>
struct zSTSerialize<zCTSortedVector<T, t_Allocator, t_iN1, t_iN2, t_pfIsLess>>
{
    static zCStatus Serialize(zISerializer& a_rSerializer,
                              zCTSortedVector<T, t_Allocator, t_iN1, t_iN2, t_pfIsLess>& a_rVal, const char*)
    {
        if (zSTSerialize<zCTVector<T, t_Allocator>>::Serialize(a_rSerializer, a_rVal.m_vObjects, nullptr).IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }
};
