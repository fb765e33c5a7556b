#pragma once

// The value of a call that returns nothing: a call of a void member function
// through the delegates yields one, so that every call has a result to hand back
// and to store. Its two accessors stand in for the missing getter or setter of a
// reflected property; neither is ever called.

// What the placeholder setter takes.
class zCNullSetterParam
{
};

class zCNullClass
{
public:
    zCNullClass NullGetter() const { return zCNullClass(); }
    void NullSetter(zCNullSetterParam) {}
};
