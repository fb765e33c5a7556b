#pragma once

// The physics user flags: 64 flags the game attaches to physic objects for its
// own purposes. One static manager names them and is the family's registered
// instance from static initialisation on.

#include "Basis/zIFlagsMgr.h"

class zCPhysicUserFlagsMgr : public zCTFlagsMgr<zCPhysicUserFlagsMgr>
{
public:
    // Registers itself as the family's instance; a second one fails that
    // assertion and stays unregistered.
    zCPhysicUserFlagsMgr();
};

class zCPhysicUserFlagSet : public zCTFlagSet<zCPhysicUserFlagsMgr>
{
    zMETA_CLASS(zCPhysicUserFlagSet, zIFlagSet, 351685392) public : using zCTFlagSet<zCPhysicUserFlagsMgr>::zCTFlagSet;
};
