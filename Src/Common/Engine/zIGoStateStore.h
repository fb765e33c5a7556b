#pragma once

// Marks the object that saves game objects' states.

class zIGoStateStore
{
public:
    virtual ~zIGoStateStore() = default;
};
