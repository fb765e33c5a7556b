#pragma once

// A row editing a float between a minimum and a maximum, by steps.

#include "RerirevuDuvuva/zCOptionsMenuElementGameUi.h"

class zCOptionsMenuRatioElementGameUi : public zCOptionsMenuElementGameUi
{
public:
    float* m_pfValue = nullptr;
    void* m_pSecond = nullptr;
    float m_fMin = 0.0f;
    float m_fMax = 1.0f;
    float m_fStep = 0.05f;
    bool m_bFlag = true;
};
