#pragma once

// A named parameter that data hands to scripts: its value is set (overrides a
// default) only when "m_bOverride" is. The kinds add one value each.

#include "Kernel/zCTString.h"
#include "Serialization/zISerializable.h"

class zIScriptParameter : public zISerializable
{
    zMETA_CLASS(zIScriptParameter, zISerializable, 67898052) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    const zCTString<char>& GetName() const { return m_sName; }

    zCTString<char> m_sName;
    bool m_bOverride = false;
};

class zCScriptParameterInt : public zIScriptParameter
{
    zMETA_CLASS(zCScriptParameterInt, zIScriptParameter, 67898246) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zInt32 m_iValue = 0;
};

class zCScriptParameterFloat : public zIScriptParameter
{
    zMETA_CLASS(zCScriptParameterFloat, zIScriptParameter, 67898263) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    float m_fValue = 0.0f;
};

class zCScriptParameterString : public zIScriptParameter
{
    zMETA_CLASS(zCScriptParameterString, zIScriptParameter, 67899993) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCTString<char> m_sValue;
};
