#pragma once

// A ramp maps a float position to a value by piecewise-linear interpolation
// between keys: the engine's gradient (colour, alpha, size and UV over a particle's
// life, values along a beam, curves turned into ramps). Evaluation never branches
// on the key count: every change of the keys or of the valid range stores a
// pointer to the routine made for the new layout (no key; one value; two, three or
// more keys), and from two keys on a covering routine skips the end tests when the
// keys span the whole valid range. More than three keys are walked from the first.
//
// Serialize (an unsigned 0, both range bounds, then the keys, or the old map form)
// and the meta-classes of the named forms come with the reflection registration;
// a load recomputes the routine as SetKey does.

#include "Kernel/zCTIndexVector.h"
#include "Math/zCVec2.h"

#include <cmath>
#include <cstdlib>
#include <type_traits>

template <class T>
class zCTRamp
{
    // The serializer of the type stores and restores private members.
    template <class>
    friend struct zSTSerialize;

public:
    using zSKey = zSTIndexVectorPair<float, T>;
    using zTEvalFunc = T (zCTRamp::*)(float) const;

    // No key, the whole float range as valid range.
    zCTRamp() : m_pfEvalAt(&zCTRamp::_EvalAt0) {}
    zCTRamp(const zCTRamp& a_rVal)
        : m_pfEvalAt(a_rVal.m_pfEvalAt), m_fValidRangeMin(a_rVal.m_fValidRangeMin),
          m_fValidRangeMax(a_rVal.m_fValidRangeMax), m_vKeys(a_rVal.m_vKeys)
    {
        zASSERT(m_pfEvalAt == _ComputeEvalFunction());
    }
    zCTRamp& operator=(const zCTRamp& a_rVal)
    {
        m_pfEvalAt = a_rVal.m_pfEvalAt;
        m_fValidRangeMin = a_rVal.m_fValidRangeMin;
        m_fValidRangeMax = a_rVal.m_fValidRangeMax;
        m_vKeys = a_rVal.m_vKeys;
        return *this;
    }

    // The position must lie in the valid range (both ends included).
    T EvalAt(float a_fKey) const
    {
        if (!zIsClamped(m_fValidRangeMin, a_fKey, m_fValidRangeMax)) [[unlikely]]
        {
            _FailRange(a_fKey, "zIsClamped(m_fValidRangeMin, a_fKey, m_fValidRangeMax)", "a_fKey");
            return _EvalOutOfRange(a_fKey);
        }
        zASSERT_NOT_NULL(m_pfEvalAt);
        return (this->*m_pfEvalAt)(a_fKey);
    }

    // The value at one of the positions 0, 0.001, ..., 0.999, drawn from rand.
    T EvalAtRand() const
    {
        const float fTime = float((std::rand() & 0x7FFF) % 1000) * 0.001f + 0.0f;
        if (!zIsClamped(m_fValidRangeMin, fTime, m_fValidRangeMax)) [[unlikely]]
        {
            _FailRange(fTime, "zIsClamped(m_fValidRangeMin, fTime, m_fValidRangeMax)", "fTime");
            return _EvalOutOfRange(fTime);
        }
        zASSERT_NOT_NULL(m_pfEvalAt);
        return (this->*m_pfEvalAt)(fTime);
    }

    // Gives the key at exactly that position the value, or inserts a new key there.
    // A NaN position designates no key and is refused.
    void SetKey(float a_fKey, const T& a_rtValue)
    {
        zASSERT(!std::isnan(a_fKey));
        if (std::isnan(a_fKey))
            return;
        for (zUInt uIndex = 0; uIndex < m_vKeys.GetLength(); ++uIndex)
        {
            if (m_vKeys[uIndex].m_tKey == a_fKey)
            {
                m_vKeys[uIndex].m_tValue = a_rtValue;
                m_pfEvalAt = _ComputeEvalFunction();
                return;
            }
        }
        m_vKeys.AddCopy(a_fKey, a_rtValue);
        m_pfEvalAt = _ComputeEvalFunction();
    }

    // A position that holds no key fails an assertion and leaves the ramp as it was.
    void RemoveKey(float a_fKey)
    {
        for (zUInt uIndex = 0; uIndex < m_vKeys.GetLength(); ++uIndex)
        {
            if (m_vKeys[uIndex].m_tKey == a_fKey)
            {
                m_vKeys.RemoveAt(uIndex);
                m_pfEvalAt = _ComputeEvalFunction();
                return;
            }
        }
        zASSERT(FindKey(a_fKey) != nullptr);
    }

    // Stored as given: with min above max every evaluation fails its range check.
    void SetValidRange(float a_fMin, float a_fMax)
    {
        m_fValidRangeMin = a_fMin;
        m_fValidRangeMax = a_fMax;
        m_pfEvalAt = _ComputeEvalFunction();
    }
    float GetValidRangeMin() const { return m_fValidRangeMin; }
    float GetValidRangeMax() const { return m_fValidRangeMax; }

    // Removes every key; the valid range stays.
    void Clear()
    {
        m_vKeys.Clear();
        m_pfEvalAt = &zCTRamp::_EvalAt0;
    }

    zUInt GetKeysCount() const { return m_vKeys.GetLength(); }
    const zSKey& GetKey(zUInt a_uIndex) const { return m_vKeys[a_uIndex]; }

    const zSKey* FindKey(float a_fKey) const
    {
        for (zUInt uIndex = 0; uIndex < m_vKeys.GetLength(); ++uIndex)
            if (m_vKeys[uIndex].m_tKey == a_fKey)
                return &m_vKeys[uIndex];
        return nullptr;
    }

    // The key to pick at a position within a half range on either side: the nearer
    // neighbour, the lower one when exactly half-way.
    const zSKey* _FindNearestKey(float a_fKey, float a_fHalfRange) const
    {
        zASSERT_GE(a_fHalfRange, 0.0f);
        const zUInt uCount = m_vKeys.GetLength();
        if (uCount == 0)
            return nullptr;
        const zSKey& rFirst = m_vKeys[0];
        if (uCount == 1)
        {
            if (rFirst.m_tKey - a_fHalfRange <= a_fKey && a_fKey <= rFirst.m_tKey + a_fHalfRange)
                return &rFirst;
            return nullptr;
        }
        if (rFirst.m_tKey > a_fKey + a_fHalfRange)
            return nullptr;
        if (rFirst.m_tKey >= a_fKey)
            return &rFirst;
        const zSKey& rLast = m_vKeys[uCount - 1];
        if (a_fKey - a_fHalfRange > rLast.m_tKey)
            return nullptr;
        zUInt uIndex = 1;
        while (uIndex < uCount && m_vKeys[uIndex].m_tKey < a_fKey)
            ++uIndex;
        if (uIndex == uCount)
            return &rLast;
        const zSKey& rBelow = m_vKeys[uIndex - 1];
        const zSKey& rAbove = m_vKeys[uIndex];
        const float fMiddle = (rBelow.m_tKey + rAbove.m_tKey) * 0.5f;
        if (a_fKey <= fMiddle)
            return rBelow.m_tKey >= a_fKey - a_fHalfRange ? &rBelow : nullptr;
        return rAbove.m_tKey <= a_fKey + a_fHalfRange ? &rAbove : nullptr;
    }

    bool GetNearestKey(float a_fKey, float a_fHalfRange, float* a_pfKey) const
    {
        const zSKey* pKey = _FindNearestKey(a_fKey, a_fHalfRange);
        if (pKey == nullptr)
            return false;
        if (a_pfKey != nullptr)
            *a_pfKey = pKey->m_tKey;
        return true;
    }

    // The largest key value (per component for 2D values); the lowest float without keys.
    T GetMaxValue() const requires(std::is_same_v<T, float> || std::is_same_v<T, zCVec2>)
    {
        if constexpr (std::is_same_v<T, float>)
        {
            float fMax = zCt::fMin;
            for (zUInt uIndex = 0; uIndex < m_vKeys.GetLength(); ++uIndex)
                if (m_vKeys[uIndex].m_tValue > fMax)
                    fMax = m_vKeys[uIndex].m_tValue;
            return fMax;
        }
        else if constexpr (std::is_same_v<T, zCVec2>)
        {
            zCVec2 v2Max(zCt::fMin, zCt::fMin);
            for (zUInt uIndex = 0; uIndex < m_vKeys.GetLength(); ++uIndex)
            {
                const zCVec2& rv2Val = m_vKeys[uIndex].m_tValue;
                if (rv2Val.m_fX > v2Max.m_fX)
                    v2Max.m_fX = rv2Val.m_fX;
                if (rv2Val.m_fY > v2Max.m_fY)
                    v2Max.m_fY = rv2Val.m_fY;
            }
            return v2Max;
        }
        else
        {
            // Never called: clang compiles this body in explicit instantiations
            // of ramps the constraint excludes.
            return T{};
        }
    }

    // The routine the current keys and valid range call for.
    zTEvalFunc _ComputeEvalFunction() const
    {
        const zUInt uCount = m_vKeys.GetLength();
        if (uCount == 0)
            return &zCTRamp::_EvalAt0;
        if (_HaveKeysOneValue())
            return &zCTRamp::_EvalAt1;
        const bool bCovered = m_fValidRangeMin >= m_vKeys[0].m_tKey && m_vKeys[uCount - 1].m_tKey >= m_fValidRangeMax;
        if (uCount == 2)
            return bCovered ? &zCTRamp::_EvalAt2Cov : &zCTRamp::_EvalAt2;
        if (uCount == 3)
            return bCovered ? &zCTRamp::_EvalAt3Cov : &zCTRamp::_EvalAt3;
        return bCovered ? &zCTRamp::_EvalAtXLinearCov : &zCTRamp::_EvalAtXLinear;
    }

private:
    // (1 - t) A + t B per component, t unclamped.
    static T _Interpolate(const zSKey& a_rA, const zSKey& a_rB, float a_fKey)
    {
        const float fT = (a_fKey - a_rA.m_tKey) / (a_rB.m_tKey - a_rA.m_tKey);
        return _Blend(a_rA.m_tValue, a_rB.m_tValue, fT);
    }
    static T _Blend(const T& a_rtA, const T& a_rtB, float a_fT)
    {
        if constexpr (std::is_same_v<T, zCColor>)
            return zCColor::Lerp(a_rtA, a_rtB, a_fT);
        else
            return a_rtA * (1.0f - a_fT) + a_rtB * a_fT;
    }

    // Exact comparison of every component: a NaN never equals.
    bool _HaveKeysOneValue() const
    {
        for (zUInt uIndex = 1; uIndex < m_vKeys.GetLength(); ++uIndex)
            if (!(m_vKeys[uIndex].m_tValue == m_vKeys[0].m_tValue))
                return false;
        return true;
    }

    // The entry check of a routine; a broken invariant answers the empty value
    // rather than reading past the keys.
    bool _CheckKeysCount(zUInt a_uExpected, const char* a_szExpression, const char* a_szExpected) const
    {
        const zUInt uCount = m_vKeys.GetLength();
        if (uCount == a_uExpected) [[likely]]
            return true;
        _FailKeysCount(uCount, a_uExpected, a_szExpression, a_szExpected);
        return false;
    }
    static void _FailKeysCount(zUInt a_uCount, zUInt a_uExpected, const char* a_szExpression, const char* a_szExpected)
    {
        const zAssertion::zSOperand aOperands[] = {
            {"m_vKeys.GetLength()", &a_uCount, zGetStringFormatFunc<char, zUInt>()},
            {a_szExpected, &a_uExpected, zGetStringFormatFunc<char, zUInt>()}};
        zAssertion::_FailWithOperands(a_szExpression, a_szExpression, zCODE_REF, aOperands, 2);
    }

    void _FailRange(float a_fKey, const char* a_szExpression, const char* a_szKeyName) const
    {
        const zAssertion::zSOperand aOperands[] = {
            {"m_fValidRangeMin", &m_fValidRangeMin, zGetStringFormatFunc<char, float>()},
            {a_szKeyName, &a_fKey, zGetStringFormatFunc<char, float>()},
            {"m_fValidRangeMax", &m_fValidRangeMax, zGetStringFormatFunc<char, float>()}};
        zAssertion::_FailWithOperands(a_szExpression, a_szExpression, zCODE_REF, aOperands, 3);
    }

    // After a failed range check: the covering walk relies on the range to stop at
    // the last key, so its end-testing twin answers instead.
    T _EvalOutOfRange(float a_fKey) const
    {
        if (m_pfEvalAt == &zCTRamp::_EvalAtXLinearCov)
            return _EvalAtXLinear(a_fKey);
        return (this->*m_pfEvalAt)(a_fKey);
    }

    T _EvalAt0(float) const
    {
        zASSERT_OP_AS(m_vKeys.GetLength(), ==, 0u, "m_vKeys.GetLength()", "0");
        return T();
    }
    T _EvalAt1(float) const
    {
        if (m_vKeys.GetLength() == 0) [[unlikely]]
            return T();
        return m_vKeys[0].m_tValue;
    }
    T _EvalAt2(float a_fKey) const
    {
        if (!_CheckKeysCount(2, "m_vKeys.GetLength() == 2", "2")) [[unlikely]]
            return T();
        const zSKey& rK0 = m_vKeys[0];
        const zSKey& rK1 = m_vKeys[1];
        if (a_fKey <= rK0.m_tKey)
            return rK0.m_tValue;
        if (a_fKey >= rK1.m_tKey)
            return rK1.m_tValue;
        return _Interpolate(rK0, rK1, a_fKey);
    }
    T _EvalAt2Cov(float a_fKey) const
    {
        if (!_CheckKeysCount(2, "m_vKeys.GetLength() == 2", "2")) [[unlikely]]
            return T();
        return _Interpolate(m_vKeys[0], m_vKeys[1], a_fKey);
    }
    // One comparison with the middle key picks the span; the upper span is computed
    // from the K2 side, and t = 0 outside the keys.
    T _EvalAt3(float a_fKey) const
    {
        if (!_CheckKeysCount(3, "m_vKeys.GetLength() == 3", "3")) [[unlikely]]
            return T();
        const zSKey& rMiddle = m_vKeys[1];
        const bool bUpper = a_fKey > rMiddle.m_tKey;
        const zSKey& rOuter = m_vKeys[bUpper ? 2 : 0];
        const float fOuter = rOuter.m_tKey;
        const float fT = bUpper == (a_fKey > fOuter) ? 0.0f : (a_fKey - fOuter) / (rMiddle.m_tKey - fOuter);
        return _Blend(rOuter.m_tValue, rMiddle.m_tValue, fT);
    }
    T _EvalAt3Cov(float a_fKey) const
    {
        if (!_CheckKeysCount(3, "m_vKeys.GetLength() == 3", "3")) [[unlikely]]
            return T();
        const zSKey& rMiddle = m_vKeys[1];
        return _Interpolate(m_vKeys[a_fKey >= rMiddle.m_tKey ? 2 : 0], rMiddle, a_fKey);
    }
    T _EvalAtXLinear(float a_fKey) const
    {
        const zUInt uCount = m_vKeys.GetLength();
        if (!(uCount > 3)) [[unlikely]]
        {
            _FailKeysCount(uCount, 3, "m_vKeys.GetLength() > 3", "3");
            return T();
        }
        const zSKey* pKeys = m_vKeys.GetBuffer();
        if (a_fKey <= pKeys[0].m_tKey)
            return pKeys[0].m_tValue;
        const zSKey* pLast = pKeys + uCount - 1;
        for (const zSKey* pA = pKeys;; ++pA)
        {
            const zSKey* pB = pA + 1;
            if (pB->m_tKey > a_fKey)
                return _Interpolate(*pA, *pB, a_fKey);
            if (pB == pLast)
                return pB->m_tValue;
        }
    }
    // Coverage and the range check keep the position at or below the last key, so
    // the walk needs no end test.
    T _EvalAtXLinearCov(float a_fKey) const
    {
        const zUInt uCount = m_vKeys.GetLength();
        if (!(uCount > 3)) [[unlikely]]
        {
            _FailKeysCount(uCount, 3, "m_vKeys.GetLength() > 3", "3");
            return T();
        }
        const zSKey* pB = m_vKeys.GetBuffer() + 1;
        while (pB->m_tKey < a_fKey)
            ++pB;
        return _Interpolate(pB[-1], *pB, a_fKey);
    }

    zTEvalFunc m_pfEvalAt;
    float m_fValidRangeMin = zCt::fMin;
    float m_fValidRangeMax = -zCt::fMin;
    zCTIndexVector<float, T> m_vKeys;
};
