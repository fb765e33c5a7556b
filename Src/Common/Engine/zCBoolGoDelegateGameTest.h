#pragma once

// Asks a boolean method of a game object.

#include "Engine/zCTGoDelegateGameTest.h"

class zCBoolGoDelegateGameTest : public zCTGoDelegateGameTest<bool>
{
    zMETA_CLASS(zCBoolGoDelegateGameTest, zIGameTest, 8216) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCBoolGoDelegateGameTest() = default;

    // Logs why the delegate cannot be invoked.
    bool Test(bool& a_rbResult) const override;
    void GetDebugName(zCTString<char>& a_rsOut) const override;
    void GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport, const zIGameAtom* a_pAtom) const override;
    zCStatus Serialize(zISerializer& a_rSerializer) override;
};
