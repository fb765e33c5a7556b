#pragma once

// The object flags: the family of flags that game objects carry. The engine's
// "Flags" settings section owns the manager and registers it as the family's
// instance.

#include "Basis/zIFlagsMgr.h"

class zCObjectFlagsMgr : public zCTFlagsMgr<zCObjectFlagsMgr>
{
    zMETA_CLASS(zCObjectFlagsMgr, zIFlagsMgr, 339497786) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCStatus Serialize(zISerializer& a_rSerializer) override;
};

class zCObjectFlagSet : public zCTFlagSet<zCObjectFlagsMgr>
{
    zMETA_CLASS(zCObjectFlagSet, zIFlagSet, 351593700) public : using zCTFlagSet<zCObjectFlagsMgr>::zCTFlagSet;
};
