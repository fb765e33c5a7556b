#pragma once

// The data-driven action that plays a sound.

#include "Engine/zIGameCall.h"
#include "Game/zCSoundDesc.h"

class zCSoundCall : public zIGameCall
{
    zMETA_CLASS(zCSoundCall, zIGameCall, 206885100) public : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCSoundCall() = default;
    zCSoundCall(const zCSoundCall&) = default;

    // The audio module plays it once it is in the engine.
    void Call() override {}

    zCSoundDesc m_oSoundDesc;
};
