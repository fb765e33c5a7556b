#pragma once

// An access kind registered for the track editors; no class implements it.

#include "Reflection/zIAccess.h"

class zITrackEditionAccess : public zIAccess
{
    zACCESS_CLASS(zITrackEditionAccess, zIAccess, 112986670)

        public:
};
