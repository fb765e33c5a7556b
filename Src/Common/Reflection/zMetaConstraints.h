#pragma once

// The constraints of numeric fields: a minimum, a maximum and a range. A value
// that does not compare (NaN) becomes the bound of a minimum or a maximum. A
// vector is kept only when every component is beyond the bound; otherwise the
// whole vector becomes the bound. A constraint never refuses a value: it clamps.

#include "Kernel/zStringFormat.h"
#include "Reflection/zCVariant.h"
#include "Reflection/zIMetaConstraint.h"

// Whether a value lies strictly above or below a bound; a vector type's comparison
// holds only for every component.
template <class T>
bool _zIsAboveBound(const T& a_rtValue, const T& a_rtBound)
{
    return a_rtBound < a_rtValue;
}
template <class T>
bool _zIsBelowBound(const T& a_rtValue, const T& a_rtBound)
{
    return a_rtValue < a_rtBound;
}

template <class T>
class zCTMinMetaConstraint : public zIMetaConstraint
{
public:
    explicit zCTMinMetaConstraint(const T& a_rtMin) : m_tMin(a_rtMin) {}
    static zCTMinMetaConstraint& Create(const T& a_rtMin) { return *new zCTMinMetaConstraint(a_rtMin); }

    zCStatus Constrain(zCVariant& a_rValue) const override
    {
        T& rtValue = a_rValue.GrabValue<T>();
        if (!_zIsAboveBound(rtValue, m_tMin))
            rtValue = m_tMin;
        return zSuccess;
    }
    void AppendDescription(zCTString<char>& a_rsText) const override
    {
        a_rsText += zStringFormat("minimum {0}", m_tMin);
    }

    T m_tMin;
};

template <class T>
class zCTMaxMetaConstraint : public zIMetaConstraint
{
public:
    explicit zCTMaxMetaConstraint(const T& a_rtMax) : m_tMax(a_rtMax) {}
    static zCTMaxMetaConstraint& Create(const T& a_rtMax) { return *new zCTMaxMetaConstraint(a_rtMax); }

    zCStatus Constrain(zCVariant& a_rValue) const override
    {
        T& rtValue = a_rValue.GrabValue<T>();
        if (!_zIsBelowBound(rtValue, m_tMax))
            rtValue = m_tMax;
        return zSuccess;
    }
    void AppendDescription(zCTString<char>& a_rsText) const override
    {
        a_rsText += zStringFormat("maximum {0}", m_tMax);
    }

    T m_tMax;
};

// A NaN value passes through unchanged.
template <class T>
class zCTClampMetaConstraint : public zIMetaConstraint
{
public:
    zCTClampMetaConstraint(const T& a_rtMin, const T& a_rtMax) : m_tMin(a_rtMin), m_tMax(a_rtMax) {}
    static zCTClampMetaConstraint& Create(const T& a_rtMin, const T& a_rtMax)
    {
        return *new zCTClampMetaConstraint(a_rtMin, a_rtMax);
    }

    zCStatus Constrain(zCVariant& a_rValue) const override
    {
        T& rtValue = a_rValue.GrabValue<T>();
        if (m_tMin >= rtValue)
            rtValue = m_tMin;
        else if (m_tMax < rtValue)
            rtValue = m_tMax;
        return zSuccess;
    }
    void AppendDescription(zCTString<char>& a_rsText) const override
    {
        a_rsText += zStringFormat("clamp to range [{0}..{1}]", m_tMin, m_tMax);
    }

    T m_tMin;
    T m_tMax;
};
