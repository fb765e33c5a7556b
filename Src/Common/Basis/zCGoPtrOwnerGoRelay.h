#pragma once

// A relay to the game object that uses its holder (component settings, for one),
// so that the holder's pointers resolve in that object's contexts.

#include "Basis/zIGoPtrOwnerRelay.h"

class zIGameObject;

class zCGoPtrOwnerGoRelay : public zIGoPtrOwnerRelay
{
public:
    zCGoPtrOwnerGoRelay() = default;

    // The object's owner part; null without an object.
    zIGoPtrOwner* GetRelayedOwner() const override;
    virtual void SetRelayedGo(zIGameObject* a_pGo) { m_pRelayedGo = a_pGo; }
    zIGameObject* GetRelayedGo() const { return m_pRelayedGo; }

protected:
    zIGameObject* m_pRelayedGo = nullptr;
};
