#pragma once

// A row that asks a yes/no question and reports the answer.

#include "RerirevuDuvuva/zCOptionsMenuElementGameUi.h"

class zCOptionsMenuConfirmationButtonElementGameUi : public zCOptionsMenuElementGameUi
{
public:
    using zTConfirmedCall = zCTCall2<zCOptionsMenuElementGameUi&, bool, void>;

    // The change and value-changed callables, then the confirmation ones.
    void OnAnswered(bool a_bYes);

    zCTString<char> m_sFirst;
    zCTString<char> m_sSecond;
    zUInt32 m_uWord = 0;
    zCTVector<zTConfirmedCall> m_vConfirmationCallbacks;
};
