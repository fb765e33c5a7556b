#include "Kernel/zCUnitConvert.h"

#include <cmath>

void zCUnitConvert::Set(const zCUnit& a_rComputeUnit, const zCUnit& a_rDisplayUnit)
{
    zASSERT(a_rComputeUnit.IsHomogeneous(a_rDisplayUnit));
    if (!a_rComputeUnit.IsHomogeneous(a_rDisplayUnit)) [[unlikely]]
        return;
    m_pComputeUnit = &a_rComputeUnit;
    m_pDisplayUnit = &a_rDisplayUnit;
}

void zCUnitConvert::SetComputeUnit(const zCUnit& a_rUnit)
{
    m_pComputeUnit = &a_rUnit;
    const zCUnit& rDefault = a_rUnit.GetDefaultUnit();
    if (&rDefault != &a_rUnit)
        m_pDisplayUnit = &rDefault;
}

const zCUnit& zCUnitConvert::GetUnit() const
{
    const zCUnit* pUnit = _GetShownUnit();
    return pUnit != nullptr ? *pUnit : g_oUnitNone;
}

const zCTStr<char>& zCUnitConvert::GetSymbol() const
{
    const zCUnit* pUnit = _GetShownUnit();
    return pUnit != nullptr ? pUnit->GetSymbol() : g_sEmptyStr<char>;
}

const zCTStr<char>& zCUnitConvert::GetName() const
{
    const zCUnit* pUnit = _GetShownUnit();
    return pUnit != nullptr ? pUnit->GetName() : g_sEmptyStr<char>;
}

zUInt zCUnitConvert::Compare(const zCUnit* a_pUnit1, const zCUnit* a_pUnit2)
{
    if (a_pUnit1 == nullptr || a_pUnit2 == nullptr)
        return 3;
    return a_pUnit1->Compare(*a_pUnit2);
}

bool zCUnitConvert::IsHomogeneous(const zCUnit* a_pUnit1, const zCUnit* a_pUnit2)
{
    return a_pUnit1 != nullptr && a_pUnit2 != nullptr && a_pUnit1->IsHomogeneous(*a_pUnit2);
}

float zRoundToDecimals(float a_fVal, zUInt a_uDecimals)
{
    static constexpr float c_afPowers[6] = {1.0f, 10.0f, 100.0f, 1000.0f, 10000.0f, 100000.0f};
    static constexpr float c_afInvPowers[6] = {1.0f, 0.1f, 0.01f, 0.001f, 0.0001f, 0.00001f};
    zASSERT(a_uDecimals <= 5);
    if (a_uDecimals > 5) [[unlikely]]
        a_uDecimals = 5;
    const float fScaled = a_fVal * c_afPowers[a_uDecimals];
    float fRounded = std::floor(fScaled);
    if (fScaled - fRounded >= 0.5f)
        fRounded = std::ceil(fScaled);
    return fRounded * c_afInvPowers[a_uDecimals];
}
