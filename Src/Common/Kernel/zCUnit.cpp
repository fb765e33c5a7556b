#include "Kernel/zCUnit.h"

zDEFINE_GLOBAL_NODE_LIST(zCUnitDimension, 0)

    zCUnit::zCUnit(zCUnitDimension& a_rDimension, const zCTStr<char>& a_sSymbol, const zCTStr<char>& a_sName)
    : m_sSymbol(a_sSymbol), m_sName(a_sName.IsEmpty() ? a_sSymbol : a_sName), m_fFactor(1.0f), m_fOrigin(0.0f)
{
    zASSERT(a_rDimension.m_lUnits.IsEmpty());
    a_rDimension.AddUnit(*this);
}

zCUnit::zCUnit(zCUnitDimension& a_rDimension, const zCTStr<char>& a_sSymbol, const zCTStr<char>& a_sName,
               float a_fFactor, float a_fOrigin)
    : m_sSymbol(a_sSymbol), m_sName(a_sName.IsEmpty() ? a_sSymbol : a_sName), m_fFactor(a_fFactor), m_fOrigin(a_fOrigin)
{
    zASSERT(m_fFactor > 0.0f);
    zASSERT(a_rDimension.m_lUnits.IsNotEmpty());
    a_rDimension.AddUnit(*this);
}

zCUnit::~zCUnit()
{
    if (m_pDimension != nullptr)
        m_pDimension->RemoveUnit(*this);
}

zUInt zCUnit::Compare(const zCUnit& a_rUnit) const
{
    if (this == &a_rUnit)
        return 0;
    return IsHomogeneous(a_rUnit) ? 1 : 2;
}

bool zCUnit::IsBaseUnit() const
{
    return m_pDimension != nullptr && m_pDimension->m_lUnits.GetFirstNode() == this;
}

const zCUnit& zCUnit::GetDimensionFirstUnit() const
{
    zASSERT_NOT_NULLPTR(m_pDimension);
    if (m_pDimension == nullptr) [[unlikely]]
        return *this;
    return m_pDimension->m_lUnits.GetFirstObject();
}

const zCUnit& zCUnit::GetDefaultUnit() const
{
    zASSERT_NOT_NULLPTR(m_pDimension);
    if (m_pDimension == nullptr) [[unlikely]]
        return *this;
    return m_pDimension->GetDefaultUnit();
}

zCUnitDimension::~zCUnitDimension()
{
    while (m_lUnits.IsNotEmpty())
    {
        zCUnit& rUnit = *m_lUnits.GetLastNode();
        zASSERT(rUnit.m_pDimension == this);
        rUnit.m_pDimension = nullptr;
        m_lUnits.Remove(rUnit);
    }
    m_pDefaultDisplay = nullptr;
    zASSERT(m_lUnits.IsEmpty());
}

void zCUnitDimension::AddUnit(zCUnit& a_rUnit)
{
    zASSERT(a_rUnit.m_pDimension == nullptr);
    if (a_rUnit.m_pDimension != nullptr) [[unlikely]]
        return;
    zASSERT(m_lUnits.IsNotEmpty() || ((a_rUnit.GetFactorFromBase() == 1.0f) && (a_rUnit.GetOriginFromBase() == 0.0f)));
    a_rUnit.m_pDimension = this;
    m_lUnits.InsertLast(a_rUnit);
}

void zCUnitDimension::RemoveUnit(zCUnit& a_rUnit)
{
    zASSERT(a_rUnit.m_pDimension == this);
    if (a_rUnit.m_pDimension != this) [[unlikely]]
        return;
    a_rUnit.m_pDimension = nullptr;
    m_lUnits.Remove(a_rUnit);
    if (m_pDefaultDisplay == &a_rUnit)
        m_pDefaultDisplay = nullptr;
}

void zCUnitDimension::SetDefaultDisplay(const zCUnit& a_rVal)
{
    if (a_rVal.m_pDimension != this) [[unlikely]]
    {
        zAssertion::_Fail("&a_rVal.GetDimension() == this", "&a_rVal.GetDimension() == this", zCODE_REF);
        return;
    }
    m_pDefaultDisplay = &a_rVal;
}

const zCUnit& zCUnitDimension::GetDefaultUnit() const
{
    if (m_pDefaultDisplay != nullptr)
        return *m_pDefaultDisplay;
    return m_lUnits.GetFirstObject();
}
