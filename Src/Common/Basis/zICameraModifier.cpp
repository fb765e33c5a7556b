#include "Basis/zICameraModifier.h"

#include "Kernel/zEnumStruct.h"

#include <cmath>

const zCTStrLiteral<char>& zECameraTransitionMode::GetName(zUInt a_uVal)
{
    static constexpr zCTStrLiteral<char> c_asNames[] = {"None", "Linear", "EaseIn", "EaseOut", "EaseInOut"};
    return zEnumStructArray<zECameraTransitionMode>(a_uVal, c_asNames);
}

void zCCameraModifier::StaticConstructor(zCMetaClass&)
{
}

void zCCameraModifier::Apply(const zSTime&, zCCamera&, float)
{
}

void zCCameraModifier::AddModifier(zCCameraModifier& a_rModifier)
{
    zASSERT(m_vpModifiers.Contains(&a_rModifier) == false);
    if (m_vpModifiers.Contains(&a_rModifier)) [[unlikely]]
        return;
    m_vpModifiers.AddCopy(&a_rModifier);
}

void zCCameraModifier::RemoveModifier(zCCameraModifier& a_rModifier)
{
    m_vpModifiers.Remove(&a_rModifier);
    zASSERT(m_vpModifiers.Contains(&a_rModifier) == false);
}

void zCCameraModifier::_UpdateTransitionTime(const zSTime& a_rTime)
{
    zASSERT(m_fTransitionDuration > zCt::fInvEpsilon);
    if (m_bActive)
    {
        if (m_fTransitionTime < m_fTransitionDuration)
            m_fTransitionTime += a_rTime.m_fDeltaTime;
        m_fTransitionTime = zMin(m_fTransitionTime, m_fTransitionDuration);
    }
    else
    {
        if (m_fTransitionTime > 0.0f)
            m_fTransitionTime -= a_rTime.m_fDeltaTime;
        m_fTransitionTime = zMax(m_fTransitionTime, 0.0f);
    }
}

void zCCameraModifier::Update(const zSTime& a_rTime, zCCamera& a_rCamera, float a_fWeight)
{
    // Without duration there is no transition to run.
    const zInt32 iMode = m_fTransitionDuration > zCt::fInvEpsilon ? zInt32(m_eTransitionMode) : 0;
    if (iMode >= zECameraTransitionMode::Linear && iMode <= zECameraTransitionMode::EaseInOut)
    {
        _UpdateTransitionTime(a_rTime);
        const float fRatio = m_fTransitionTime / m_fTransitionDuration;
        if (iMode == zECameraTransitionMode::Linear)
            m_fWeight = fRatio;
        else if (fRatio <= 0.0f)
            m_fWeight = 0.0f;
        else if (fRatio >= 1.0f)
            m_fWeight = 1.0f;
        else if (iMode == zECameraTransitionMode::EaseIn)
            m_fWeight = 1.0f - std::cos(fRatio * zCt::fPi * 0.5f);
        else if (iMode == zECameraTransitionMode::EaseOut)
            m_fWeight = std::sin(fRatio * zCt::fPi * 0.5f);
        else
            m_fWeight = (1.0f - std::cos(fRatio * zCt::fPi)) * 0.5f;
    }
    const float fWeight = a_fWeight * m_fWeight;
    if (fWeight > 0.0f)
        Apply(a_rTime, a_rCamera, fWeight);
    for (zUInt uIndex = 0; uIndex < m_vpModifiers.GetLength();)
    {
        zCCameraModifier& rChild = *m_vpModifiers[uIndex];
        rChild.Update(a_rTime, a_rCamera, fWeight);
        if (rChild.m_bAutoRemove && !rChild.m_bActive && rChild.m_fTransitionTime <= 0.0f)
            m_vpModifiers.RemoveAt(uIndex);
        else
            ++uIndex;
    }
}

void zCCameraModifier::SetTransitionDuration(float a_fDuration)
{
    if (m_fTransitionDuration > zCt::fInvEpsilon)
        m_fTransitionTime *= a_fDuration / m_fTransitionDuration;
    m_fTransitionDuration = a_fDuration;
}

void zCCameraModifier::Start(zCCameraModifier& a_rParent, bool a_bFullWeightAtOnce)
{
    a_rParent.AddModifier(*this);
    m_bActive = true;
    m_bAutoRemove = false;
    if (a_bFullWeightAtOnce || !(m_fTransitionDuration > zCt::fInvEpsilon))
    {
        m_fTransitionTime = m_fTransitionDuration;
        m_fWeight = 1.0f;
    }
}

void zCCameraModifier::ZeroIfNoTransition()
{
    if (!(m_fTransitionDuration > zCt::fInvEpsilon))
    {
        m_fTransitionTime = 0.0f;
        m_fWeight = 0.0f;
    }
}
