#pragma once

// A row choosing the resolution of the screen another row chose; -1 is the
// default resolution.

#include "Math/zCUInt2.h"
#include "RerirevuDuvuva/zCOptionsMenuElementGameUi.h"

class zCOptionsMenuDisplayScreenElementGameUi;

class zCOptionsMenuDisplayResolutionElementGameUi : public zCOptionsMenuElementGameUi
{
public:
    zCUInt2* m_pu2Value = nullptr;
    zInt32 m_iSelected = -1;
    zCTVector<zCTString<char>> m_vsChoices;
    zCTVector<zCUInt2> m_vu2Resolutions;
    zCOptionsMenuDisplayScreenElementGameUi* m_pScreenElement = nullptr;
    zCTString<char> m_sDefaultText;
};
