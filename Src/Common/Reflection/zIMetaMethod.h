#pragma once

// A member function of the class.

#include "Reflection/zIMetaCall.h"

class zIMetaMethod : public zIMetaCall
{
public:
    zUInt GetItemType() const override { return Method; }
};
