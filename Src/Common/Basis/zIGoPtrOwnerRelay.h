#pragma once

// An owner that answers the context questions of its pointers by asking another
// owner. Settings, persistent data, entries and readers hold pointers without
// being placed in a scene: through a relay their pointers resolve in the contexts
// of the object that uses them. Without an owner to ask, a relay reports an
// empty context, no preferred object and no contexts. Resolution notifications
// are not forwarded.

#include "Basis/zIGoPtrOwner.h"

class zIGoPtrOwnerRelay : public zIGoPtrOwner
{
public:
    zCTBuffer<zCGameObject*> GetContextGos(const zCTStr<char>& a_sContext) const override;
    zCGameObject* FindGoInContext(const zCTStr<char>& a_sGoName, const zCTStr<char>& a_sContext) const override;
    void ListContexts(zIGoPtrOwnerContextLister& a_rLister) const override;

    // The owner to ask, or null.
    virtual zIGoPtrOwner* GetRelayedOwner() const = 0;
};
