#pragma once

// What can receive named game events.

class zCGameNamedEvent;

class zIGameNamedEventReceiver
{
public:
    virtual ~zIGameNamedEventReceiver() = default;
    virtual void OnNamedEvent(const zCGameNamedEvent& a_rEvent) = 0;
};
