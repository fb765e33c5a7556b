#include "Input/zGetArrowKeysDirection.h"

#include "Input/zCInputModule.h"

#include <cmath>

zCVec2 zGetArrowKeysDirection(const zCVec2& a_rv2Fallback)
{
    float fX = 0.0f;
    float fY = 0.0f;
    zUInt uCount = 0;
    if (zCInputModule::GetKeyState(zSInputKey::Up).IsPressed())
    {
        fY = -1.0f;
        ++uCount;
    }
    if (zCInputModule::GetKeyState(zSInputKey::Down).IsPressed())
    {
        fY = 1.0f;
        ++uCount;
    }
    if (zCInputModule::GetKeyState(zSInputKey::Left).IsPressed())
    {
        fX = -1.0f;
        ++uCount;
    }
    if (zCInputModule::GetKeyState(zSInputKey::Right).IsPressed())
    {
        fX = 1.0f;
        ++uCount;
    }
    if (uCount == 0)
        return a_rv2Fallback;
    // A single key stays exactly on its axis.
    if (uCount > 1)
    {
        const float fSquared = fX * fX + fY * fY;
        if (fSquared >= 4e-12f && std::sqrt(fSquared) > 1e-4f)
        {
            const float fLength = std::sqrt(fSquared);
            fX /= fLength;
            fY /= fLength;
        }
    }
    return zCVec2(fX, fY);
}
