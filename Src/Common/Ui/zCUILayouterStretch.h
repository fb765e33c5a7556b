#pragma once

// The layouter that stretches every child over the window's client area; one
// shared instance (full-screen pictures and their content).

#include "Ui/zIUILayouter.h"

class zCUILayouterStretch : public zIUILayouter
{
public:
    void Layout(zCUIWindow& a_rWindow) override;

    static zCUILayouterStretch& GetInstance();
};
