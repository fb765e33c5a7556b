#pragma once

// Arranges a window's children when the window is laid out.

class zCUIWindow;

class zIUILayouter
{
public:
    virtual ~zIUILayouter() = default;

    virtual void Layout(zCUIWindow& a_rWindow) = 0;
};
