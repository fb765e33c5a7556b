#pragma once

// A conversion between the unit a value is computed in and the unit it is shown
// in, both of one dimension; either may be missing, and then values pass
// unchanged.

#include "Kernel/zCUnit.h"

class zCUnitConvert
{
public:
    zCUnitConvert() = default;
    zCUnitConvert(const zCUnit& a_rComputeUnit, const zCUnit& a_rDisplayUnit) { Set(a_rComputeUnit, a_rDisplayUnit); }

    // The two units must share their dimension.
    void Set(const zCUnit& a_rComputeUnit, const zCUnit& a_rDisplayUnit);
    // Also shows in the dimension's default unit when that is another unit.
    void SetComputeUnit(const zCUnit& a_rUnit);
    void Reset()
    {
        m_pComputeUnit = nullptr;
        m_pDisplayUnit = nullptr;
    }

    const zCUnit* GetComputeUnit() const { return m_pComputeUnit; }
    const zCUnit* GetDisplayUnit() const { return m_pDisplayUnit; }

    float ToDisplay(float a_fVal) const { return _Convert(a_fVal, m_pComputeUnit, m_pDisplayUnit); }
    float ToCompute(float a_fVal) const { return _Convert(a_fVal, m_pDisplayUnit, m_pComputeUnit); }

    // The display unit, else the compute unit, else the unit of no dimension.
    const zCUnit& GetUnit() const;
    // Of the display unit, else of the compute unit, else empty.
    const zCTStr<char>& GetSymbol() const;
    const zCTStr<char>& GetName() const;

    // 0 the same unit, 1 the same dimension, 2 different dimensions, 3 a unit missing.
    static zUInt Compare(const zCUnit* a_pUnit1, const zCUnit* a_pUnit2);
    static bool IsHomogeneous(const zCUnit* a_pUnit1, const zCUnit* a_pUnit2);

    bool operator==(const zCUnitConvert& a_rVal) const
    {
        return m_pComputeUnit == a_rVal.m_pComputeUnit && m_pDisplayUnit == a_rVal.m_pDisplayUnit;
    }
    bool operator!=(const zCUnitConvert& a_rVal) const { return !(*this == a_rVal); }

private:
    const zCUnit* _GetShownUnit() const { return m_pDisplayUnit != nullptr ? m_pDisplayUnit : m_pComputeUnit; }
    static float _Convert(float a_fVal, const zCUnit* a_pFrom, const zCUnit* a_pTo)
    {
        if (a_pFrom == nullptr || a_pTo == nullptr || a_pFrom == a_pTo)
            return a_fVal;
        return a_pTo->ConvertFrom(*a_pFrom, a_fVal);
    }

    const zCUnit* m_pComputeUnit = nullptr;
    const zCUnit* m_pDisplayUnit = nullptr;
};

// The value rounded at 0 to 5 decimals, halves toward positive infinity.
float zRoundToDecimals(float a_fVal, zUInt a_uDecimals);
