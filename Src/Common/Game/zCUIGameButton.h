#pragma once

// The game button of the navigable game UI, with the two reflected records that
// belong to it: how the button looks in one of its five states, and the abstract
// data-driven action a button runs when it enters a state. The button's
// behaviour comes with the navigable UI; here is what the game folder holds.

#include "Kernel/zCTArrayBase.h"
#include "Kernel/zCTSafeSignal1.h"
#include "Kernel/zCTString.h"
#include "Math/zCUInt2.h"
#include "Serialization/zISerializable.h"
#include "Ui/zCUIWindow.h"

class zCUIGameButton;

// The five states of a button; the per-state arrays are indexed by them.
struct zSUIGameButtonState
{
    enum EType : zUInt32
    {
        Standard,
        Hovered,
        Pressed,
        Active,
        Disabled,
        _Count
    };
};

class zCUIGameButtonStateAnim : public zISerializable
{
    zMETA_CLASS(zCUIGameButtonStateAnim, zISerializable, 256146599) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCTString<char> m_sAnimName;
    bool m_bFlipbook = false;
    zCUInt2 m_oSheetSize = zCUInt2(1, 1);
    zUInt32 m_uLoopFrame = 0;
    float m_fFps = 12.0f;
};

class zIUIGameButtonAction : public zISerializable
{
    zMETA_CLASS(zIUIGameButtonAction, zISerializable, 314785765) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    virtual void LoadResources() {}
    virtual void UnloadResources() {}
    virtual void Execute(zCUIGameButton& a_rButton) = 0;

    zSUIGameButtonState::EType m_eButtonAction = zSUIGameButtonState::Active;
};

class zCUIGameButton : public zCUIWindow
{
    zMETA_CLASS(zCUIGameButton, zCUIWindow, 256146604) public :

        zSUIGameButtonState::EType m_eButtonState = zSUIGameButtonState::Standard;
    bool m_bLocked = false;
    zCTArrayBase<zCUIGameButtonStateAnim, zSUIGameButtonState::_Count> m_aoStateAnims;
    // Fired with the button when its state changes.
    zCTCallSafeSignal1<zCUIGameButton&, void> m_oOnStateChanged;
};
