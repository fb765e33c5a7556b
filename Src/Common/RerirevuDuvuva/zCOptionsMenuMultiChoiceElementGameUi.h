#pragma once

// A row choosing one text of a list, by index.

#include "RerirevuDuvuva/zCOptionsMenuElementGameUi.h"

class zCOptionsMenuMultiChoiceElementGameUi : public zCOptionsMenuElementGameUi
{
public:
    zUInt32* m_puValue = nullptr;
    zCTVector<zCTString<char>> m_vsChoices;
    bool* m_pbCustom = nullptr;
    zCTString<char> m_sCustomText;
};
