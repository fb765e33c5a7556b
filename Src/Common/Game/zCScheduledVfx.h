#pragma once

// One scheduled visual effect of a pool: listed by the pool while it plays.

#include "Kernel/zCTNodeListNode.h"
#include "Reflection/zMetaClassDeclaration.h"

class zCScheduledVfxSettings;

class zCScheduledVfx : public zCTNodeListNode<zCScheduledVfx, 0>
{
    zMETA_VALUE_CLASS(zCScheduledVfx, zCNullClass, 51414162) public : zCScheduledVfx() = default;
    zCScheduledVfx(const zCScheduledVfx&) = delete;
    zCScheduledVfx& operator=(const zCScheduledVfx&) = delete;

    const zCScheduledVfxSettings* m_pSettings = nullptr; // the settings last applied; not owned
};
