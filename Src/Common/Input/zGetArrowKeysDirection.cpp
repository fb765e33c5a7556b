#include "Input/zGetArrowKeysDirection.h"

#include "Input/zCInputModule.h"

#include <cmath>

zCVec2 zGetArrowKeysDirection(const zCVec2& a_rv2Fallback)
{
    float fX = 0.0f;
    float fY = 0.0f;
    zUInt uCount = 0;
    // In this order, so that Down and Right win over Up and Left.
    const auto Press = [&uCount](zSInputKey::EType a_eKey, float& a_rfAxis, float a_fValue)
    {
        if (!zCInputModule::GetKeyState(a_eKey).IsPressed())
            return;
        a_rfAxis = a_fValue;
        ++uCount;
    };
    Press(zSInputKey::Up, fY, -1.0f);
    Press(zSInputKey::Down, fY, 1.0f);
    Press(zSInputKey::Left, fX, -1.0f);
    Press(zSInputKey::Right, fX, 1.0f);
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
