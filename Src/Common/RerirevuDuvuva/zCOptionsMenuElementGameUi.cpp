#include "RerirevuDuvuva/zCOptionsMenuElementGameUi.h"

void zCOptionsMenuElementGameUi::FireChangeCallbacks()
{
    _Fire(m_vChangeCallbacks, *this);
}

void zCOptionsMenuElementGameUi::FireValueChangedCallbacks()
{
    _Fire(m_vValueChangedCallbacks, *this);
}

void zCOptionsMenuElementGameUi::OnValueChanged(bool a_bByPlayer)
{
    FireChangeCallbacks();
    if (a_bByPlayer)
        FireValueChangedCallbacks();
}
