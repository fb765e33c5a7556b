#pragma once

// Receives an object's class chain, from its own class to the root, so that a
// loader can learn the version each class's data was saved with.

#include "Kernel/zCTStr.h"
#include "Kernel/zStatus.h"

class zIClassInfoHarvester
{
public:
    virtual ~zIClassInfoHarvester() = default;
    virtual zCStatus OnNewClass(const zCTStr<char>& a_rsName, zUInt32 a_uId, zUInt32 a_uMajor, zUInt32 a_uMinor) = 0;
};
