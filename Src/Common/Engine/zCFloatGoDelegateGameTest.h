#pragma once

// Asks a float method of a game object whether its value lies in a range.

#include "Engine/zCTGoDelegateGameTest.h"

class zCFloatGoDelegateGameTest : public zCTRangeGoDelegateGameTest<float>
{
    zMETA_CLASS(zCFloatGoDelegateGameTest, zIGameTest, 8218) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCFloatGoDelegateGameTest() = default;
    void GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport, const zIGameAtom* a_pAtom) const override;
};
