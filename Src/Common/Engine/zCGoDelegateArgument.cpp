#include "Engine/zCGoDelegateArgument.h"

#include "Reflection/zMathMetaClasses.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zSTSerialize.h"

void zCGoDelegateArgument::StaticConstructor(zCMetaClass&)
{
}

zCGoDelegateArgument::zCGoDelegateArgument(const zCGoDelegateArgument& a_rOther)
{
    *this = a_rOther;
}

zCGoDelegateArgument& zCGoDelegateArgument::operator=(const zCGoDelegateArgument& a_rOther)
{
    if (this == &a_rOther)
        return *this;
    m_pDelegate = a_rOther.m_pDelegate;
    m_pMetaArgument = a_rOther.m_pMetaArgument;
    if (a_rOther.m_oValue.GetValuePtr() != nullptr)
        m_oValue.CopyFrom(a_rOther.m_oValue);
    else
        m_oValue.Set(nullptr, nullptr, false);
    return *this;
}

void zCGoDelegateArgument::Setup(zCGoDelegate& a_rDelegate, const zCMetaArgument& a_rMetaArg)
{
    zASSERT((m_pDelegate == 0) || (m_pDelegate == &a_rDelegate) || (m_pMetaArgument == &a_rMetaArg));
    zASSERT((m_pDelegate == 0) || (m_pDelegate == &a_rDelegate));
    if (m_pMetaArgument == &a_rMetaArg)
        return;
    m_pDelegate = &a_rDelegate;
    m_pMetaArgument = &a_rMetaArg;
    const zIMetaType* pType = a_rMetaArg.GetType();
    if (pType == nullptr || _IsExactly(*pType))
        return;
    void* pValue = pType->CreateObject();
    m_oValue.Set(pValue, pValue != nullptr ? pType : nullptr, pValue != nullptr);
}

bool zCGoDelegateArgument::_IsExactly(const zIMetaType& a_rType) const
{
    return m_oValue.GetValuePtr() != nullptr && m_oValue.GetType().IsSameType(a_rType);
}

bool zCGoDelegateArgument::IsBool() const
{
    return _IsExactly(zGetMetaType<bool>());
}

bool zCGoDelegateArgument::IsInt() const
{
    return _IsExactly(zGetMetaType<zInt32>());
}

bool zCGoDelegateArgument::IsUInt() const
{
    return _IsExactly(zGetMetaType<zUInt32>());
}

bool zCGoDelegateArgument::IsFloat() const
{
    return _IsExactly(zGetMetaType<float>());
}

bool zCGoDelegateArgument::IsVec3() const
{
    return _IsExactly(zGetMetaType<zCVec3>());
}

bool zCGoDelegateArgument::IsEditableKind() const
{
    return IsBool() || IsInt() || IsUInt() || IsFloat() || IsVec3() || _IsExactly(zGetMetaType<zUInt8>()) ||
           _IsExactly(zGetMetaType<zUInt16>()) || _IsExactly(zGetMetaType<zInt16>());
}

template <class T>
void zCGoDelegateArgument::_SetValue(const T& a_rtVal)
{
    m_oValue.SetCopy(a_rtVal);
}

void zCGoDelegateArgument::Ui_SetBool(bool a_bVal)
{
    zASSERT(IsBool());
    if (IsBool())
        _SetValue(a_bVal);
}

void zCGoDelegateArgument::Ui_SetInt(int a_iVal)
{
    zASSERT(IsInt());
    if (IsInt())
        _SetValue(zInt32(a_iVal));
}

void zCGoDelegateArgument::Ui_SetUInt(unsigned int a_uVal)
{
    zASSERT(IsUInt());
    if (IsUInt())
        _SetValue(zUInt32(a_uVal));
}

void zCGoDelegateArgument::Ui_SetFloat(float a_fVal)
{
    zASSERT(IsFloat());
    if (IsFloat())
        _SetValue(a_fVal);
}

void zCGoDelegateArgument::Ui_SetVec3(const zCVec3& a_rv3Val)
{
    zASSERT(IsVec3());
    if (IsVec3())
        _SetValue(a_rv3Val);
}

bool zCGoDelegateArgument::GetBool() const
{
    return IsBool() ? *static_cast<const bool*>(m_oValue.GetValuePtr()) : false;
}

int zCGoDelegateArgument::GetInt() const
{
    return IsInt() ? *static_cast<const zInt32*>(m_oValue.GetValuePtr()) : 0;
}

unsigned int zCGoDelegateArgument::GetUInt() const
{
    return IsUInt() ? *static_cast<const zUInt32*>(m_oValue.GetValuePtr()) : 0u;
}

float zCGoDelegateArgument::GetFloat() const
{
    return IsFloat() ? *static_cast<const float*>(m_oValue.GetValuePtr()) : 0.0f;
}

zCVec3 zCGoDelegateArgument::GetVec3() const
{
    return IsVec3() ? *static_cast<const zCVec3*>(m_oValue.GetValuePtr()) : zCVec3(0.0f, 0.0f, 0.0f);
}

zCStatus zCGoDelegateArgument::Serialize(zISerializer& a_rSerializer, const char*)
{
    zUInt32 uVersion = 0;
    if (a_rSerializer.Serialize(uVersion, "").IsFailure() || a_rSerializer.SerializeValue(m_oValue, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}
