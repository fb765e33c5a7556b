#include "RerirevuDuvuva/zCOptionsMenuKeyBindingElementGameUi.h"

void zCOptionsMenuKeyBindingElementGameUi::OnKeyFound(zSInputKey::EType a_eKey)
{
    _Fire(m_vKeyFoundCallbacks, *this, a_eKey);
    if (m_peValue != nullptr)
        *m_peValue = a_eKey;
    OnValueChanged(true);
}
