#pragma once

// The base of the events windows hand to their handlers: it names the window.

class zCUIWindow;

class zCUIEventBase
{
public:
    explicit zCUIEventBase(zCUIWindow& a_rWindow) : m_pWindow(&a_rWindow) {}

    zCUIWindow& GetWindow() const { return *m_pWindow; }

private:
    zCUIWindow* m_pWindow;
};
