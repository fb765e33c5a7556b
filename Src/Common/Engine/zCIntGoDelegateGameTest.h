#pragma once

// Asks an int method of a game object whether its value lies in a range.

#include "Engine/zCTGoDelegateGameTest.h"

class zCIntGoDelegateGameTest : public zCTRangeGoDelegateGameTest<zInt32>
{
    zMETA_CLASS(zCIntGoDelegateGameTest, zIGameTest, 7014) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCIntGoDelegateGameTest() = default;
    void GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport, const zIGameAtom* a_pAtom) const override;
};
