#pragma once

// A row binding a key to an action; the key binder state finds the key.

#include "Input/zSInputKey.h"
#include "RerirevuDuvuva/zCOptionsMenuElementGameUi.h"

class zCOptionsMenuKeyBindingElementGameUi : public zCOptionsMenuElementGameUi
{
public:
    using zTKeyFoundCall = zCTCall2<zCOptionsMenuElementGameUi&, zSInputKey::EType, void>;

    // The binder found a key: the key-found callables, the key stored, then the
    // change and value-changed callables.
    void OnKeyFound(zSInputKey::EType a_eKey);

    zSInputKey::EType* m_peValue = nullptr;
    void* m_pSecond = nullptr;
    bool m_abFlags[3] = {true, true, true};
    zCTVector<zSInputKey::EType> m_veKeys;
    void* m_pPointer = nullptr;
    zCTVector<zTKeyFoundCall> m_vKeyFoundCallbacks;
};
