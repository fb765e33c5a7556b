#pragma once

// The access interface of objects reachable by a unique name.

#include "Reflection/zIAccess.h"

class zIUniqueNameAccess : public zIAccess
{
    zACCESS_CLASS(zIUniqueNameAccess, zIAccess, 2635714) public : ~zIUniqueNameAccess() override = 0;
};
