#include "Game/zCUINavigable.h"

zCUINavigable::zCUINavigable()
{
    SetMargins(0, 0, 0, 0);
}

void zCUINavigable::Click()
{
    if (m_oOnClick.IsNotNull())
        m_oOnClick.Call(*this);
}
