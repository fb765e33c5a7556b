#include "Reflection/zCReflectionClipboard.h"

void zCReflectionClipboard::Clear()
{
    m_sLabel.Clear();
    m_vValue.Clear();
    m_pComputeUnit = nullptr;
    m_pDisplayUnit = nullptr;
}

void zCReflectionClipboard::_SetUnits(const zCUnitConvert& a_rUnitConvert)
{
    m_pComputeUnit = a_rUnitConvert.GetComputeUnit();
    m_pDisplayUnit = a_rUnitConvert.GetDisplayUnit();
}

void zCReflectionClipboard::Set(const zCTStr<char>& a_sLabel, const zCVariant& a_rvValue,
                                const zCUnitConvert& a_rUnitConvert)
{
    m_sLabel = a_sLabel;
    m_vValue.CopyFrom(a_rvValue);
    _SetUnits(a_rUnitConvert);
}

void zCReflectionClipboard::Set(const zCTStr<char>& a_sLabel, const zCVariant& a_rvValue, const zCUnit* a_pUnit)
{
    zCUnitConvert oUnitConvert;
    if (a_pUnit != nullptr)
        oUnitConvert.SetComputeUnit(*a_pUnit);
    Set(a_sLabel, a_rvValue, oUnitConvert);
}

void zCReflectionClipboard::Copy(const zCRecSubject& a_rSubject)
{
    zCTString<char> sLabel;
    a_rSubject.AppendPath(sLabel, zCTStrLiteral<char>(" / "));
    zCUnitConvert oUnitConvert;
    if (a_rSubject.HasField())
        oUnitConvert = a_rSubject.GetField()->GetUnitConvert();
    Set(sLabel, a_rSubject.GetVariant(), oUnitConvert);
}

void zCReflectionClipboard::Paste(const zCRecSubject* a_aSubjects, zUInt a_uSubjectsCount)
{
    zASSERT(IsNotEmpty());
    zASSERT_NOT_NULLPTR(a_aSubjects);
    zASSERT_OP_AS(a_uSubjectsCount, >, 0u, "a_uSubjectsCount", "0");
    if (!IsNotEmpty() || a_aSubjects == nullptr || a_uSubjectsCount == 0) [[unlikely]]
        return;
    const zCVariant* pvValue = &m_vValue;
    zCVariant vConverted;
    float fConverted = 0.0f;
    const zCRecSubject& rFirst = a_aSubjects[0];
    if (m_pComputeUnit != nullptr && rFirst.GetVariant().IsConstructed() &&
        rFirst.GetVariant().GetType().IsSameType(zGetMetaType<float>()))
    {
        const zCUnit* pDestUnit = rFirst.GetUnitConvert().GetComputeUnit();
        if (pDestUnit != nullptr && pDestUnit != m_pComputeUnit && pDestUnit->IsHomogeneous(*m_pComputeUnit))
        {
            fConverted = pDestUnit->ConvertFrom(*m_pComputeUnit, m_vValue.GetValue<float>());
            vConverted.SetRef(fConverted);
            pvValue = &vConverted;
        }
    }
    for (zUInt uIndex = 0; uIndex < a_uSubjectsCount; ++uIndex)
    {
        const zCRecSubject& rSubject = a_aSubjects[uIndex];
        if (rSubject.HasField() && rSubject.GetField()->CanSetValue())
            rSubject.SetValue(*pvValue);
    }
}
