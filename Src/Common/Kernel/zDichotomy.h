#pragma once

// Halving searches over arrays sorted under a predicate (see zSort.h). The range
// forms take the first and the last index of the range, both inclusive.

#include "Kernel/zAssert.h"
#include "Kernel/zSort.h"

template <class t_Object, zTIsLessFunc<t_Object> t_pfIsLess>
struct zSTDichotomicSearch
{
    // The index of the last element not greater than the value (the last of equal
    // ones). When every element is greater the result is still the first index:
    // callers that must tell that case apart compare with the first element.
    static zUInt FindNearestLEq(const t_Object& a_rtValue, const t_Object* a_atValues, zUInt a_uCount)
    {
        zASSERT(a_uCount > 0);
        if (a_uCount == 0) [[unlikely]]
            return 0;
        return FindNearestLEq(a_rtValue, a_atValues, 0, a_uCount - 1);
    }

    static zUInt FindNearestLEq(const t_Object& a_rtValue, const t_Object* a_atValues, zUInt a_uFirst, zUInt a_uLast)
    {
        zASSERT_NOT_NULL(a_atValues);
        if (a_atValues == nullptr) [[unlikely]]
            return a_uFirst;
        zUInt uMin = a_uFirst;
        zUInt uMax = a_uLast;
        _Halve(a_rtValue, a_atValues, uMin, uMax);
        return t_pfIsLess(a_rtValue, a_atValues[uMax]) ? uMin : uMax;
    }

    // The index of an element equal to the value, or zCt::uMax. Among equal
    // elements the one the halving reaches.
    static zUInt FindEq(const t_Object& a_rtValue, const t_Object* a_atValues, zUInt a_uCount)
    {
        zASSERT(a_uCount > 0);
        if (a_uCount == 0) [[unlikely]]
            return zCt::uMax;
        return FindEq(a_rtValue, a_atValues, 0, a_uCount - 1);
    }

    static zUInt FindEq(const t_Object& a_rtValue, const t_Object* a_atValues, zUInt a_uFirst, zUInt a_uLast)
    {
        zASSERT_NOT_NULL(a_atValues);
        if (a_atValues == nullptr) [[unlikely]]
            return zCt::uMax;
        if (t_pfIsLess(a_rtValue, a_atValues[a_uFirst]) || t_pfIsLess(a_atValues[a_uLast], a_rtValue))
            return zCt::uMax;
        zUInt uMin = a_uFirst;
        zUInt uMax = a_uLast;
        _Halve(a_rtValue, a_atValues, uMin, uMax);
        if (!t_pfIsLess(a_atValues[uMin], a_rtValue))
            return uMin;
        return t_pfIsLess(a_rtValue, a_atValues[uMax]) ? zCt::uMax : uMax;
    }

private:
    // Narrows [uMin, uMax] to two neighbours (or one element) around the value; an
    // element equal to the value moves the lower end. While two or more steps
    // separate the ends the middle lies strictly between them.
    static void _Halve(const t_Object& a_rtValue, const t_Object* a_atValues, zUInt& a_ruMin, zUInt& a_ruMax)
    {
        zUInt uMin = a_ruMin;
        zUInt uMax = a_ruMax;
        while (uMax > uMin + 1)
        {
            const zUInt uMean = uMin + (uMax - uMin) / 2;
            // Both ends are chosen without a branch: the outcome is unpredictable.
            const bool bLess = t_pfIsLess(a_rtValue, a_atValues[uMean]);
            uMax = bLess ? uMean : uMax;
            uMin = bLess ? uMin : uMean;
        }
        a_ruMin = uMin;
        a_ruMax = uMax;
    }
};
