#include "Math/zEase.h"

#include <cmath>

namespace
{
// Products of pi folded into one float each, so that the periodic kinds land
// exactly on their end values.
constexpr float c_f3Pi_2 = float(3.5 * 3.14159265358979323846);
constexpr float c_f4Pi = float(4.0 * 3.14159265358979323846);
constexpr float c_f9Pi_2 = float(4.5 * 3.14159265358979323846);
constexpr float c_f7Pi = float(7.0 * 3.14159265358979323846);
constexpr float c_f9Pi = float(9.0 * 3.14159265358979323846);

float _Pow4(float a_fVal)
{
    const float fSquare = a_fVal * a_fVal;
    return fSquare * fSquare;
}

float _Pow5(float a_fVal)
{
    return _Pow4(a_fVal) * a_fVal;
}
} // namespace

const char* zSEase::GetName(EType a_eVal)
{
    static const char* const c_aszNames[] = {
        "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",    "OutCubic",
        "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint", "InExpo",
        "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",    "InOutBack",
        "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce", "Linear"};
    return zEnumStructArray<zSEase>(zUInt(a_eVal), c_aszNames);
}

float zEase(zSEase::EType a_eKind, float a_fT)
{
    const float fT = a_fT;
    const float fS = a_fT - 1.0f;
    switch (a_eKind)
    {
    case zSEase::InSine:
        return std::sin(fT * zCt::fPi_2);
    case zSEase::OutSine:
        return std::sin(fS * zCt::fPi_2) + 1.0f;
    case zSEase::InOutSine:
        return (std::sin((fT - 0.5f) * zCt::fPi) + 1.0f) * 0.5f;
    case zSEase::InQuad:
        return fT * fT;
    case zSEase::OutQuad:
        return (2.0f - fT) * fT;
    case zSEase::InOutQuad:
        return fT < 0.5f ? 2.0f * fT * fT : (4.0f - 2.0f * fT) * fT - 1.0f;
    case zSEase::InCubic:
        return fT * fT * fT;
    case zSEase::OutCubic:
        return fS * fS * fS + 1.0f;
    case zSEase::InOutCubic:
    {
        if (fT < 0.5f)
            return 4.0f * fT * fT * fT;
        const float fU = 2.0f - 2.0f * fT;
        return 1.0f - fU * fU * fU * 0.5f;
    }
    case zSEase::InQuart:
        return _Pow4(fT);
    case zSEase::OutQuart:
        return 1.0f - _Pow4(fS);
    case zSEase::InOutQuart:
        return fT < 0.5f ? 8.0f * _Pow4(fT) : 1.0f - 8.0f * _Pow4(fS);
    case zSEase::InQuint:
        return _Pow5(fT);
    case zSEase::OutQuint:
        return _Pow5(fS) + 1.0f;
    case zSEase::InOutQuint:
        return fT < 0.5f ? 16.0f * _Pow5(fT) : 16.0f * _Pow5(fS) + 1.0f;
    case zSEase::InExpo:
        return (std::exp2(8.0f * fT) - 1.0f) / 255.0f;
    case zSEase::OutExpo:
        return 1.0f - std::exp2(-8.0f * fT);
    case zSEase::InOutExpo:
        return fT < 0.5f ? (std::exp2(16.0f * fT) - 1.0f) / 510.0f : 1.0f - 0.5f * std::exp2(-16.0f * (fT - 0.5f));
    case zSEase::InCirc:
        return 1.0f - std::sqrt(1.0f - fT);
    case zSEase::OutCirc:
        return std::sqrt(fT);
    case zSEase::InOutCirc:
    {
        const float fU = 2.0f * fT;
        return fT < 0.5f ? (1.0f - std::sqrt(1.0f - fU)) * 0.5f : (std::sqrt(fU - 1.0f) + 1.0f) * 0.5f;
    }
    case zSEase::InBack:
        return fT * fT * (2.70158f * fT - 1.70158f);
    case zSEase::OutBack:
        return fS * fS * (2.70158f * fS + 1.70158f) + 1.0f;
    case zSEase::InOutBack:
        return fT < 0.5f ? 2.0f * fT * fT * (7.0f * fT - 2.5f) : 2.0f * fS * fS * (7.0f * fS + 2.5f) + 1.0f;
    case zSEase::InElastic:
        return _Pow4(fT) * std::sin(c_f9Pi_2 * fT);
    case zSEase::OutElastic:
        return 1.0f - _Pow4(fS) * std::cos(c_f9Pi_2 * fT);
    case zSEase::InOutElastic:
        if (fT < 0.45f)
            return 8.0f * _Pow4(fT) * std::sin(c_f9Pi * fT);
        if (fT < 0.55f)
            return 0.5f + 0.75f * std::sin(c_f4Pi * fT);
        return 1.0f - 8.0f * _Pow4(fS) * std::sin(c_f9Pi * fT);
    case zSEase::InBounce:
        return zAbs(std::sin(c_f3Pi_2 * fT)) * std::exp2(6.0f * fS);
    case zSEase::OutBounce:
        return 1.0f - zAbs(std::cos(c_f3Pi_2 * fT)) * std::exp2(-6.0f * fT);
    case zSEase::InOutBounce:
        if (fT < 0.5f)
            return 8.0f * zAbs(std::sin(c_f7Pi * fT)) * std::exp2(8.0f * fS);
        return 1.0f - 8.0f * zAbs(std::sin(c_f7Pi * fT)) * std::exp2(-8.0f * fT);
    case zSEase::Linear:
        return fT;
    default:
        zASSERT_OP_AS(zUInt(a_eKind), <, zUInt(zSEase::_Count), "zUInt(a_eKind)", "zUInt(zSEase::_Count)");
        return fT;
    }
}

float zEaseClamped(zSEase::EType a_eKind, float a_fT)
{
    const float fVal = zEase(a_eKind, a_fT);
    return zMath::ClampLowFirst(fVal, 0.0f, 1.0f);
}

float zRemapEased(float a_fX, float a_fX0, float a_fX1, float a_fY0, float a_fY1)
{
    if (a_fX1 == a_fX0)
        return a_fY0;
    const float fT = (a_fX - a_fX0) / (a_fX1 - a_fX0);
    const float fWeight = (std::cos(-(1.0f - fT) * zCt::fPi) + 1.0f) * 0.5f;
    const float fVal = (1.0f - fWeight) * a_fY0 + fWeight * a_fY1;
    return a_fY0 >= fVal ? a_fY0 : zMin(a_fY1, fVal);
}

float zEaseCosine(float a_fX, float a_fLo, float a_fHi)
{
    // An empty range would divide by zero.
    if (a_fHi == a_fLo)
        return a_fLo;
    const float fT = (a_fX - a_fLo) / (a_fHi - a_fLo);
    const float fAngle = fT * -1.5707964f - (1.0f - fT) * 3.1415927f;
    const float fWeight = std::cos(fAngle) + 1.0f;
    const float fVal = (1.0f - fWeight) * a_fLo + fWeight * a_fHi;
    return fVal <= a_fLo ? a_fLo : zMin(a_fHi, fVal);
}
