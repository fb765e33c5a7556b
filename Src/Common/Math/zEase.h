#pragma once

// Easings of a normalised progress t in [0, 1], for transitions that start or end
// slowly, overshoot or bounce; and the eased remap that cameras and fades use.

#include "Math/zMathBase.h"

struct zSEase
{
    enum EType : zInt32
    {
        InSine,
        OutSine,
        InOutSine,
        InQuad,
        OutQuad,
        InOutQuad,
        InCubic,
        OutCubic,
        InOutCubic,
        InQuart,
        OutQuart,
        InOutQuart,
        InQuint,
        OutQuint,
        InOutQuint,
        InExpo,
        OutExpo,
        InOutExpo,
        InCirc,
        OutCirc,
        InOutCirc,
        InBack,
        OutBack,
        InOutBack,
        InElastic,
        OutElastic,
        InOutElastic,
        InBounce,
        OutBounce,
        InOutBounce,
        Linear,
        _Count
    };

    static const char* GetName(EType a_eVal);
};

// Neither t nor the result is clamped: Back and Elastic overshoot. Every kind gives 0
// at 0 and 1 at 1, except OutExpo (0.99609375) and InOutExpo (0.998046875). A kind
// outside the enumeration fails an assertion and eases linearly.
float zEase(zSEase::EType a_eKind, float a_fT);
// zEase clamped to [0, 1].
float zEaseClamped(zSEase::EType a_eKind, float a_fT);

// Carries x from [x0, x1] to [y0, y1] along the InOutSine shape and clamps the result
// to [y0, y1] (y0 whenever y0 > y1). The cosine repeats: x outside [x0, x1] does not
// stop at an end. x0 = x1 gives y0.
float zRemapEased(float a_fX, float a_fX0, float a_fX1, float a_fY0, float a_fY1);

// 1 - cos(t pi / 2) of t = (x - lo) / (hi - lo), carried into [lo, hi]: starts
// slowly, ends at full speed (pad axes, window updaters). The result is clamped to
// [lo, hi]; t is not, and the cosine repeats beyond t = 1.
float zEaseCosine(float a_fX, float a_fLo, float a_fHi);
