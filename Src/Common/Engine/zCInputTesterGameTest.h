#pragma once

// Tests the state of up to two keys of the input module: struck, released or
// held in this frame. A locked (eaten) key is neither struck nor released.

#include "Engine/zIGameTest.h"
#include "Input/zSInputKey.h"
#include "Input/zSInputKeyEventKind.h"

class zCInputTesterGameTest : public zIGameTest
{
    zMETA_CLASS(zCInputTesterGameTest, zIGameTest, 8317) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCInputTesterGameTest() = default;
    zCInputTesterGameTest(const zCInputTesterGameTest& a_rOther) = default;

    bool Test(bool& a_rbResult) const override;
    // "NOT ", the keys' short labels ("(A OR B)" for two), then the kind.
    void GetDebugName(zCTString<char>& a_rsOut) const override;
    // The two keys and the kind, 32 bits each.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zSInputKey::EType m_eKey1 = zSInputKey::Space;
    zSInputKey::EType m_eKey2 = zSInputKey::EType(0);
    zSInputKeyEventKind::EType m_eKind = zSInputKeyEventKind::JustStroke;
};
