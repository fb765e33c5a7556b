#include "Reflection/zIMetaProperty.h"

#include "Kernel/zDebugger.h"
#include "Kernel/zErrorStatus.h"
#include "Reflection/zIMetaClass.h"

namespace
{
bool _DropPrefix(zCTStr<char>& a_rsText, const char* a_szPrefix)
{
    const zUInt uLength = zStrLen(a_szPrefix);
    if (a_rsText.GetLength() < uLength || !zMemEq(a_rsText.GetBuffer(), a_szPrefix, uLength))
        return false;
    a_rsText = zCTStr<char>(a_rsText.GetBuffer() + uLength, a_rsText.GetLength() - uLength, 1, 1);
    return true;
}
} // namespace

bool zIMetaProperty::_CheckAspectIndex(zUInt32 a_uAspectIndex) const
{
    if (a_uAspectIndex == 0) [[likely]]
        return true;
    const zUInt32 uId = GetId();
    const zUInt uZero = 0;
    const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("a_uAspectIndex", a_uAspectIndex),
                                               _zASSERT_OPERAND("zUInt(0)", uZero),
                                               _zASSERT_OPERAND("rThis.GetId()", uId)};
    zAssertion::_FailWithOperands("(a_uAspectIndex) == (zUInt(0))", "a_uAspectIndex == zUInt(0)", zCODE_REF, aOperands,
                                  3);
    return false;
}

bool zIMetaProperty::_CheckWholeValue(zUInt32 a_uFieldIndex, zUInt32 a_uAspectIndex) const
{
    if (a_uFieldIndex != zCt::uMax) [[unlikely]]
    {
        const zUInt32 uId = GetId();
        const zUInt uMax = zCt::uMax;
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("a_uFieldIndex", a_uFieldIndex),
                                                   _zASSERT_OPERAND("zCt::uMax", uMax),
                                                   _zASSERT_OPERAND("rThis.GetId()", uId)};
        zAssertion::_FailWithOperands("(a_uFieldIndex) == (zCt::uMax)", "a_uFieldIndex == zCt::uMax", zCODE_REF,
                                      aOperands, 3);
        return false;
    }
    return _CheckAspectIndex(a_uAspectIndex);
}

void zIMetaProperty::SetNamesFromAccessors(const zCTStr<char>& a_sGetterName, const zCTStr<char>& a_sSetterName)
{
    zCTStr<char> sGetter = a_sGetterName;
    zCTStr<char> sSetter = a_sSetterName;
    for (const char* szPrefix : {"UI_", "Ui_", "UI", "Ui", "Sc_"})
    {
        _DropPrefix(sGetter, szPrefix);
        _DropPrefix(sSetter, szPrefix);
    }
    if (!_DropPrefix(sGetter, "Get"))
        _DropPrefix(sGetter, "Is");
    _DropPrefix(sSetter, "Set");
    SetName(a_sSetterName.IsNotEmpty() ? a_sSetterName : a_sGetterName);
    if (sGetter.GetLength() == sSetter.GetLength() &&
        zMemEq(sGetter.GetBuffer(), sSetter.GetBuffer(), sGetter.GetLength()))
    {
        for (zUInt uIndex = 0; uIndex < sGetter.GetLength(); ++uIndex)
        {
            const char cChar = sGetter.GetBuffer()[uIndex];
            if (uIndex > 0 && cChar >= 'A' && cChar <= 'Z')
            {
                m_sDisplayLabel += ' ';
                m_sDisplayLabel += char(cChar - 'A' + 'a');
            }
            else
                m_sDisplayLabel += cChar;
        }
        SetLabel(m_sDisplayLabel);
    }
    else
        SetLabel(GetName());
}

zCStatus zIMetaProperty::AddMutationBreakPoint(void*, zUInt)
{
    const zCTStr<char> sClassName = m_pClass != nullptr ? zCTStr<char>(m_pClass->GetName()) : zCTStr<char>();
    zCTString<char> sText;
    if (m_sSecondName.IsEmpty())
    {
        zStringFormat(sText, "No setter function name for {0}::{1}", sClassName, GetName());
        return _zStartError(zCODE_REF, sText);
    }
    sText += sClassName;
    sText += "::";
    sText += m_sSecondName;
    zCStatus zReturn = zDebugger::AddBreakPointAtFunction(sText.GetBuffer());
    if (zReturn != zSuccess)
    {
        zCTString<char> sLine;
        zStringFormat(sLine, "Could not add a break point at function {0}", sText);
        _zAddErrorLine(zCODE_REF, sLine);
    }
    return zReturn;
}
