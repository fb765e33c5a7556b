#include "Basis/zIGameVar.h"

#include "Kernel/zLog.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"

zIGameVar::~zIGameVar()
{
    m_pOwner = nullptr;
}

bool zIGameVar::HandleSerializationChange(zCSerializationChangeInfo&)
{
    return false;
}

template <class T>
zCStatus zCTGameVar<T>::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.Serialize(m_tInitial, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

template class zCTGameVar<float>;
template class zCTGameVar<zUInt32>;

void zCFloatGameVar::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Float game variable"));
}

void zCUIntGameVar::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("UInt game variable"));
}

void zCUIntGameVar::Increase(zUInt32 a_uAmount, zUInt32 a_uMax)
{
    m_tCurrent = (m_tCurrent >= a_uMax || a_uMax - m_tCurrent < a_uAmount) ? a_uMax : m_tCurrent + a_uAmount;
}

void zCUIntGameVar::Decrease(zUInt32 a_uAmount, zUInt32 a_uMin)
{
    m_tCurrent = (m_tCurrent <= a_uMin || m_tCurrent - a_uMin < a_uAmount) ? a_uMin : m_tCurrent - a_uAmount;
}

void zCDelayGameVar::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Delay"));
    _zRegisterPropertyT(zCODE_REF, a_rMetaClass, 44513959, "GetInitialValue/SetInitialValue", nullptr,
                        &zCTGameVar<float>::GetInitialValue, &zCTGameVar<float>::SetInitialValue)
        .AddConstraint(zCTMinMetaConstraint<float>::Create(0.0f));
}

zCDelayGameVar::zCDelayGameVar(float a_fInit) : zCTGameVar<float>(a_fInit)
{
    zASSERT_GE(a_fInit, 0.0f);
}

zCDelayGameVar::zCDelayGameVar(zIGameAtom* a_pOwner, float a_fInit) : zCTGameVar<float>(a_pOwner, a_fInit)
{
    zASSERT_GE(a_fInit, 0.0f);
}

zCStatus zCDelayGameVar::Serialize(zISerializer& a_rSerializer)
{
    if (zCTGameVar<float>::Serialize(a_rSerializer).IsFailure())
        return zFailure;
    if (a_rSerializer.IsLoading() && !(m_tInitial >= 0.0f))
    {
        zLOG_WARN("Delay loaded with the duration {} in {}, taken as 0", m_tInitial, a_rSerializer.GetStreamName());
        m_tInitial = 0.0f;
    }
    return zSuccess;
}

void zCDelayGameVar::ResetToInitialValue()
{
    m_tCurrent = m_tInitial;
    m_fEndTime = c_fNotRunning;
}

void zCDelayGameVar::StartIfElapsed(float a_fTime)
{
    if (a_fTime >= m_fEndTime)
        m_fEndTime = a_fTime + m_tCurrent;
}

void zCDelayGameVar::Extend(float a_fTime, float a_fExtra)
{
    if (m_fEndTime <= a_fTime)
        return;
    m_fEndTime += a_fExtra;
    m_tCurrent += a_fExtra;
}
