#pragma once

// A row choosing the display screen, by name; -1 is the default screen.

#include "RerirevuDuvuva/zCOptionsMenuElementGameUi.h"

class zCOptionsMenuDisplayScreenElementGameUi : public zCOptionsMenuElementGameUi
{
public:
    zCTString<char>* m_psValue = nullptr;
    zInt32 m_iSelected = -1;
    zCTVector<zCTString<char>> m_vsScreens;
    zCTString<char> m_sDefaultText;
};
