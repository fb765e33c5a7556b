#pragma once

// How a synchronised field follows its source: the mode recorded on a member (or
// on its value type's class) under c_uSyncModeMetaItemUserDataId.

#include "Kernel/zTypes.h"

class zIMetaItem;

struct zSSyncMode
{
    enum EType : zInt32
    {
        Desync,
        Sync,
        Disabled,
        _Count
    };
};

// A mode out of range is reported and stored as 0.
void zSetSyncMode(const zIMetaItem& a_rItem, zUInt a_uMode);
