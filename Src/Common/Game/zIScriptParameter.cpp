#include "Game/zIScriptParameter.h"

#include "Kernel/zCTStrLiteral.h"
#include "Reflection/zMetaMemberDeclaration.h"

void zIScriptParameter::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Script parameter"));
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, 67898093, "GetName", nullptr, &zIScriptParameter::GetName, nullptr)
        .SetLabel(zCTStrLiteral<char>("Name"));
    zMETA_ATTRIBUTE(67955044, m_bOverride).SetLabel(zCTStrLiteral<char>("Set"));
}

void zCScriptParameterInt::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(67898240, m_iValue).SetLabel(zCTStrLiteral<char>(" "));
}

void zCScriptParameterFloat::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(67898274, m_fValue).SetLabel(zCTStrLiteral<char>(" "));
}

void zCScriptParameterString::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(67898287, m_sValue).SetLabel(zCTStrLiteral<char>(" "));
}
