#pragma once

// A relay to an owner its holder gives it. Changing the owner leaves the pointers
// already resolved through the relay as they are: the holder re-resolves them.

#include "Basis/zIGoPtrOwnerRelay.h"

class zCGoPtrOwnerRelay : public zIGoPtrOwnerRelay
{
public:
    zCGoPtrOwnerRelay() = default;
    explicit zCGoPtrOwnerRelay(zIGoPtrOwner* a_pOwner) : m_pRelayedOwner(a_pOwner) {}

    zIGoPtrOwner* GetRelayedOwner() const override { return m_pRelayedOwner; }
    void SetRelayedOwner(zIGoPtrOwner* a_pOwner) { m_pRelayedOwner = a_pOwner; }

protected:
    zIGoPtrOwner* m_pRelayedOwner = nullptr;
};
