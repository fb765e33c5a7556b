#include "Math/zCTriBool.h"

#include "Kernel/zStringFormat.h"

zCTriBool::zCTriBool(EType a_eVal) : m_eValue(a_eVal)
{
    zASSERT_OP_AS(zInt(a_eVal), <, zInt(zCTriBool::_Count), "zInt(a_eVal)", "zInt(zCTriBool::_Count)");
}

void zCTriBool::_FailInvalid(bool a_bDefaultValue) const
{
    const zUInt uValue = zUInt(m_eValue);
    const zAssertion::zSOperand aOperands[] = {
        {"a_bDefaultValue", &a_bDefaultValue, zGetStringFormatFunc<char, bool>()},
        {"zUInt(m_eValue)", &uValue, zGetStringFormatFunc<char, zUInt>()}};
    zAssertion::_FailWithOperands("false", "false", zCODE_REF, aOperands, zArrayLength(aOperands));
}

bool zCTriBool::GetOrDefault(bool a_bDefaultValue) const
{
    switch (m_eValue)
    {
    case False:
        return false;
    case True:
        return true;
    case Default:
        return a_bDefaultValue;
    default:
        _FailInvalid(a_bDefaultValue);
        return a_bDefaultValue;
    }
}

bool zCTriBool::ApplyOr(bool a_bValue, bool a_bDefaultValue) const
{
    switch (m_eValue)
    {
    case False:
        return a_bValue;
    case True:
        return true;
    case Default:
        return a_bValue || a_bDefaultValue;
    default:
        _FailInvalid(a_bDefaultValue);
        return a_bValue || a_bDefaultValue;
    }
}

bool zCTriBool::ApplyAnd(bool a_bValue, bool a_bDefaultValue) const
{
    switch (m_eValue)
    {
    case False:
        return false;
    case True:
        return a_bValue;
    case Default:
        return a_bValue && a_bDefaultValue;
    default:
        _FailInvalid(a_bDefaultValue);
        return a_bValue && a_bDefaultValue;
    }
}

template <class t_Char>
void _zStringFormatTriBool(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam&)
{
    const zCTriBool& rVal = *static_cast<const zCTriBool*>(a_pValue);
    switch (rVal.m_eValue)
    {
    case zCTriBool::False:
        a_rsOut += zMATH_TEXT(t_Char, "[False]");
        break;
    case zCTriBool::True:
        a_rsOut += zMATH_TEXT(t_Char, "[True]");
        break;
    case zCTriBool::Default:
        a_rsOut += zMATH_TEXT(t_Char, "[Default]");
        break;
    default:
        zStringFormat(a_rsOut, zMATH_TEXT(t_Char, "[{0}]"), zUInt(rVal.m_eValue));
        break;
    }
}
zMATH_INSTANTIATE_FORMAT(_zStringFormatTriBool);
