#pragma once

// A free function declared with the class.

#include "Reflection/zIMetaCall.h"

class zIMetaFunction : public zIMetaCall
{
public:
    zUInt GetItemType() const override { return Function; }
};
