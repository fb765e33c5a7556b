#include "RerirevuDuvuva/zCOptionsMenuConfirmationButtonElementGameUi.h"

void zCOptionsMenuConfirmationButtonElementGameUi::OnAnswered(bool a_bYes)
{
    OnValueChanged(true);
    _Fire(m_vConfirmationCallbacks, *this, a_bYes);
}
