#pragma once

// The value of a call that returns nothing: a call of a void member function
// through the delegates yields one, so that every call has a result to hand back
// and to store.

class zCNullClass
{
};
