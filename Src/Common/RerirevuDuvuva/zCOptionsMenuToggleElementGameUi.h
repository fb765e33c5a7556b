#pragma once

// An on/off row editing a bool.

#include "RerirevuDuvuva/zCOptionsMenuElementGameUi.h"

class zCOptionsMenuToggleElementGameUi : public zCOptionsMenuElementGameUi
{
public:
    bool* m_pbValue = nullptr;
    zCTString<char> m_sOnText;
    zCTString<char> m_sOffText;
    bool m_bFlag = true;
};
