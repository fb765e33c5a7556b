#include "Input/zGetArrowKeysDirection.h"

#include "Input/zCInputModule.h"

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
    zCVec2 v2Direction(fX, fY);
    if (uCount > 1)
        v2Direction.SetLength(v2Direction, 1.0f);
    return v2Direction;
}
