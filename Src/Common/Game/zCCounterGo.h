#pragma once

// A counter that data steps up and down by an amount.

#include "Game/zIScriptValueGo.h"

class zCCounterGo : public zCTScalarScriptValueGO<zInt32>
{
    zMETA_CLASS(zCCounterGo, zCTScalarScriptValueGO<zInt32>, 0x8142728) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);
};
