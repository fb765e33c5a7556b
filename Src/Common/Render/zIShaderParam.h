#pragma once

// A shader parameter: one named, typed value meant for one uniform of a program,
// found by its graphics id. zCTShaderParam<T> holds the value; the concrete kinds
// are in zShaderParams.h. A parameter without a value is skipped where values
// are applied or carried over.

#include "Kernel/zCGfxId.h"
#include "Serialization/zISerializable.h"

class zIShaderParam : public zISerializable
{
    zMETA_CLASS(zIShaderParam, zISerializable, 1941981) public : zIShaderParam() = default;
    explicit zIShaderParam(const zCTStr<char>& a_sName) : m_oId(a_sName) {}
    virtual ~zIShaderParam() = 0;

    const zCGfxId& GetGfxId() const { return m_oId; }
    const zCTString<char>& GetName() const { return m_oId.GetName(); }
    bool HasValue() const { return m_bHasValue; }

    bool m_bHasValue = false;

protected:
    zCGfxId m_oId;
};

inline zIShaderParam::~zIShaderParam() = default;

template <class T>
class zCTShaderParam : public zIShaderParam
{
public:
    using zTValue = T;

    zCTShaderParam() = default;
    explicit zCTShaderParam(const zCTStr<char>& a_sName) : zIShaderParam(a_sName) {}

    void SetValue(const T& a_rtValue)
    {
        m_tValue = a_rtValue;
        m_bHasValue = true;
    }

    T m_tValue{};
};
