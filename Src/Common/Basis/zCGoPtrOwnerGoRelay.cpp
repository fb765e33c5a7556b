#include "Basis/zCGoPtrOwnerGoRelay.h"

#include "Basis/zIGameObject.h"

zIGoPtrOwner* zCGoPtrOwnerGoRelay::GetRelayedOwner() const
{
    return m_pRelayedGo;
}
