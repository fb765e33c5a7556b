#pragma once

// Ordering predicates and order tests. A predicate is a plain function that
// answers whether its first argument must come before its second (a strict
// order); two elements are equal when neither comes before the other.

#include "Kernel/zTypes.h"

template <class t_Object>
using zTIsLessFunc = bool (*)(const t_Object&, const t_Object&);

// The type's own < operator.
template <class t_Object1, class t_Object2 = t_Object1>
struct zSTTypeLess
{
    static bool IsLess(const t_Object1& a_rtVal1, const t_Object2& a_rtVal2) { return a_rtVal1 < a_rtVal2; }
};

template <class t_Object, zTIsLessFunc<t_Object> t_pfIsLess>
struct zSTSort
{
    // No element comes before its predecessor.
    static bool AreSorted(const t_Object* a_atValues, zUInt a_uCount)
    {
        for (zUInt uIndex = 1; uIndex < a_uCount; ++uIndex)
            if (t_pfIsLess(a_atValues[uIndex], a_atValues[uIndex - 1]))
                return false;
        return true;
    }
    // Every element comes after its predecessor: no two are equal.
    static bool AreStrictlySorted(const t_Object* a_atValues, zUInt a_uCount)
    {
        for (zUInt uIndex = 1; uIndex < a_uCount; ++uIndex)
            if (!t_pfIsLess(a_atValues[uIndex - 1], a_atValues[uIndex]))
                return false;
        return true;
    }
};
