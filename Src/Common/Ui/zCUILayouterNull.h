#pragma once

// The layouter that leaves children where they were placed; one shared instance.

#include "Ui/zIUILayouter.h"

class zCUILayouterNull : public zIUILayouter
{
public:
    void Layout(zCUIWindow& /*a_rWindow*/) override {}

    static zCUILayouterNull& GetInstance();
};
