#pragma once

// Units of measure. Values are stored in one base unit per physical dimension
// and shown in a unit chosen for display. A dimension owns its units in
// registration order, the first being its base unit (factor 1, origin 0). A
// value x in base units reads x * factor + origin in a unit. Dimensions and
// units are static objects: each dimension joins the global dimension list and
// each unit its dimension when constructed, and they leave when destroyed.

#include "Kernel/zCTGlobalListNode.h"
#include "Kernel/zCTStr.h"

class zCUnitDimension;

class zCUnit : public zCTNodeListNode<zCUnit, 0>
{
public:
    // The base unit: factor 1, origin 0; the dimension must have no unit yet.
    zCUnit(zCUnitDimension& a_rDimension, const zCTStr<char>& a_sSymbol, const zCTStr<char>& a_sName);
    // A further unit: a_fFactor of it make one base unit.
    zCUnit(zCUnitDimension& a_rDimension, const zCTStr<char>& a_sSymbol, const zCTStr<char>& a_sName, float a_fFactor,
           float a_fOrigin);
    ~zCUnit();
    zCUnit(const zCUnit&) = delete;
    zCUnit& operator=(const zCUnit&) = delete;

    const zCTStr<char>& GetSymbol() const { return m_sSymbol; }
    // The symbol when the unit was given no name.
    const zCTStr<char>& GetName() const { return m_sName; }
    zCUnitDimension& GetDimension() const { return *m_pDimension; }
    float GetFactorFromBase() const { return m_fFactor; }
    float GetOriginFromBase() const { return m_fOrigin; }

    float FromBase(float a_fVal) const { return a_fVal * m_fFactor + m_fOrigin; }
    float ToBase(float a_fVal) const { return (a_fVal - m_fOrigin) / m_fFactor; }
    // The dimensions are not compared.
    float ConvertFrom(const zCUnit& a_rUnit, float a_fVal) const
    {
        return (a_fVal - a_rUnit.m_fOrigin) * m_fFactor / a_rUnit.m_fFactor + m_fOrigin;
    }

    bool IsHomogeneous(const zCUnit& a_rUnit) const { return m_pDimension == a_rUnit.m_pDimension; }
    // 0 the same unit, 1 the same dimension, 2 different dimensions.
    zUInt Compare(const zCUnit& a_rUnit) const;
    bool IsBaseUnit() const;
    const zCUnit& GetDimensionFirstUnit() const;
    // The default display unit of its dimension, else the base unit.
    const zCUnit& GetDefaultUnit() const;

private:
    friend class zCUnitDimension;

    zCTStr<char> m_sSymbol;
    zCTStr<char> m_sName;
    zCUnitDimension* m_pDimension = nullptr;
    float m_fFactor;
    float m_fOrigin;
};

zDECLARE_GLOBAL_NODE_LIST(zCUnitDimension, 0)

    class zCUnitDimension : public zCTGlobalListNode<zCUnitDimension, 0>
{
public:
    explicit zCUnitDimension(const zCTStr<char>& a_sName) : m_sName(a_sName) {}
    ~zCUnitDimension();
    zCUnitDimension(const zCUnitDimension&) = delete;
    zCUnitDimension& operator=(const zCUnitDimension&) = delete;

    const zCTStr<char>& GetName() const { return m_sName; }
    const zCTNodeList<zCUnit, 0>& GetUnits() const { return m_lUnits; }

    // Appends the unit; the first one must be a base unit.
    void AddUnit(zCUnit& a_rUnit);
    void RemoveUnit(zCUnit& a_rUnit);
    void SetDefaultDisplay(const zCUnit& a_rVal);
    const zCUnit* GetDefaultDisplay() const { return m_pDefaultDisplay; }
    // The default display unit, else the base unit.
    const zCUnit& GetDefaultUnit() const;

private:
    friend class zCUnit;

    zCTStr<char> m_sName;
    zCTNodeList<zCUnit, 0> m_lUnits;
    const zCUnit* m_pDefaultDisplay = nullptr;
};

// The unit of the dimension "No dimension" (defined with the table of units):
// what a conversion without units answers.
extern zCUnitDimension g_oUnitDimensionNone;
extern zCUnit g_oUnitNone;
